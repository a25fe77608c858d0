// lunavex-cli export: phases, eclipses and the first days of the lunar
// calendars' months of a range, as one iCalendar file (session/CalendarExport).
//
//   lunavex-cli export --ics [--what LIST] --from ENTRY --to ENTRY
//                      [--place LAT,LON[,HEIGHT_M]] [--zone Z] [--greenwich] [--out FILE]
#include "CliSession.h"
#include "Command.h"
#include "CommandLine.h"
#include "CommandOutput.h"
#include "PlaceOption.h"
#include "ZoneOption.h"

#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "session/CalendarExport.h"
#include "session/MainLists.h"
#include "session/Session.h"
#include "session/TimeOps.h"

#include <clocale>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lunavex::cli {
namespace {

// The usage line, handed with kHelp to the command registration at the end of the file; it names
// the same options as kExportOptions.
constexpr const char* kUsage =
    "export --ics [--what LIST] --from ENTRY --to ENTRY [--place LAT,LON[,HEIGHT_M]] "
    "[--zone Z] [--greenwich] [--out FILE]";

constexpr const char* kHelp =
    "Writes the phases, the eclipses and the first days of the months of the lunar calendars\n"
    "of a range as one iCalendar file (RFC 5545), for any calendar program to import.\n"
    "\n"
    "  --ics           the format (the only one)\n"
    "  --what LIST     what to export, comma-separated (default phases):\n"
    "                  phases     the four principal phases, timed events in UTC (\"Full moon\",\n"
    "                             \"Full moon, lunation 333\")\n"
    "                  eclipses   each eclipse from first to last contact: a lunar eclipse from\n"
    "                             its penumbral first to last contact, a solar eclipse from the\n"
    "                             penumbra's first to its last touch of the Earth (P1 to P4);\n"
    "                             the eclipse report as the description\n"
    "                  months:C   the first day of every month of calendar C (arc, vk, llt, dvg,\n"
    "                             qlw) as an all-day event titled with the month's name and the\n"
    "                             date line of that day; give several for several calendars\n"
    "  --from ENTRY    the first instant of the range: any date the entry box takes,\n"
    "                  \"2027-01-01 CE\", \"87-06-11-28 VK\", \"2451545.0 AJD\"\n"
    "  --to ENTRY      the last instant of the range (included)\n"
    "  --place LAT,LON[,HEIGHT_M]  eclipses as seen from the place: only those visible\n"
    "                  there, a solar eclipse from its first to its last contact at the place,\n"
    "                  with the local circumstances in the description\n"
    "  --zone Z        time zone of the entries and of the times in descriptions (default GMT)\n"
    "  --greenwich     read the entries and write the times at Greenwich\n"
    "  --out FILE      write the calendar to FILE (replaced whole or left as it was) instead\n"
    "                  of stdout\n"
    "\n"
    "Phases are those whose instant, eclipses those whose greatest eclipse lies from --from\n"
    "to --to; months those whose first day is one of the local days from --from to --to\n"
    "(the instants the search lands on, the days the date lines show). Every event keeps\n"
    "its UID from one export to the next, so importing a new export updates the events.\n"
    "iCalendar writes years with four digits: a range that begins before 0001-01-01 CE (in\n"
    "the zone of the entries) is refused. East of Greenwich that first day begins in year 0\n"
    "UT; the export then starts at 0001-01-01 00:00 UTC, and a phase before that instant,\n"
    "or an eclipse that begins before it, is left out. The supported range ends at\n"
    "6000-01-01 CE.\n"
    "\n"
    "Exit 0 written; 1 for a range the program or the format cannot hold, or a file not\n"
    "written; 2 for a usage mistake.\n"
    "\n"
    "Example: lunavex-cli export --ics --what phases,months:vk --from \"2027-01-01 CE\" "
    "--to \"2027-12-31 CE\" --out moon-2027.ics\n";

// The options the command line reader accepts: the flags take no value, --out is read as a file
// name and the rest take one value each.
constexpr OptionSpec kExportOptions[] = {
    {"--ics", OptionKind::Flag},       {"--what", OptionKind::Value}, {"--from", OptionKind::Value},
    {"--to", OptionKind::Value},       {"--place", OptionKind::Value}, {"--zone", OptionKind::Value},
    {"--greenwich", OptionKind::Flag}, {"--out", OptionKind::FileName},
};

// Checks the options in a fixed order, stopping at the first problem through line.report (a usage
// mistake) or line.refuse (a range or file the program cannot hold). It then builds an
// ExportRequest, exports it, and writes the text to stdout or stages it for --out. It returns the
// exit code.
int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CommandLine line("export", kExportOptions);
    if (!line.read(args))
        return line.report(err);
    // --ics is the only format, but it must still be given; leaving it out is a usage mistake.
    if (!line.has("--ics")) {
        line.mistake("give the format: --ics");
        return line.report(err);
    }
    // Phases are preset as the default; a --what list is then read into what by ParseExportWhat,
    // and a bad list is a usage mistake prefixed with "--what: ".
    ExportWhat what;
    what.phases = true;
    if (const std::string* list = line.value("--what")) {
        std::string message;
        if (!ParseExportWhat(*list, what, message)) {
            line.mistake("--what: " + message);
            return line.report(err);
        }
    }
    const std::string* from = line.value("--from");
    const std::string* to = line.value("--to");
    // Both ends of the range are required; unlike other commands, neither defaults to now.
    if (!from || !to) {
        line.mistake("both --from and --to are required");
        return line.report(err);
    }
    // The zone stays GMT when --zone is absent; ReadZoneOption sets the error of line for a bad
    // zone.
    int16_t zoneIndex = TimeZoneGmtIndex;
    if (!ReadZoneOption(line, zoneIndex))
        return line.report(err);
    const bool greenwich = line.has("--greenwich");
    std::optional<sky::Place> place;
    // --place only changes which eclipses are chosen and how they are timed, so it is refused
    // unless eclipses are in --what, and this is checked before the place itself is read.
    if (const std::string* text = line.value("--place")) {
        if (!what.eclipses) {
            line.mistake("--place is for eclipses: add eclipses to --what");
            return line.report(err);
        }
        place = ReadPlaceOption(line, *text);
        if (!place)
            return line.report(err);   // 2 malformed, 1 off the Earth
    }

