// lunavex-cli show: a fresh session shown at one instant in the main window
// without a screen; prints its display panel.
//
//   lunavex-cli show [--ajd X] [--zone TEXT] [--greenwich] [--json] [--moon-picture FILE.png]
//
// --moon-picture writes the 90 x 90 pixels of the Moon picture box as a PNG.
// Without --ajd the instant is the computer clock's ("Now"). --zone takes a
// time-zone entry with or without blanks (GMT+05:30, "GMT - 10:00", GMT);
// the default is GMT, and the time scale is Local unless --greenwich.
#include "CliSession.h"
#include "Command.h"
#include "CommandLine.h"
#include "CommandOutput.h"

#include "astro/MoonData.h"
#include "session/MainLists.h"
#include "session/SessionState.h"
#include "session/TimeOps.h"
#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/Folders.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"
#include "ShowOutput.h"
#include "StderrDialogs.h"

#include <sstream>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>

namespace lunavex::cli {

namespace {

struct ShowOptions {
    std::optional<double> ajd;
    int zoneIndex = TimeZoneGmtIndex;
    bool greenwich = false;
    bool json = false;
    std::string moonPicture;   // empty: no picture file
};

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\t')
            out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return out;
}

// Index of the time-zone entry that the text names, -1 when none does.
int ZoneIndexOf(std::string_view text)
{
    const std::string wanted = WithoutBlanks(text);
    for (int k = 0; k < TimeZoneCount; ++k) {
        if (WithoutBlanks(TimeZoneEntryText(k)) == wanted)
            return k;
    }
    return -1;
}

constexpr OptionSpec kShowOptions[] = {
    {"--ajd", OptionKind::Value},   {"--zone", OptionKind::Value},
    {"--greenwich", OptionKind::Flag}, {"--json", OptionKind::Flag},
    {"--moon-picture", OptionKind::FileName},
};

constexpr const char* kShowHelp =
    "Shows one instant as the window's display panel shows it, in a fresh session.\n"
    "\n"
    "  --ajd X                the instant, an astronomical Julian date (default: now,\n"
    "                         the computer clock's UTC instant)\n"
    "  --zone Z               time zone: GMT (default), GMT+05:30, \"gmt - 10:00\", ...\n"
    "  --greenwich            show Greenwich time (default: local time of the zone)\n"
    "  --json                 one JSON object instead of heading<TAB>value lines\n"
    "  --moon-picture FILE    also write the Moon picture (90 x 90 pixels) as a PNG; it is\n"
    "                         put in place last, once the output is written, and an\n"
    "                         existing FILE is replaced whole or left as it was\n"
    "\n"
    "Example: lunavex-cli show --ajd 2451545 --zone GMT+01:00\n"
    "\n"
    "Exit codes: 0 shown; 1 instant outside -3200-01-01 .. 6000-01-01 CE, an error the\n"
    "window would show in a message box, or picture not written; 2 usage mistake.\n";

// Parses the arguments; on a problem sets the error of line and returns false.
bool ParseShowArguments(const std::vector<std::string>& args, ShowOptions& options, CommandLine& line)
{
    if (!line.read(args))
        return false;
    options.json = line.has("--json");
    options.greenwich = line.has("--greenwich");
    if (const std::string* file = line.value("--moon-picture"))
        options.moonPicture = *file;
    if (const std::string* zone = line.value("--zone")) {
        options.zoneIndex = ZoneIndexOf(*zone);
        if (options.zoneIndex < 0)
            return line.mistake("unknown time zone " + Quoted(*zone) +
                                " (GMT, or GMT+hh:mm / GMT-hh:mm in half hours up to 12:00)");
    }
    if (const std::string* ajd = line.value("--ajd")) {
        options.ajd = line.decimal("--ajd", *ajd,
                                   DecimalRange{EarliestAjdValue, LatestAjdValue,
                                                "a number (astronomical Julian date)", EarlierThanRangeMessage,
                                                LaterThanRangeMessage});
        if (!options.ajd)
            return false;
    }
    return true;
}

void WriteJsonString(std::ostream& out, std::string_view text)
{
    out << '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"': out << "\\\""; break;
        case '\\': out << "\\\\"; break;
        case '\n': out << "\\n"; break;
        case '\r': out << "\\r"; break;
        case '\t': out << "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out << buffer;
            } else {
                out << static_cast<char>(c);
            }
        }
    }
    out << '"';
}

