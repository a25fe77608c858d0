// lunavex-cli convert: the window's Convert over a fresh session: a typed
// date in any of the nine systems, optionally moved by a number of days,
// shown as `show` shows an instant, with the history entry it made.
//
//   lunavex-cli convert ENTRY [--plus DAYS | --minus DAYS] [--zone Z] [--greenwich]
//                             [--entry-calendar TAG] [--json]
//
// ENTRY is what the user types into the entry box ("2001-12-31 CE 15:55",
// "2,451,545.5 CJD", "4708-01-22 ARC"); words given unquoted are joined with
// one blank. The entry calendar (the tag of an entry without one) is CE
// unless --entry-calendar says otherwise; the zone is GMT unless --zone
// names another (GMT+05:30, "GMT - 10:00"); the time scale is local unless
// --greenwich. An entry the window refuses, a day count that is no number
// and a result outside -3200-01-01 .. 6000-01-01 CE: the window's message
// on stderr, exit code 1.
#include "CliSession.h"
#include "Command.h"
#include "CommandLine.h"
#include "EntryOption.h"
#include "Json.h"
#include "ShowOutput.h"
#include "StderrDialogs.h"
#include "ZoneOption.h"

#include "platform/shell/Clock.h"
#include "platform/shell/Folders.h"
#include "platform/shell/NumberSettings.h"
#include "session/Convert.h"
#include "session/TimeOps.h"

#include <clocale>
#include <optional>
#include <ostream>
#include <sstream>

namespace lunavex::cli {

namespace {

constexpr const char* kUsage =
    "convert ENTRY [--plus DAYS | --minus DAYS] [--zone Z] [--greenwich] [--entry-calendar TAG] [--json]";

struct ConvertArguments {
    std::optional<std::string> entry;
    std::optional<std::string> days;
    bool minus = false;
    EntryScale scale;
    bool json = false;
};

constexpr const char* kConvertHelp =
    "Converts a typed date, as the Convert button of the window does, in a fresh\n"
    "session, and prints the result as `show` does, followed by its history entry.\n"
    "\n"
    "  ENTRY                 a date in one of the nine systems with its tag and an\n"
    "                        optional time: 2001-12-31 CE 15:55, 4708-01-22 ARC,\n"
    "                        1-120-03-27 DVG 9:05, 2,451,545.5 CJD, 2451545 AJD\n"
    "  --plus DAYS           adds DAYS (a decimal number, 1.5 is a day and a half)\n"
    "  --minus DAYS          subtracts DAYS\n"
    "  --zone Z              time zone: GMT (default), GMT+05:30, GMT-10:00, ...\n"
    "  --greenwich           read and show Greenwich time (default: local time)\n"
    "  --entry-calendar TAG  calendar of an entry typed without tag (default CE)\n"
    "  --json                one JSON object, with \"history\"\n"
    "\n"
    "Example: lunavex-cli convert \"2001-12-31 CE 15:55\" --plus 100\n"
    "\n"
    "Exit codes: 0 converted; 1 entry or result refused (the window's message on\n"
    "stderr); 2 usage mistake (a day count that is no number: \"nan\", \"0x10\", \"\").\n";

constexpr OptionSpec kConvertOptions[] = {
    {"--plus", OptionKind::Value},      {"--minus", OptionKind::Value},
    {"--zone", OptionKind::Value},      {"--entry-calendar", OptionKind::Value},
    {"--greenwich", OptionKind::Flag},  {"--json", OptionKind::Flag},
};

// Reads the arguments; on a mistake sets the error of line and returns false.
bool ParseConvertArguments(const std::vector<std::string>& args, ConvertArguments& a, CommandLine& line)
{
    if (!line.read(args))
        return false;
    a.json = line.has("--json");
    a.scale.greenwich = line.has("--greenwich");
    const std::string* plus = line.value("--plus");
    const std::string* minus = line.value("--minus");
    if (plus && minus)
        return line.mistake("give one of --plus and --minus, once");
    if (plus || minus) {
        a.days = plus ? *plus : *minus;
        a.minus = minus != nullptr;
    }
    if (!ReadZoneOption(line, a.scale.zoneIndex))
        return false;
    if (const std::string* tag = line.value("--entry-calendar")) {
        const int16_t cal = CalendarIndexOfOption(*tag);
        if (cal < 0)
            return line.mistake("unknown calendar " + Quoted(*tag) +
                                " (CE, JC, ARC, VK, LLT, DVG, CJD, AJD or QLW)");
        a.scale.entryCalendarIndex = cal;
    }
    if (line.words().empty())
        return line.mistake("an ENTRY is needed, e.g. \"2001-12-31 CE 15:55\"");
    std::string entry;
    for (const std::string& w : line.words())
        entry += (entry.empty() ? "" : " ") + w;
    a.entry = entry;
    return true;
}

int RunConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    ConvertArguments a;
    CommandLine line("convert", kConvertOptions, Words::EntryWords);
    if (!ParseConvertArguments(args, a, line))
        return line.report(err);
    std::setlocale(LC_NUMERIC, "");   // the user's separators, as the window reads and writes them
    // A number of days is read as the window's "days" box reads it; one that
    // is no number ("nan", "0x10", "1e309", "") is a usage mistake like any
    // other malformed number. A number too large for the range is refused
    // by Convert (exit 1).
    if (a.days && !PlusMinusDays(*a.days, shell::SystemNumberSettings().separators())) {
        line.mistake(std::string(a.minus ? "--minus" : "--plus") +
                     " takes a number of days (e.g. 100 or 1.5), not " + Quoted(*a.days));
        return line.report(err);
    }

    CliSession cli("convert", a.scale.zoneIndex, a.scale.greenwich);   // the refusal is printed from the result below
    Session& session = cli.session;
    const SessionServices& services = cli.services;
    session.EntryCalendarIndex = a.scale.entryCalendarIndex;
    session.EntryText = *a.entry;
    session.PlusMinusText = a.days.value_or("");
    session.Minus = a.minus;

    ConvertOptions options;
    options.refuseSameInstant = false;   // the fresh session's clock instant is no earlier result
    const ConvertResult result = Convert(session, services, options);
    if (result.outcome != ConvertOutcome::Converted) {
        return line.refuse(result.message, err);
    }
    if (!cli.dialogs.empty())   // an error the window would show while redrawing
        return line.refuse(cli.dialogs.first(), err);
    const std::string history = session.history.entries.empty() ? "" : session.history.entries.back().text;
    if (a.json) {
        std::ostringstream extra;
        extra << ", \"history\": ";
        WriteJsonString(extra, history);
        PrintShowJson(session, out, extra.str());
    } else {
        PrintShowText(session, out);
        out << "History:\t" << history << '\n';
    }
    return kExitOk;
}

} // namespace

LUNAVEX_CLI_COMMAND_WITH_HELP("convert", kUsage, RunConvert, kConvertHelp);

} // namespace lunavex::cli
