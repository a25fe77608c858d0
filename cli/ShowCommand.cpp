// lunavex-cli show: a fresh session shown at one instant; prints its
// display state as the window's display panel shows it.
//
//   lunavex-cli show [--ajd X] [--zone TEXT] [--greenwich] [--json] [--moon-picture FILE.png] [--size N]
//
// --moon-picture writes the 90 x 90 pixels of the Moon picture as a PNG;
// with --size N the Moon drawn at N x N pixels (astro/MoonDrawing.h).
// Without --ajd the instant is the computer clock's ("Now"). --zone takes a
// time-zone entry with or without blanks (GMT+05:30, "GMT - 10:00", GMT);
// the default is GMT, and the time scale is Local unless --greenwich.
#include "CliSession.h"
#include "Command.h"
#include "CommandLine.h"
#include "CommandOutput.h"
#include "Json.h"
#include "ShowOutput.h"
#include "StderrDialogs.h"
#include "ZoneOption.h"

#include "astro/MoonData.h"
#include "platform/shell/Folders.h"
#include "platform/ui/Colour.h"
#include "session/DisplayState.h"
#include "session/MainLists.h"
#include "session/MoonLook.h"
#include "session/SessionState.h"
#include "session/TimeOps.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>

namespace lunavex::cli {

namespace {

struct ShowOptions {
    std::optional<double> ajd;
    int16_t zoneIndex = TimeZoneGmtIndex;
    bool greenwich = false;
    bool json = false;
    std::string moonPicture;   // empty: no picture file
    std::optional<int> drawnSize;   // --size: the Moon drawn at this size instead of the 90 x 90 picture
};

constexpr OptionSpec kShowOptions[] = {
    {"--ajd", OptionKind::Value},   {"--zone", OptionKind::Value},
    {"--greenwich", OptionKind::Flag}, {"--json", OptionKind::Flag},
    {"--moon-picture", OptionKind::FileName}, {"--size", OptionKind::Value},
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
    "  --size N               with --moon-picture: the Moon drawn at N x N pixels\n"
    "                         (16 to 2048) instead of the 90 x 90 picture\n"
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
    if (const std::string* size = line.value("--size")) {
        if (options.moonPicture.empty())
            return line.mistake("--size needs --moon-picture");
        const std::optional<int64_t> n =
            line.whole("--size", *size,
                       WholeRange{kMoonDrawingMinSize, kMoonDrawingMaxSize, "a whole number of pixels from 16 to 2048",
                                  "--size {} is too small for a Moon picture (at least 16 pixels)",
                                  "--size {} is too large for a Moon picture (at most 2048 pixels)"});
        if (!n)
            return false;
        options.drawnSize = static_cast<int>(*n);
    }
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

void PrintLine(std::ostream& out, std::string_view heading, const std::string& value)
{
    out << heading << '\t' << value << '\n';
}

void PrintText(const Session& session, std::ostream& out)
{
    const DisplayState& shown = session.shown;
    for (size_t i = 0; i < CalendarTable.size(); ++i)
        PrintLine(out, CalendarTable[i].heading, shown.lines[i].longText);
    PrintLine(out, TimeHeading, shown.timeLine);
    PrintLine(out, DeltaTHeading, shown.deltaT);
    PrintLine(out, PhaseOfMoonHeading, shown.phaseOfMoon);
    PrintLine(out, AgeOfMoonHeading, shown.ageOfMoon);
}

void PrintJson(const Session& session, std::ostream& out)
{
    const DisplayState& shown = session.shown;
    out << "{\"ajd\": " << ShortestNumber(session.instant.jd) << ", \"entryCalendar\": ";
    const int16_t entry = session.EntryCalendarIndex;
    WriteJsonString(out, IsCalendarIndex(entry) ? CalendarRowOf(entry).tag : "");
    out << ", \"lines\": [";
    for (size_t i = 0; i < CalendarTable.size(); ++i) {
        const DateLineTexts& texts = shown.lines[i];
        out << (i == 0 ? "" : ", ") << "{\"tag\": ";
        WriteJsonString(out, CalendarTable[i].tag);
        out << ", \"heading\": ";
        WriteJsonString(out, CalendarTable[i].heading);
        out << ", \"value\": ";
        WriteJsonString(out, texts.longText);
        out << ", \"short\": ";
        WriteJsonString(out, texts.shortText);
        out << ", \"tooltip\": ";
        WriteJsonString(out, texts.tooltip);
        out << '}';
    }
    out << "], \"time\": ";
    WriteJsonString(out, shown.timeLine);
    out << ", \"deltaT\": ";
    WriteJsonString(out, shown.deltaT);
    out << ", \"phase\": ";
    WriteJsonString(out, shown.phaseOfMoon);
    out << ", \"age\": ";
    WriteJsonString(out, shown.ageOfMoon);
    out << "}\n";
}

// The Moon picture of the display state, as the window draws it on its navy
// background: all background when the picture file cannot be read or the
// phase is unknown.
ui::Picture MoonPictureOf(const Session& session)
{
    const MoonState& moon = session.shown.moon;
    MoonCanvas canvas;
    const std::string folder = shell::DataFolderOf(shell::ProgramFolder(), LUNAVEX_INSTALLED_DATA, "fullmoon.bmp");
    const std::string pictures = folder.empty() ? std::string() : folder + "/";
    if (!moon.phaseKnown() || !RenderMoonPicture(canvas, pictures, moon.illuminatedFraction, moon.waxing, ui::kNavy,
                                                 MoonPictureMax, MoonPictureMax)) {
        canvas.width = canvas.height = MoonPictureMax + 1;
        canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height, ui::kNavy);
    }
    return canvas;
}

// The Moon of the display state drawn at size x size pixels on the navy
// background, as the window draws it: all background when the phase is
// unknown. (A fresh session shows no eclipse report, so no shadow.)
ui::Picture DrawnMoonOf(const Session& session, int size)
{
    RgbaImage image;
    const std::optional<MoonLook> look = ShownMoonLook(session.shown);
    if (!look || DrawMoon(*look, size, ui::kNavy, image) != MoonDrawingStatus::Drawn) {
        ui::Picture blank;
        blank.width = blank.height = size;
        blank.pixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), ui::kNavy);
        return blank;
    }
    return PictureOfRgba(image);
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
    StderrDialogs& dialogs = cli.dialogs;   // message boxes: a failure
    const SessionServices& services = cli.services;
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
        const ui::Picture picture =
            options.drawnSize ? DrawnMoonOf(session, *options.drawnSize) : MoonPictureOf(session);
        if (!EncodePicturePng(picture, png, &error) || !StageOutputFile(options.moonPicture, png, error))
            return line.refuse(Printable(error), err);
    }
    if (options.json)
        PrintJson(session, out);
    else
        PrintText(session, out);
    return kExitOk;
}

} // namespace

LUNAVEX_CLI_COMMAND_WITH_HELP("show",
                              "show [--ajd X] [--zone TEXT] [--greenwich] [--json] [--moon-picture FILE.png] [--size N]",
                              RunShow, kShowHelp);

} // namespace lunavex::cli

// ---- shared with the commands that end by showing an instant: convert,
// search (ShowOutput.h) ----

namespace lunavex::cli {

void PrintShowText(const Session& session, std::ostream& out)
{
    PrintText(session, out);
}

void PrintShowJson(const Session& session, std::ostream& out, std::string_view extraMembers)
{
    std::ostringstream json;
    PrintJson(session, json);
    std::string text = json.str();
    const size_t brace = text.rfind('}');
    if (brace != std::string::npos)
        text.insert(brace, extraMembers);
    out << text;
}

} // namespace lunavex::cli