std::string ShortestNumber(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void PrintText(frmMain& form, std::ostream& out)
{
    auto line = [&out](ui::LabelArray& l) { out << l.heading().caption() << '\t' << l.value().caption() << '\n'; };
    for (int16_t i = 0; i < CalendarCountValue; ++i)
        line(form.DateLine(i));
    line(form.lblTime);
    line(form.lblDeltaT);
    line(form.lblPhaseOfMoon);
    line(form.lblAgeOfMoon);
}

void PrintJson(frmMain& form, std::ostream& out)
{
    const Session& session = form.session();
    out << "{\"ajd\": " << ShortestNumber(session.dblCurrentAJDate) << ", \"entryCalendar\": ";
    const int16_t entry = session.EntryCalendarIndex;
    WriteJsonString(out, entry >= 0 && entry < CalendarCountValue ? form.CalendarTags[static_cast<size_t>(entry)] : "");
    out << ", \"lines\": [";
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        ui::LabelArray& l = form.DateLine(i);
        const DateLineTexts& texts = form.ShownDateLine(i);
        out << (i == 0 ? "" : ", ") << "{\"tag\": ";
        WriteJsonString(out, form.CalendarTags[static_cast<size_t>(i)]);
        out << ", \"heading\": ";
        WriteJsonString(out, l.heading().caption());
        out << ", \"value\": ";
        WriteJsonString(out, l.value().caption());
        out << ", \"short\": ";
        WriteJsonString(out, texts.shortText);
        out << ", \"tooltip\": ";
        WriteJsonString(out, l.value().toolTip());
        out << '}';
    }
    out << "], \"time\": ";
    WriteJsonString(out, form.lblTime.value().caption());
    out << ", \"deltaT\": ";
    WriteJsonString(out, form.lblDeltaT.value().caption());
    out << ", \"phase\": ";
    WriteJsonString(out, form.lblPhaseOfMoon.value().caption());
    out << ", \"age\": ";
    WriteJsonString(out, form.lblAgeOfMoon.value().caption());
    out << "}\n";
}

int RunShow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    ShowOptions options;
    CommandLine line("show", kShowOptions);
    if (!ParseShowArguments(args, options, line))
        return line.report(err);   // 2 usage mistake, 1 instant out of range

    std::setlocale(LC_NUMERIC, "");   // the user's separators for the Julian date lines
    CliSession cli("show", static_cast<int16_t>(options.zoneIndex), options.greenwich);
    Session& session = cli.session;
    frmMain& form = cli.form;
    StderrDialogs& dialogs = cli.dialogs;   // message boxes: a failure
    const SessionServices& services = cli.services();
    if (options.ajd)
        ShowInstant(session, services, *options.ajd);
    else
        Now(session, services);   // the clock's UTC instant, shown in the chosen zone
    // A message the window would show (a phase it cannot read) is a failure:
    // its one line on stderr, nothing on stdout, no picture.
    if (!dialogs.empty())
        return line.refuse(dialogs.first(), err);

    // The picture is staged first (an error leaves stdout empty) and put in
    // place by main once the output is out.
    if (!options.moonPicture.empty()) {
        std::string png, error;
        if (!EncodePictureBoxPng(form.picMoon, png, &error) || !StageOutputFile(options.moonPicture, png, error))
            return line.refuse(Printable(error), err);
    }
    if (options.json)
        PrintJson(form, out);
    else
        PrintText(form, out);
    return kExitOk;
}

} // namespace

LUNAVEX_CLI_COMMAND_WITH_HELP("show", "show [--ajd X] [--zone TEXT] [--greenwich] [--json] [--moon-picture FILE.png]",
                              RunShow, kShowHelp);

} // namespace lunavex::cli

// ---- shared with the commands that end by showing an instant: convert,
// search (ShowOutput.h) ----

namespace lunavex::cli {

int ShowZoneIndexOf(std::string_view text)
{
    return ZoneIndexOf(text);
}

void PrintShowText(frmMain& form, std::ostream& out)
{
    PrintText(form, out);
}

void PrintShowJson(frmMain& form, std::ostream& out, std::string_view extraMembers)
{
    std::ostringstream json;
    PrintJson(form, json);
    std::string text = json.str();
    const size_t brace = text.rfind('}');
    if (brace != std::string::npos)
        text.insert(brace, extraMembers);
    out << text;
}

void WriteShowJsonString(std::ostream& out, std::string_view text)
{
    WriteJsonString(out, text);
}

} // namespace lunavex::cli
