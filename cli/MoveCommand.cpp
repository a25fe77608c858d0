// lunavex-cli move: the window's Move over a fresh session: the instant
// stepped N times by one of the twenty units, forward or back.
//
//   lunavex-cli move UNIT [--back] [--times N] [--from ENTRY] [--zone Z]
//                         [--greenwich] [--trace] [--json]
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
#include "session/MainLists.h"
#include "session/Move.h"
#include "session/TimeOps.h"

#include <clocale>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace lunavex::cli {

namespace {

constexpr const char* kUsage =
    "move UNIT [--back] [--times N] [--from ENTRY] [--zone Z] [--greenwich] [--trace] [--json]";

// Writes the usage line, a blank line and then the help. The unit list is built when the help is
// printed, pairing step entry i with MoveUnitKeys[i] and stopping at the shorter of the two lists.
void PrintHelp(std::ostream& out)
{
    out << "usage: lunavex-cli " << kUsage << "\n"
        << "\n"
        << "Moves the instant as the window's Move button does, in a fresh session, N times,\n"
        << "and prints the final instant as `show` does.\n"
        << "\n"
        << "UNIT: an entry of the step list as shown, in any letter case (\"1 CE month\",\n"
        << "  \"1 VK cycle\"; the words may be given unquoted), or its key:\n";
    const std::vector<ListEntry> entries = MoveStepEntries();
    for (size_t i = 0; i < entries.size() && i < MoveUnitKeys.size(); ++i) {
        std::string key(MoveUnitKeys[i]);
        // Pads the key to 12 columns so the entry texts line up; resize cuts a longer key to 12
        // characters.
        key.resize(12, ' ');
        out << "    " << key << entries[i].text << "\n";
    }
    out << "\n"
        << "  Minutes, hours and days move the instant by exactly that time. A calendar unit\n"
        << "  steps the date in its own calendar and keeps the time of day: a day the new\n"
        << "  month lacks becomes its last day (2001-01-31 CE + 1 CE month is 2001-02-28).\n"
        << "  The lunar week day begins at 06:00, so the QLW units keep the time counted from\n"
        << "  06:00: a step made between 00:00 and 06:00 lands exactly one week, month or year\n"
        << "  on as well. The entry calendar becomes the unit's calendar.\n"
        << "\n"
        << "  --back          step back (default: forward)\n"
        << "  --times N       make N steps, 1 to 1000000 (default 1)\n"
        << "  --from ENTRY    start here (default: now): any date the entry box takes,\n"
        << "                  \"2001-01-31 CE 15:00\", \"87-06-11-28 VK\", \"2451545.0 AJD\"\n"
        << "  --zone Z        time zone: GMT, GMT+05:30, \"GMT - 10:00\" (default GMT)\n"
        << "  --greenwich     Greenwich time (default: local time of the zone)\n"
        << "  --trace         print the entry calendar's date after every step, one per line;\n"
        << "                  the lines are kept until the last step is made, since a step\n"
        << "                  that leaves the range leaves stdout empty\n"
        << "  --json          one JSON object: what show prints, with \"move\" (the log\n"
        << "                  heading), \"steps\" and, with --trace, \"trace\"\n"
        << "\n"
        << "Exit codes: 0 moved; 1 an entry refused, or a step that would leave the\n"
        << "supported range -3200-01-01 .. 6000-01-01 CE (\"Earliest date exceeded.\",\n"
        << "\"Latest date exceeded.\"; the message on stderr, nothing on stdout); 2 usage mistake.\n"
        << "\n"
        << "Example: lunavex-cli move vk-month --times 12 --trace\n";
}

// unit stays -1 until a UNIT is matched; scale carries the zone, the Greenwich choice and the
// default entry calendar into ReadEntryOption and CliSession.
struct MoveArguments {
    int16_t unit = -1;
    bool back = false;
    long long times = 1;
    std::optional<std::string> from;
    EntryScale scale;
    bool trace = false;
    bool json = false;
};

constexpr OptionSpec kMoveOptions[] = {
    {"--back", OptionKind::Flag},  {"--times", OptionKind::Value},    {"--from", OptionKind::Value},
    {"--zone", OptionKind::Value}, {"--greenwich", OptionKind::Flag}, {"--trace", OptionKind::Flag},
    {"--json", OptionKind::Flag},
};

// The most steps one run makes: a million minutes are nearly two years,
// a million days some 2,700 years; a run of them takes a minute or two.
constexpr int64_t kMostSteps = 1000000;

// Reads the arguments; on a problem sets the error of line and returns false.
bool ParseMoveArguments(const std::vector<std::string>& args, MoveArguments& a, CommandLine& line)
{
    if (!line.read(args))
        return false;
    a.back = line.has("--back");
    a.trace = line.has("--trace");
    a.json = line.has("--json");
    a.scale.greenwich = line.has("--greenwich");
    if (const std::string* times = line.value("--times")) {
        constexpr std::string_view outside = "--times takes a whole number from 1 to 1000000, not {}";
        // --times must lie within 1..kMostSteps, and the same message is used whether the number
        // is too small or too large.
        const std::optional<int64_t> n = line.whole(
            "--times", *times, WholeRange{1, kMostSteps, "a whole number from 1 to 1000000", outside, outside});
        if (!n)
            return false;
        a.times = *n;
    }
    if (const std::string* from = line.value("--from"))
        a.from = *from;
    if (!ReadZoneOption(line, a.scale.zoneIndex))
        return false;
    // UNIT comes from the free words of the line (Words::Any), so an unquoted 1 CE month arrives
    // as three words.
    if (line.words().empty())
        return line.mistake("a UNIT is needed, e.g. day or \"1 CE month\" (see lunavex-cli move --help)");
    std::string unit;
    // The words are joined with single spaces, so 1, CE and month become "1 CE month" before
    // MoveUnitOf looks up the unit.
    for (const std::string& w : line.words())
        unit += (unit.empty() ? "" : " ") + w;
    a.unit = MoveUnitOf(unit);
    if (a.unit < 0)
        return line.mistake("unknown unit " + Quoted(unit) + " (see lunavex-cli move --help)");
    return true;
}

int RunMove(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    MoveArguments a;
    CommandLine line("move", kMoveOptions, Words::Any);
    if (!ParseMoveArguments(args, a, line))
        return line.report(err);   // 2 usage mistake, 1 a step count out of range

    std::setlocale(LC_NUMERIC, "");   // the user's separators, as the window reads and writes them
    shell::SystemNumberSettings numbers;
    // --from is read here only to refuse a bad entry early with the entry box's message; the first
    // Move reads the same text again through EntryText.
    if (a.from) {
        const DateEntryReading reading = ReadEntryOption(*a.from, a.scale, numbers.separators());
        if (!reading.message.empty())
            return line.refuse(reading.message, err);
    }
    CliSession cli("move", a.scale.zoneIndex, a.scale.greenwich);   // the refusal is printed from the result below
    Session& session = cli.session;
    const SessionServices& services = cli.services;
    session.MoveStepIndex = a.unit;
    session.MoveBack = a.back;
    session.Repeatedly = false;
    // The first step reads its start from EntryText; an empty text means no entry was given, and
    // per the help the move then starts from now.
    session.EntryText = a.from.value_or("");

    std::ostringstream trace;
    std::ostringstream traceJson;
    std::string heading;
    for (long long i = 0; i < a.times; ++i) {
        if (i > 0)
            session.EntryText.clear();   // every later step starts from the instant shown
        const MoveResult r = Move(session, services);
        // A step that would leave the range stops the run at once; because the trace and the
        // output are only buffered, nothing reaches stdout.
        if (r.outcome != MoveOutcome::Moved)
            return line.refuse(r.message, err);
        if (!cli.dialogs.empty())   // an error the window would show while redrawing
            return line.refuse(cli.dialogs.first(), err);
        heading = r.heading;
        if (!a.trace)
            continue;
        // The trace line is the short text of the entry calendar's row among the shown date lines;
        // per the help, the entry calendar becomes the unit's calendar.
        const std::string& date = session.shown.lines[static_cast<size_t>(session.EntryCalendarIndex)].shortText;
        if (a.json) {
            // A comma goes before every trace item except the first, so the items form a valid
            // JSON array.
            traceJson << (i > 0 ? ", " : "");
            WriteJsonString(traceJson, date);
        } else {
            trace << date << '\n';
        }
    }

    // Output is written only after every step has succeeded: --json gives the show object with
    // move, steps and, with --trace, the trace; --trace alone gives the buffered dates; otherwise
    // the final instant is printed as show prints it.
    if (a.json) {
        std::ostringstream extra;
        extra << ", \"move\": ";
        WriteJsonString(extra, heading);
        extra << ", \"steps\": " << a.times;
        if (a.trace)
            extra << ", \"trace\": [" << traceJson.str() << "]";
        PrintShowJson(session, out, extra.str());
    } else if (a.trace) {
        out << trace.str();
    } else {
        PrintShowText(session, out);
    }
    return kExitOk;
}

} // namespace

// The help that `move --help` prints after the usage line.
const std::string kHelpText = [] {
    std::ostringstream text;
    PrintHelp(text);
    const std::string whole = text.str();
    // Cuts PrintHelp's output at its first blank line, which drops the usage line, since the
    // registration is given kUsage separately; body + 2 skips both newlines, and if no blank line
    // is found the whole text is kept.
    const size_t body = whole.find("\n\n");
    return body == std::string::npos ? whole : whole.substr(body + 2);
}();

// Registers move with its usage line, run function and the help text built above.
LUNAVEX_CLI_COMMAND_WITH_HELP("move", kUsage, RunMove, kHelpText.c_str());

} // namespace lunavex::cli
