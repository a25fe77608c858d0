// lunavex-cli eclipses: every solar and/or lunar eclipse of a range of
// lunations, one row each, from the astronomy interface (the library's
// numbering and type codes).
//
//   lunavex-cli eclipses --from-lunation N --to-lunation M [--kind solar|lunar|all] [--csv] [--contacts]
//
// Columns: lunation,phase,type,name,saros,max_tt,max_ut,sd_penumbral_min,
// sd_umbral_min,sd_total_min (instants as astronomical Julian dates, six
// decimals; semi-durations in minutes, two decimals). --csv writes them
// comma-separated under a header line; without it, as an aligned table.
// --contacts appends p1_ut,p4_ut: the first and last contact on the whole
// Earth (the default columns stay as they are).
#include "Command.h"
#include "LunationArgs.h"

#include "astro/MoonGateway.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace lunavex::cli {
namespace {

constexpr OptionSpec kEclipsesOptions[] = {kFromLunation, kToLunation, {"--kind", OptionKind::Value},
                                           {"--csv", OptionKind::Flag}, {"--contacts", OptionKind::Flag}};

constexpr const char* kEclipsesHelp =
    "Prints every solar and/or lunar eclipse of a range of lunations, one row each\n"
    "(0 is the lunation of the new moon of 2000-01-06; -64316..49472 are supported).\n"
    "\n"
    "  --from-lunation N          first lunation\n"
    "  --to-lunation M            last lunation (M >= N)\n"
    "  --kind solar|lunar|all     which eclipses (default all)\n"
    "  --csv                      comma-separated rows under a header line\n"
    "  --contacts                 two more columns, p1_ut,p4_ut: first and last contact on\n"
    "                             the whole Earth (solar: the penumbra's first and last\n"
    "                             touch of the Earth; lunar: P1 and P4)\n"
    "\n"
    "Columns: lunation,phase,type,name,saros,max_tt,max_ut,sd_penumbral_min,sd_umbral_min,\n"
    "sd_total_min (astronomical Julian dates; semi-durations of lunar eclipses in minutes).\n"
    "\n"
    "Example: lunavex-cli eclipses --from-lunation 0 --to-lunation 24 --kind lunar\n";

int runEclipses(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CommandLine cmd("eclipses", kEclipsesOptions);
    LunationRange range;
    if (!cmd.read(args) || !ReadLunationRange(cmd, range, "--from-lunation and --to-lunation are required"))
        return cmd.report(err);
    bool wantSolar = true, wantLunar = true;
    const bool csv = cmd.has("--csv");
    const bool contacts = cmd.has("--contacts");
    if (const std::string* k = cmd.value("--kind")) {
        if (*k == "solar") {
            wantLunar = false;
        } else if (*k == "lunar") {
            wantSolar = false;
        } else if (*k != "all") {
            cmd.mistake("--kind must be solar, lunar or all, not " + Quoted(*k));
            return cmd.report(err);
        }
    }
    const int32_t from = *range.from, to = *range.to;

    if (csv)
        out << "lunation,phase,type,name,saros,max_tt,max_ut,sd_penumbral_min,sd_umbral_min,sd_total_min"
            << (contacts ? ",p1_ut,p4_ut\n" : "\n");
    else {
        char head[240];
        std::snprintf(head, sizeof head, "%8s %5s %4s %-40s %5s %16s %16s %8s %8s %8s", "lunation", "phase",
                      "type", "name", "saros", "max_tt", "max_ut", "sd_pen", "sd_umb", "sd_tot");
        out << head;
        if (contacts) {
            std::snprintf(head, sizeof head, " %16s %16s", "p1_ut", "p4_ut");
            out << head;
        }
        out << "\n";
    }
    std::string buffer;
    buffer.reserve(1 << 16);
    EclipseInfo info{};
    for (int32_t n = from;; ++n) {
        for (int16_t phase : {kPhaseNewMoon, kPhaseFullMoon}) {
            if ((phase == kPhaseNewMoon && !wantSolar) || (phase == kPhaseFullMoon && !wantLunar))
                continue;
            if (SyzygyEclipse(n, phase, info) == kEclipseNone)
                continue;
            const double maxTT = info.maxEclipseTT;
            const double maxUT = UtOfTT(maxTT);
            const std::string name = EclipseKindName(static_cast<int16_t>(info.type));
            char row[256];
            if (csv)
                std::snprintf(row, sizeof row, "%d,%d,%d,%s,%d,%.6f,%.6f,%.2f,%.2f,%.2f", info.lunation, phase,
                              info.type, name.c_str(), info.saros, maxTT, maxUT, info.penumbralSemiDuration,
                              info.umbralSemiDuration, info.totalSemiDuration);
            else
                std::snprintf(row, sizeof row, "%8d %5d %4d %-40s %5d %16.6f %16.6f %8.2f %8.2f %8.2f",
                              info.lunation, phase, info.type, name.c_str(), info.saros, maxTT, maxUT,
                              info.penumbralSemiDuration, info.umbralSemiDuration, info.totalSemiDuration);
            buffer += row;
            if (contacts) {
                double p1 = 0, p4 = 0;
                if (!EclipseContactsUT(info, p1, p4)) {
                    err << "lunavex-cli eclipses: the contacts of the eclipse of lunation " << info.lunation
                        << " were not found\n";
                    return kExitFailure;
                }
                std::snprintf(row, sizeof row, csv ? ",%.6f,%.6f" : " %16.6f %16.6f", p1, p4);
                buffer += row;
            }
            buffer += '\n';
        }
        // With the contacts, whose search could still fail, nothing is
        // written before the whole table is ready.
        if (!contacts && buffer.size() > (1 << 15)) {
            out << buffer;
            buffer.clear();
        }
        if (n == to)
            break;
    }
    out << buffer;
    return kExitOk;
}

} // namespace

LUNAVEX_CLI_COMMAND_WITH_HELP("eclipses",
                              "eclipses --from-lunation N --to-lunation M [--kind solar|lunar|all] [--csv] [--contacts]",
                              runEclipses, kEclipsesHelp);

} // namespace lunavex::cli
