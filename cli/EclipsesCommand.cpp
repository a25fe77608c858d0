// lunavex-cli eclipses: every solar and/or lunar eclipse of a range of
// lunations, one row each, from the astronomy interface (the library's
// numbering and type codes).
//
//   lunavex-cli eclipses --from-lunation N --to-lunation M [--kind solar|lunar|all] [--csv]
//
// Columns: lunation,phase,type,name,saros,max_tt,max_ut,sd_penumbral_min,
// sd_umbral_min,sd_total_min (instants as astronomical Julian dates, six
// decimals; semi-durations in minutes, two decimals). --csv writes them
// comma-separated under a header line; without it, as an aligned table.
#include "Command.h"
#include "LunationArgs.h"

#include "astro/MoonGateway.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace lunavex::cli {
namespace {

int runEclipses(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    LunationRange range;
    bool wantSolar = true, wantLunar = true, csv = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        const OptionRead lunation = readLunationOption(args, i, "eclipses", range, err);
        if (lunation == OptionRead::Bad)
            return kExitUsage;
        if (lunation == OptionRead::Read)
            continue;
        if (a == "--kind") {
            if (!hasValue) {
                err << "eclipses: --kind needs solar, lunar or all\n";
                return kExitUsage;
            }
            const std::string& k = args[++i];
            if (k == "solar") {
                wantSolar = true;
                wantLunar = false;
            } else if (k == "lunar") {
                wantSolar = false;
                wantLunar = true;
            } else if (k == "all") {
                wantSolar = wantLunar = true;
            } else {
                err << "eclipses: --kind must be solar, lunar or all, not '" << k << "'\n";
                return kExitUsage;
            }
        } else if (a == "--csv") {
            csv = true;
        } else {
            err << "eclipses: unknown argument '" << a << "'\n";
            return kExitUsage;
        }
    }
    if (!lunationRangeComplete(range, "eclipses", "--from-lunation and --to-lunation are required", err))
        return kExitUsage;
    if (!lunationRangeSupported(range, "eclipses", err))
        return kExitFailure;
    const int32_t from = *range.from, to = *range.to;

    if (csv)
        out << "lunation,phase,type,name,saros,max_tt,max_ut,sd_penumbral_min,sd_umbral_min,sd_total_min\n";
    else {
        char head[200];
        std::snprintf(head, sizeof head, "%8s %5s %4s %-40s %5s %16s %16s %8s %8s %8s\n", "lunation", "phase",
                      "type", "name", "saros", "max_tt", "max_ut", "sd_pen", "sd_umb", "sd_tot");
        out << head;
    }
    std::string buffer;
    buffer.reserve(1 << 16);
    EclipseInfo info{};
    for (int32_t n = from;; ++n) {
        for (int16_t phase : {kPhaseNewMoon, kPhaseFullMoon}) {
            if ((phase == kPhaseNewMoon && !wantSolar) || (phase == kPhaseFullMoon && !wantLunar))
                continue;
            SyzygyTT(n, phase, info);
            if (info.type == kEclipseNone)
                continue;
            const double maxTT = info.maxEclipseTT;
            const double maxUT = UtOfTT(maxTT);
            const std::string name = EclipseKindName(static_cast<int16_t>(info.type));
            char row[256];
            if (csv)
                std::snprintf(row, sizeof row, "%d,%d,%d,%s,%d,%.6f,%.6f,%.2f,%.2f,%.2f\n", info.lunation, phase,
                              info.type, name.c_str(), info.saros, maxTT, maxUT, info.penumbralSemiDuration,
                              info.umbralSemiDuration, info.totalSemiDuration);
            else
                std::snprintf(row, sizeof row, "%8d %5d %4d %-40s %5d %16.6f %16.6f %8.2f %8.2f %8.2f\n",
                              info.lunation, phase, info.type, name.c_str(), info.saros, maxTT, maxUT,
                              info.penumbralSemiDuration, info.umbralSemiDuration, info.totalSemiDuration);
            buffer += row;
        }
        if (buffer.size() > (1 << 15)) {
            out << buffer;
            buffer.clear();
        }
        if (n == to)
            break;
    }
    out << buffer;
    out.flush();
    if (!out) {
        err << "eclipses: could not write the table\n";
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

LUNAVEX_CLI_COMMAND("eclipses",
                    "eclipses --from-lunation N --to-lunation M [--kind solar|lunar|all] [--csv]",
                    runEclipses);

} // namespace lunavex::cli
