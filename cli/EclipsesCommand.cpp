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

#include <charconv>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace lunavex::cli {
namespace {

// A CSV field and its comma: the number as printf's %d or %.Nf writes it
// (std::to_chars rounds the exact binary value alike), without parsing a
// format for every field of a list of thousands of rows.
void AppendInt(std::string& row, int32_t value)
{
    char digits[16];
    row.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    row += ',';
}

void AppendFixed(std::string& row, double value, int decimals)
{
    char digits[400];   // any double in fixed notation
    const std::to_chars_result r =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    row.append(digits, r.ec == std::errc{} ? r.ptr : digits);
    row += ',';
}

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
            const double maxUT = UtOf(InstantTT{maxTT}).jd;
            const std::string name = EclipseKindName(static_cast<int16_t>(info.type));
            // First and last contact, when asked; their search could still
            // fail, so nothing of the table is written before it is whole.
            InstantUT p1{0}, p4{0};
            if (contacts && !EclipseContactsUT(info, p1, p4)) {
                err << "lunavex-cli eclipses: the contacts of the eclipse of lunation " << info.lunation
                    << " were not found\n";
                return kExitFailure;
            }
            if (csv) {
                AppendInt(buffer, info.lunation);
                AppendInt(buffer, phase);
                AppendInt(buffer, info.type);
                buffer += name;
                buffer += ',';
                AppendInt(buffer, info.saros);
                AppendFixed(buffer, maxTT, 6);
                AppendFixed(buffer, maxUT, 6);
                AppendFixed(buffer, info.penumbralSemiDuration, 2);
                AppendFixed(buffer, info.umbralSemiDuration, 2);
                AppendFixed(buffer, info.totalSemiDuration, 2);
                if (contacts) {
                    AppendFixed(buffer, p1.jd, 6);
                    AppendFixed(buffer, p4.jd, 6);
                }
                buffer.back() = '\n';
                continue;
            }
            char row[256];
            std::snprintf(row, sizeof row, "%8d %5d %4d %-40s %5d %16.6f %16.6f %8.2f %8.2f %8.2f", info.lunation,
                          phase, info.type, name.c_str(), info.saros, maxTT, maxUT, info.penumbralSemiDuration,
                          info.umbralSemiDuration, info.totalSemiDuration);
            buffer += row;
            if (contacts) {
                std::snprintf(row, sizeof row, " %16.6f %16.6f", p1.jd, p4.jd);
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
