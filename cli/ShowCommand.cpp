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
#include "Json.h"
#include "ShowOutput.h"
#include "StderrDialogs.h"
#include "ZoneOption.h"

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
    int16_t zoneIndex = TimeZoneGmtIndex;
    bool greenwich = false;
    bool json = false;
    std::string moonPicture;   // empty: no picture file
};

constexpr OptionSpec kShowOptions[] = {
    {"--ajd", OptionKind::Value},   {"--zone", OptionKind::Value},
    {"--greenwich", OptionKind::Flag}, {"--json", OptionKind::Flag},
    {"--moon-picture", OptionKind::FileName},
};

constexpr const char* kShowHelp =
    "Shows one instant as the window's display panel shows it, in a fresh session.\n"
    "\n"
    "  --ajd X                the instant, an astronomical Julian date (default: now)\n"
    "  --zone Z               time zone: GMT (default), GMT+05:30, \"gmt - 10:00\", ...\n"
    "  --greenwich            show Greenwich time (default: local time of the zone)\n"
    "  --json                 one JSON object instead of heading<TAB>value lines\n"
    "  --moon-picture FILE    also write the Moon picture (90 x 90 pixels) as a PNG\n"
    "\n"
    "Example: lunavex-cli show --ajd 2451545 --zone GMT+01:00\n"
    "\n"
    "Exit codes: 0 shown; 1 instant outside -3200-01-01 .. 6000-01-01 CE or picture not\n"
    "written; 2 usage mistake.\n";

// Parses the arguments; on a problem sets the error of line and returns false.
bool ParseShowArguments(const std::vector<std::string>& args, ShowOptions& options, CommandLine& line)
{
    if (!line.read(args))
        return false;
    options.json = line.has("--json");
    options.greenwich = line.has("--greenwich");
    if (const std::string* file = line.value("--moon-picture"))
        options.moonPicture = *file;
    if (!ReadZoneOption(line, options.zoneIndex))
        return false;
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
    StderrDialogs& dialogs = cli.dialogs;   // message boxes: one line each on stderr, after the output
    const SessionServices& services = cli.services();
    if (options.ajd)
        ShowInstant(session, services, *options.ajd);
    else
        Now(session, services);   // the clock read in the chosen zone

    // The picture first: an error leaves stdout empty.
    if (!options.moonPicture.empty()) {
        std::string error;
        if (!WritePictureBoxPng(form.picMoon, options.moonPicture, &error))
            return line.refuse(Printable(error), err);
    }
    if (options.json)
        PrintJson(form, out);
    else
        PrintText(form, out);
    dialogs.report(err);
    return kExitOk;
}

} // namespace

LUNAVEX_CLI_COMMAND_WITH_HELP("show", "show [--ajd X] [--zone TEXT] [--greenwich] [--json] [--moon-picture FILE.png]",
                              RunShow, kShowHelp);

} // namespace lunavex::cli

// ---- shared with the commands that end by showing an instant: convert,
// search (ShowOutput.h) ----

namespace lunavex::cli {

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

} // namespace lunavex::cli
