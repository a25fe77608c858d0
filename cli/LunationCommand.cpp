// lunavex-cli lunation: one lunation as the lunation calendar window lays it
// out, as text, as JSON or as a PNG of the page drawn as the window draws it.
//
//   lunavex-cli lunation [--calendar arc|vk|dvg|llt|qlw] [--lunation N | --from ENTRY]
//                        [--zone Z] [--greenwich] [--json | --png FILE | --pdf FILE]
#include "Command.h"
#include "CommandLine.h"
#include "CommandOutput.h"
#include "EntryOption.h"
#include "Json.h"
#include "ShowOutput.h"
#include "ZoneOption.h"

#include "astro/MoonGateway.h"
#include "calendars/DatePr2.h"
#include "lunation/LunationPage.h"
#include "session/Session.h"
#include "session/TimeOps.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"

#if defined(LUNAVEX_CLI_PNG)
#include "PagePainter.h"
#include "platform/shell/Folders.h"
#endif

#include <clocale>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lunavex::cli {

namespace {

constexpr const char* kUsage =
    "lunation [--calendar arc|vk|dvg|llt|qlw] [--lunation N | --from ENTRY] [--zone Z] [--greenwich] "
    "[--json | --png FILE | --pdf FILE]";

constexpr const char* kHelp =
    "Shows one lunation as the window \"Display lunation with\" lays it out: from the day of its\n"
    "new moon to the day before the next, in one lunar calendar.\n"
    "\n"
    "  --calendar C    arc (Archetypes, default), vk (Varnel-Kesh Solilunar), dvg (Dorran-Varnel\n"
    "                  Goddess), llt (Lunar Liberalia Triday), qlw (Quorin Lunar Week)\n"
    "  --lunation N    lunation N (0 is the lunation of the new moon of 2000-01-06);\n"
    "                  -64316..49472\n"
    "  --from ENTRY    the lunation of this date: any date the entry box takes,\n"
    "                  \"2001-12-31 CE\", \"87-06-11-28 VK\", \"2451545.0 AJD\" (default: now)\n"
    "  --zone Z        time zone: GMT, GMT+05:30, \"GMT - 10:00\" (default GMT)\n"
    "  --greenwich     days counted at Greenwich (default: local days of the zone)\n"
    "  --json          the page as one JSON object, a member per cell with its day number\n"
    "  --png FILE      the drawn window as a PNG picture; an existing FILE is replaced\n"
    "                  whole or left as it was\n"
    "  --pdf FILE      the same drawing as a one-page PDF document (A4, for printing);\n"
    "                  an existing FILE is replaced whole or left as it was\n"
    "\n"
    "Text: the title, the Common Era month(s) and year(s), then one line per day: the day of\n"
    "the lunation, the Common Era date, the calendar's date, and \"weekend\" / \"today\".\n"
    "The first day is the day of the new moon (for the lunar week calendar, whose days begin\n"
    "at 06:00, the day before when the new moon is before 06:00).\n"
    "\n"
    "Exit 0 done; 1 for a lunation or date outside the supported range; 2 for a usage mistake.\n"
    "\n"
    "Example: lunavex-cli lunation --calendar vk --from \"2026-12-12 CE\"\n";

// The options of one run: calendar is a row of the lunation list (ARC by default), lunation and
// from exclude each other, and at most one of json, png and pdf is set.
struct LunationOptions {
    int16_t calendar = MonthCalendarARC;
    std::optional<int32_t> lunation;
    std::optional<std::string> from;
    int16_t zoneIndex = TimeZoneGmtIndex;
    bool greenwich = false;
    bool json = false;
    std::optional<std::string> png;
    std::optional<std::string> pdf;
};

// The tag of row k of the lunation list ("ARC"); --calendar takes it in any
// letter case.
std::string_view LunationListTag(int16_t k)
{
    // Row k is mapped to its calendar, and that calendar's table row supplies the tag.
    return CalendarRowOf(CalendarOfLunationListIndex(k)).tag;
}

// Uppercases the ASCII letters a..z of text and compares the result with each row's tag, so "vk"
// becomes "VK" and matches that row. It returns the row index, or -1 when no row matches.
int16_t CalendarOfKey(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (int16_t k = 0; k < LunationListCount; ++k)
        if (upper == LunationListTag(k)) return k;
    return -1;
}

// --png and --pdf are read as file names; --calendar, --lunation, --from and --zone each take one
// value.
constexpr OptionSpec kLunationOptions[] = {
    {"--calendar", OptionKind::Value}, {"--lunation", OptionKind::Value}, {"--from", OptionKind::Value},
    {"--zone", OptionKind::Value},     {"--greenwich", OptionKind::Flag}, {"--json", OptionKind::Flag},
    {"--png", OptionKind::FileName}, {"--pdf", OptionKind::FileName},
};

// Reads the arguments; on a problem sets the error of line and returns false.
bool ParseLunationArguments(const std::vector<std::string>& args, LunationOptions& o, CommandLine& line)
{
    if (!line.read(args))
        return false;
    o.greenwich = line.has("--greenwich");
    o.json = line.has("--json");
    // An unknown calendar is a usage mistake; the -1 is left in o.calendar, but the false return
    // stops the run before it is used.
    if (const std::string* calendar = line.value("--calendar")) {
        o.calendar = CalendarOfKey(*calendar);
        if (o.calendar < 0)
            return line.mistake("unknown calendar " + Quoted(*calendar) + " (arc, vk, dvg, llt or qlw)");
    }
    if (!ReadZoneOption(line, o.zoneIndex))
        return false;
    if (const std::string* from = line.value("--from"))
        o.from = *from;
    if (const std::string* png = line.value("--png"))
        o.png = *png;
    const std::string* lunation = line.value("--lunation");
    // --lunation and --from both choose the lunation, so giving both is a mistake; this is checked
    // before the output options.
    if (lunation && o.from)
        return line.mistake("--lunation and --from exclude each other");
    if (const std::string* pdf = line.value("--pdf"))
        o.pdf = *pdf;
    // The three outputs exclude one another: --json with --png is reported first, then --pdf with
    // either, naming --json when both are set.
    if (o.json && o.png)
        return line.mistake("--json and --png exclude each other");
    if (o.pdf && (o.json || o.png))
        return line.mistake(std::string(o.json ? "--json" : "--png") + " and --pdf exclude each other");
    if (lunation) {
        // The number is checked against the lunations the window can display, using the window's
        // own message at either end.
        const std::optional<int64_t> n =
            line.whole("--lunation", *lunation,
                       WholeRange{EarliestLunationShown, LatestLunationShown, "a whole number",
                                  "This is the earliest lunation which can be displayed.",
                                  "This is the latest lunation which can be displayed."});
        if (!n)
            return false;   // 2 malformed, 1 outside the lunations shown, however large
        o.lunation = static_cast<int32_t>(*n);
    }
    return true;
}

// Writes one line per cell: the day number, the Common Era date padded to 10 columns and the
// calendar date padded to 22, then the weekend and today marks. snprintf cuts a longer line to 159
// characters.
void PrintText(const LunationPage& page, std::ostream& out)
{
    out << page.title << '\n' << page.yearAndMonth << '\n';
    char line[160];
    for (const LunationCell& c : page.cells) {
        std::snprintf(line, sizeof line, "%s  %-10s  %-22s", c.dayNumberText.c_str(), c.commonEraLine.c_str(),
                      c.calendarLine.c_str());
        std::string text = line;
        if (c.weekend) text += "  weekend";
        if (c.today) text += "  today";
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out << text << '\n';
    }
}

// Writes the page as one JSON object. The calendar tag is written between plain quotes, while the
// titles and date lines go through WriteJsonString; each cell goes on its own line inside the
// cells array.
void PrintJson(const LunationPage& page, std::ostream& out)
{
    out << "{\"lunation\": " << page.lunation << ", \"calendar\": \"" << LunationListTag(page.calendarIndex)
        << "\", \"calendar_title\": ";
    WriteJsonString(out, MonthCalendarTitle(page.calendarIndex));
    out << ", \"title\": ";
    WriteJsonString(out, page.title);
    out << ", \"year_and_month\": ";
    WriteJsonString(out, page.yearAndMonth);
    out << ", \"first_jdn\": " << page.firstDay << ", \"length\": " << page.length << ", \"cells\": [";
    // first keeps the comma off the first cell; with no cells, the array is written as an opening
    // bracket, a newline and the closing bracket.
    bool first = true;
    for (const LunationCell& c : page.cells) {
        out << (first ? "\n  " : ",\n  ") << "{\"cell\": " << c.cellIndex << ", \"row\": " << c.row
            << ", \"column\": " << c.column << ", \"day\": " << c.lunationDay << ", \"jdn\": " << c.jdn
            << ", \"common_era\": ";
        WriteJsonString(out, c.commonEraLine);
        out << ", \"calendar_line\": ";
        WriteJsonString(out, c.calendarLine);
        out << ", \"weekend\": " << (c.weekend ? "true" : "false") << ", \"today\": " << (c.today ? "true" : "false")
            << '}';
        first = false;
    }
    out << "\n]}\n";
}


// Parses the options, finds the lunation from --lunation, from --from or from now, computes its
// page and writes it as text, JSON, PNG or PDF. It returns the exit code.
int RunLunation(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    LunationOptions o;
    CommandLine line("lunation", kLunationOptions);
    if (!ParseLunationArguments(args, o, line))
        return line.report(err);   // 2 usage mistake, 1 a lunation out of range
#if !defined(LUNAVEX_CLI_PNG)
    // Without the PNG build, --png and --pdf are refused only after parsing, so the other
    // arguments are still checked first.
    if (o.png || o.pdf) {
        line.mistake(std::string(o.png ? "--png" : "--pdf") + " needs the program built with Qt");
        return line.report(err);
    }
#endif

    // The user's numeric locale must be set before SystemNumberSettings supplies the separators
    // used to read --from.
    std::setlocale(LC_NUMERIC, "");
    shell::SystemClock clock;
    shell::SystemNumberSettings numbers;
    // The session carries only the zone and the Greenwich choice; its offset is read again below
    // for the page's time scale.
    Session session;
    session.TimeZoneIndex = o.zoneIndex;
    session.AppliedTimeZoneMinutes = TimeZoneMinutes(session);
    session.Greenwich = o.greenwich;

    double ajd = 0;
    int32_t n = 0;
    if (o.lunation) {
        n = *o.lunation;   // within the lunations shown
        ajd = PhaseInstantUT(n, kPhaseNewMoon).jd + 1.0;
    } else {
        if (o.from) {
            const DateEntryReading reading =
                ReadEntryOption(*o.from, EntryScale{o.zoneIndex, o.greenwich, DefaultEntryCalendar}, numbers.separators());
            if (!reading.message.empty())
                return line.refuse(reading.message, err);
            ajd = reading.ajd;
        } else {
            ajd = AjdOfNow(clock);
        }
        // LunationOf maps the entered or current instant to its lunation number n.
        n = LunationOf(InstantUT{ajd});
    }

    const PageTimeScale scale{o.greenwich, TimeZoneMinutes(session)};
    // The first day depends on the calendar and the time scale (per the help, the lunar week
    // calendar can begin the day before the new moon); TodayJdn lets the page mark the today cell.
    const LunationPage page =
        ComputeLunationPage(n, FirstDayOfLunation(n, o.calendar, scale), o.calendar, scale, TodayJdn(clock));
#if defined(LUNAVEX_CLI_PNG)
    if (o.png || o.pdf) {
        // DataFolderOf is given the program folder, the installed data location and fullmoon.bmp.
        // An empty result is passed on as an empty path; otherwise a slash is appended so file
        // names can follow it.
        const std::string folder = shell::DataFolderOf(shell::ProgramFolder(), LUNAVEX_INSTALLED_DATA, "fullmoon.bmp");
        const std::string pictures = folder.empty() ? folder : folder + "/";
        std::string bytes, error;
        const gui::LunationPageOutput kind = o.png ? gui::LunationPageOutput::Png : gui::LunationPageOutput::Pdf;
        // Drawing and staging share one error string; if either fails, the run is refused with
        // that text passed through Printable.
        if (!DrawLunationPage(page, kind, pictures, bytes, error) ||
            !StageOutputFile(o.png ? *o.png : *o.pdf, bytes, error))
            return line.refuse(Printable(error), err);
        return kExitOk;   // the picture is all there is, put in place by main: nothing on stdout
    }
#endif
    if (o.json)
        PrintJson(page, out);
    else
        PrintText(page, out);
    return kExitOk;
}

} // namespace

// Registers lunation with its usage line, run function and help text.
LUNAVEX_CLI_COMMAND_WITH_HELP("lunation", kUsage, RunLunation, kHelp);

} // namespace lunavex::cli
