// lunavex-cli phases: the instants of the four principal phases of a range
// of lunations, from the astronomy library (its lunation numbering: 0 is the
// lunation of the new moon of 2000-01-06).
//
//   lunavex-cli phases --from-lunation N --to-lunation M [--csv]
//
// One row per phase: lunation, phase (0 new, 1 first quarter, 2 full,
// 3 last quarter), jd_tt, jd_ut (astronomical Julian dates, six decimals;
// UT = TT - delta T of the phase's Gregorian year / 1440). With --csv the
// columns are comma-separated under the header "lunation,phase,jd_tt,jd_ut";
// without it they are right-aligned under the same names.
#include "Command.h"
#include "LunationArgs.h"

#include "astro/MoonGateway.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace lunavex::cli {
namespace {

constexpr OptionSpec kPhasesOptions[] = {kFromLunation, kToLunation, {"--csv", OptionKind::Flag}};

constexpr const char* kPhasesHelp =
    "Prints the instants of the four principal phases of a range of lunations\n"
    "(0 is the lunation of the new moon of 2000-01-06; -64316..49472 are supported).\n"
    "\n"
    "  --from-lunation N   first lunation\n"
    "  --to-lunation M     last lunation (M >= N)\n"
    "  --csv               comma-separated rows under the header lunation,phase,jd_tt,jd_ut\n"
    "\n"
    "Phase 0 new moon, 1 first quarter, 2 full moon, 3 last quarter; jd_tt and jd_ut are\n"
    "astronomical Julian dates (TT, and UT = TT - delta T).\n"
    "\n"
    "Example: lunavex-cli phases --from-lunation 0 --to-lunation 12 --csv\n";

int runPhases(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CommandLine cmd("phases", kPhasesOptions);
    LunationRange range;
    if (!cmd.read(args) ||
        !ReadLunationRange(cmd, range, "both --from-lunation and --to-lunation are required"))
        return cmd.report(err);
    const bool csv = cmd.has("--csv");
    const int32_t from = *range.from, to = *range.to;

    char line[128];
    if (csv)
        out << "lunation,phase,jd_tt,jd_ut\n";
    else
        out << "lunation  phase            jd_tt            jd_ut\n";
    for (int32_t n = from; n <= to; ++n) {
        for (int phase = 0; phase < 4; ++phase) {
            const InstantTT phaseTT = PhaseInstantTT(n, static_cast<int16_t>(phase));
            const double tt = phaseTT.jd;
            const double ut = UtOf(phaseTT).jd;
            if (csv)
                std::snprintf(line, sizeof line, "%d,%d,%.6f,%.6f\n", n, phase, tt, ut);
            else
                std::snprintf(line, sizeof line, "%8d  %5d  %15.6f  %15.6f\n", n, phase, tt, ut);
            out << line;
        }
    }
    return kExitOk;
}

} // namespace

LUNAVEX_CLI_COMMAND_WITH_HELP("phases",
                              "phases --from-lunation N --to-lunation M [--csv]   (lunation,phase,jd_tt,jd_ut)",
                              runPhases, kPhasesHelp);

} // namespace lunavex::cli
