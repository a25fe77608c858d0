// lunavex-cli show: a fresh session shown at one instant in the main window
// without a screen; prints its display panel.
//
//   lunavex-cli show [--ajd X] [--zone TEXT] [--greenwich] [--json] [--moon-picture FILE.png]
//
// --moon-picture writes the 90 x 90 pixels of the Moon picture box as a PNG.
// Without --ajd the instant is the computer clock's ("Now"). --zone takes a
// time-zone entry with or without blanks (GMT+05:30, "GMT - 10:00", GMT);
// the default is GMT, and the time scale is Local unless --greenwich.
#include "Command.h"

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

std::optional<double> ParseNumber(const std::string& text)
{
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || first == last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Parses the arguments; on a problem writes one line to err and returns false.
bool ParseShowArguments(const std::vector<std::string>& args, ShowOptions& options, std::ostream& err)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            options.json = true;
        } else if (a == "--greenwich") {
            options.greenwich = true;
        } else if (a == "--moon-picture") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                err << "lunavex-cli show: --moon-picture needs a file name\n";
                return false;
            }
            options.moonPicture = args[++i];
        } else if (a == "--ajd" || a == "--zone") {
            if (i + 1 >= args.size()) {
                err << "lunavex-cli show: " << a << " needs a value\n";
                return false;
            }
            const std::string& value = args[++i];
            if (a == "--ajd") {
                options.ajd = ParseNumber(value);
                if (!options.ajd) {
                    err << "lunavex-cli show: --ajd takes a number (astronomical Julian date), not '" << value << "'\n";
                    return false;
                }
            } else {
                options.zoneIndex = ZoneIndexOf(value);
                if (options.zoneIndex < 0) {
                    err << "lunavex-cli show: unknown time zone '" << value
                        << "' (GMT, or GMT+hh:mm / GMT-hh:mm in half hours up to 12:00)\n";
                    return false;
                }
            }
        } else {
            err << "lunavex-cli show: unknown argument '" << a << "'\n";
            return false;
        }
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
    if (!ParseShowArguments(args, options, err))
        return kExitUsage;
    if (options.ajd && *options.ajd < EarliestAjdValue) {
        err << EarlierThanRangeMessage << '\n';
        return kExitFailure;
    }
    if (options.ajd && *options.ajd > LatestAjdValue) {
        err << LaterThanRangeMessage << '\n';
        return kExitFailure;
    }

    std::setlocale(LC_NUMERIC, "");   // the user's separators for the Julian date lines
    ui::Application app;
    StderrDialogs dialogs("show");     // message boxes: one line each on stderr, after the output
    app.setDialogs(&dialogs);
    shell::SystemClock clock;
    shell::SystemNumberSettings numbers;
    shell::SpawnLauncher launcher;     // no web label is ever clicked here
    Session session;
    frmMain form(app, session, MainServices{&clock, &numbers, &launcher, shell::ProgramFolder()});
    form.load();   // start-up: no saved state is read, so it runs "Now"

    const SessionServices& services = form.services();
    ChangeTimeZone(session, services, static_cast<int16_t>(options.zoneIndex));
    if (options.greenwich)
        ChangeTimeScale(session, services, true);
    if (options.ajd)
        ShowInstant(session, services, *options.ajd);
    else
        Now(session, services);   // the clock read in the chosen zone

    if (options.json)
        PrintJson(form, out);
    else
        PrintText(form, out);
    dialogs.report(err);
    if (!options.moonPicture.empty()) {
        std::string error;
        if (!WritePictureBoxPng(form.picMoon, options.moonPicture, &error)) {
            err << "lunavex-cli show: " << error << '\n';
            return kExitFailure;
        }
    }
    return kExitOk;
}

} // namespace

LUNAVEX_CLI_COMMAND("show", "show [--ajd X] [--zone TEXT] [--greenwich] [--json] [--moon-picture FILE.png]", RunShow);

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