    std::setlocale(LC_NUMERIC, "");   // the user's separators, as the entry box reads them
    shell::SystemNumberSettings numbers;
    // A fresh session that carries only the zone, its offset and the Greenwich choice, against
    // which ReadExportRange reads --from and --to. TimeZoneMinutes reads TimeZoneIndex, so the
    // index must be set first.
    Session session;
    session.TimeZoneIndex = zoneIndex;
    session.AppliedTimeZoneMinutes = TimeZoneMinutes(session);
    session.Greenwich = greenwich;
    ExportRequest request;
    request.what = what;
    request.place = place;
    std::string message;
    // On failure, message holds the text for an entry refused or for a range the program or
    // iCalendar cannot hold; the help gives exit 1 for these.
    if (!ReadExportRange(session, *from, *to, numbers.separators(), request, message))
        return line.refuse(message, err);
    shell::SystemClock clock;
    // The current UTC time, turned from Unix seconds into a civil date and time, becomes
    // request.stamp before the export is made.
    request.stamp = CivilOfUnixSeconds(clock.utcSeconds());
    ExportResult result = ExportCalendar(request);
    if (result.status != ExportStatus::Ok)
        return line.refuse(result.message, err);
    // With --out, the text is staged rather than written to stdout, and the error text is passed
    // through Printable before it is printed.
    if (const std::string* file = line.value("--out")) {
        std::string error;
        if (!StageOutputFile(*file, result.text, error))
            return line.refuse(Printable(error), err);
        return kExitOk;   // put in place by main: nothing on stdout
    }
    // Without --out, the calendar text goes to stdout as ExportCalendar produced it.
    out << result.text;
    return kExitOk;
}

} // namespace

// Registers export with its usage line, run function and help text.
LUNAVEX_CLI_COMMAND_WITH_HELP("export", kUsage, RunExport, kHelp);

} // namespace lunavex::cli
