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
#include "Command.h"
#include "EntryOption.h"
#include "ShowOutput.h"
#include "StderrDialogs.h"

#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/Folders.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"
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
    bool help = false;
};

void PrintHelp(std::ostream& out)
{
    out << "usage: lunavex-cli " << kUsage << "\n"
        << "\n"
        << "Converts a typed date, as the Convert button of the window does, in a fresh\n"
        << "session, and prints the result as `show` does, followed by its history entry.\n"
        << "\n"
        << "  ENTRY                 a date in one of the nine systems with its tag and an\n"
        << "                        optional time: 2001-12-31 CE 15:55, 4708-01-22 ARC,\n"
        << "                        1-120-03-27 DVG 9:05, 2,451,545.5 CJD, 2451545 AJD\n"
        << "  --plus DAYS           adds DAYS (a decimal number, 1.5 is a day and a half)\n"
        << "  --minus DAYS          subtracts DAYS\n"
        << "  --zone Z              time zone: GMT (default), GMT+05:30, GMT-10:00, ...\n"
        << "  --greenwich           read and show Greenwich time (default: local time)\n"
        << "  --entry-calendar TAG  calendar of an entry typed without tag (default CE)\n"
        << "  --json                one JSON object, with \"history\"\n"
        << "\n"
        << "Exit codes: 0 converted; 1 entry, day count or result refused (the window's\n"
        << "message on stderr); 2 usage mistake.\n";
}

// Reads the arguments; on a mistake writes one line to err and returns false.
bool ParseConvertArguments(const std::vector<std::string>& args, ConvertArguments& a, std::ostream& err)
{
    auto mistake = [&err](const std::string& text) {
        err << "lunavex-cli convert: " << text << '\n';
        return false;
    };
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A negative year ("-500-03-01 JC") is an entry, not an option.
        const bool looksLikeOption = !optionsEnded && arg.size() > 1 && arg[0] == '-' &&
                                     !(arg[1] >= '0' && arg[1] <= '9');
        if (!looksLikeOption) {
            words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--json") {
            a.json = true;
        } else if (arg == "--greenwich") {
            a.scale.greenwich = true;
        } else if (arg == "--plus" || arg == "--minus" || arg == "--zone" || arg == "--entry-calendar") {
            if (i + 1 >= args.size())
                return mistake(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--plus" || arg == "--minus") {
                if (a.days)
                    return mistake("give one of --plus and --minus, once");
                a.days = value;
                a.minus = arg == "--minus";
            } else if (arg == "--zone") {
                const int k = ShowZoneIndexOf(value);
                if (k < 0)
                    return mistake("unknown time zone '" + value +
                                   "' (GMT, or GMT+hh:mm / GMT-hh:mm in half hours up to 12:00)");
                a.scale.zoneIndex = static_cast<int16_t>(k);
            } else {
                const int16_t cal = CalendarIndexOfOption(value);
                if (cal < 0)
                    return mistake("unknown calendar '" + value + "' (CE, JC, ARC, VK, LLT, DVG, CJD, AJD or QLW)");
                a.scale.entryCalendarIndex = cal;
            }
        } else {
            return mistake("unknown argument '" + arg + "'");
        }
    }
    if (a.help)
        return true;
    if (words.empty())
        return mistake("an ENTRY is needed, e.g. \"2001-12-31 CE 15:55\"");
    std::string entry;
    for (const std::string& w : words)
        entry += (entry.empty() ? "" : " ") + w;
    a.entry = entry;
    return true;
}

int RunConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    ConvertArguments a;
    if (!ParseConvertArguments(args, a, err))
        return kExitUsage;
    if (a.help) {
        PrintHelp(out);
        return kExitOk;
    }
    if (a.days && a.days->find_first_not_of(' ') == std::string::npos) {
        err << "lunavex-cli convert: " << DateEntryErrorMessage(EntryBadPlusMinus) << '\n';
        return kExitFailure;
    }

    std::setlocale(LC_NUMERIC, "");   // the user's separators, as the window reads and writes them
    ui::Application app;
    StderrDialogs dialogs("convert");   // the refusal is printed from the result below
    app.setDialogs(&dialogs);
    shell::SystemClock clock;
    shell::SystemNumberSettings numbers;
    shell::SpawnLauncher launcher;
    Session session;
    frmMain form(app, session, MainServices{&clock, &numbers, &launcher, shell::ProgramFolder()});
    form.load();   // no saved state is read: start-up shows the clock's instant

    const SessionServices& services = form.services();
    ChangeTimeZone(session, services, a.scale.zoneIndex);
    if (a.scale.greenwich)
        ChangeTimeScale(session, services, true);
    session.EntryCalendarIndex = a.scale.entryCalendarIndex;
    form.HighlightEntryCalendar();
    session.EntryText = *a.entry;
    session.PlusMinusText = a.days.value_or("");
    session.Minus = a.minus;
    form.ShowEntry(session);

    ConvertOptions options;
    options.refuseSameInstant = false;   // the fresh session's clock instant is no earlier result
    const ConvertResult result = Convert(session, services, options);
    if (result.outcome != ConvertOutcome::Converted) {
        err << "lunavex-cli convert: " << result.message << '\n';
        return kExitFailure;
    }
    const std::string history = session.history.entries.empty() ? "" : session.history.entries.back().text;
    if (a.json) {
        std::ostringstream extra;
        extra << ", \"history\": ";
        WriteShowJsonString(extra, history);
        PrintShowJson(form, out, extra.str());
    } else {
        PrintShowText(form, out);
        out << "History:\t" << history << '\n';
    }
    return kExitOk;
}

} // namespace

LUNAVEX_CLI_COMMAND("convert", kUsage, RunConvert);

} // namespace lunavex::cli
