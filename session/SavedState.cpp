#include "session/SavedState.h"

#include "platform/base/RegularFile.h"
#include "platform/shell/AtomicFile.h"
#include "platform/shell/Clock.h"
#include "platform/shell/Folders.h"
#include "platform/ui/Services.h"
#include "session/Redraw.h"
#include "session/TimeOps.h"

#include <charconv>
#include <filesystem>
#include <cmath>
#include <iterator>
#include <system_error>
#include <vector>

namespace lunavex {

namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr std::string_view Greeting = "Looking for something?";

// The log preference boxes in file order (items 16..26), as calendar
// indexes (each calendar's savedLogBox in the table); -1 and -2 stand for the
// two Moon boxes, at positions 8 and 9.
constexpr size_t LogBoxCount = 11;
std::array<int16_t, LogBoxCount> LogBoxOrderOf()
{
    std::array<int16_t, LogBoxCount> order{};
    order[8] = -1;
    order[9] = -2;
    for (int16_t i = 0; i < CalendarCountValue; ++i)
        order[static_cast<size_t>(CalendarRowOf(i).savedLogBox)] = i;
    return order;
}

std::string NumberText(double value)
{
    // Up to 15 significant digits, "." decimals, whatever the C locale.
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, r.ptr);
}

// Splits the file into its first `count` items: a quoted item runs to its
// closing quote (line breaks included) and must end its line; any other
// item runs to the end of its line. Lines end in CR LF or LF. False when
// the file holds fewer items, a NUL byte or an item longer than the limit.
bool SplitItems(std::string_view bytes, int count, std::vector<std::string_view>& items, std::vector<bool>& quoted)
{
    if (bytes.find('\0') != std::string_view::npos)
        return false;
    size_t at = 0;
    auto endOfLine = [&](size_t i) {   // i at the line's end: skip CR LF or LF; false otherwise
        if (i == bytes.size())
            return at = i, true;
        if (bytes[i] == '\n')
            return at = i + 1, true;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            return at = i + 2, true;
        return false;
    };
    for (int n = 0; n < count; ++n) {
        if (at >= bytes.size())
            return false;
        if (bytes[at] == '"') {
            const size_t close = bytes.find('"', at + 1);
            if (close == std::string_view::npos || close - at - 1 > SavedStateItemMaxBytes)
                return false;
            items.push_back(bytes.substr(at + 1, close - at - 1));
            quoted.push_back(true);
            if (!endOfLine(close + 1))
                return false;
        } else {
            size_t end = bytes.find('\n', at);
            if (end == std::string_view::npos)
                end = bytes.size();
            size_t textEnd = end;
            if (textEnd > at && bytes[textEnd - 1] == '\r')
                --textEnd;
            if (textEnd - at > SavedStateItemMaxBytes)
                return false;
            items.push_back(bytes.substr(at, textEnd - at));
            quoted.push_back(false);
            at = end == bytes.size() ? end : end + 1;
        }
    }
    return true;
}

// A whole decimal integer in [low, high], blanks around it, nothing else.
bool ReadInteger(std::string_view text, int low, int high, int16_t& out)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    int value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty() || value < low || value > high)
        return false;
    out = static_cast<int16_t>(value);
    return true;
}

// The leading-number rule of the items read as texts (11, 12, 16..26): the
// number at the start of the text after any blanks (an optional sign,
// digits, an optional fraction); 0 when the text begins with none. What
// follows the number is not read ("1 ", "0abc"). The value must then be a
// whole number in [low, high].
bool ReadLeadingNumber(std::string_view text, int low, int high, int16_t& out)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    double value = 0.0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 12; ++i, ++digits)
        value = value * 10 + (text[i] - '0');
    if (digits == 12 && i < text.size() && text[i] >= '0' && text[i] <= '9')
        return false;   // far beyond any range here
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
            value += (text[i] - '0') * scale;
    }
    if (negative)
        value = -value;
    if (value != std::floor(value) || value < low || value > high)
        return false;
    out = static_cast<int16_t>(value);
    return true;
}

bool ReadOption(std::string_view text, bool& selected)
{
    int16_t value = 0;
    if (!ReadInteger(text, -1, 0, value))
        return false;
    selected = value != 0;
    return true;
}

} // namespace

SavedState CaptureState(const Session& s)
{
    SavedState state;
    state.ajd = s.instant.jd;
    state.entryCalendar = s.EntryCalendarIndex;
    state.forward = !s.MoveBack;
    state.plus = !s.Minus;
    state.next = !s.SearchPrevious;
    state.greenwich = s.Greenwich;
    state.moveStep = s.MoveStepIndex;
    // The item holds rows 0..15 (to "Coincidence of 1sts of month"), as it
    // always has; the rows after them are saved as their kind.
    state.target = ListRowOfTarget(s.Target ? TargetChoice(TargetKeptInState(*s.Target)) : s.Target);
    state.timeZone = s.TimeZoneIndex;
    state.refreshPeriod = s.RefreshPeriodIndex;
    state.repeatedly = s.Repeatedly ? 1 : 0;
    state.logResults = s.blnLogResults ? 1 : 0;
    state.eclipseReport = s.shown.eclipseReport;
    state.greeting = std::string(Greeting);
    const LogPreferences& prefs = s.log.preferences;
    state.logFormat0 = prefs.format == 0;
    const std::array<int16_t, LogBoxCount> order = LogBoxOrderOf();
    for (size_t i = 0; i < order.size(); ++i) {
        const int16_t box = order[i];
        const bool ticked = box == -1 ? prefs.phaseAndIllumination
                          : box == -2 ? prefs.lunationAndAge
                                      : prefs.calendars[static_cast<size_t>(box)];
        state.logBoxes[i] = ticked ? 1 : 0;
    }
    state.monthCalendar = s.MonthCalendarIndex;
    return state;
}

std::string FormatSavedState(const SavedState& state)
{
    auto option = [](bool selected) { return selected ? "-1" : "0"; };
    std::string out;
    auto line = [&out](std::string_view text) { out.append(text).append(CrLf); };
    auto quoted = [&out](std::string_view text) { out.append("\"").append(text).append("\"").append(CrLf); };
    line(NumberText(state.ajd));
    line(std::to_string(state.entryCalendar));
    line(option(state.forward));
    line(option(state.plus));
    line(option(state.next));
    line(option(state.greenwich));
    line(std::to_string(state.moveStep));
    line(std::to_string(state.target));
    line(std::to_string(state.timeZone));
    line(std::to_string(state.refreshPeriod));
    line(std::to_string(state.repeatedly));
    line(std::to_string(state.logResults));
    quoted(state.eclipseReport);
    quoted(state.greeting);
    line(option(state.logFormat0));
    for (int16_t box : state.logBoxes)
        line(std::to_string(box));
    line(std::to_string(state.monthCalendar));
    return out;
}

bool ParseSavedState(std::string_view bytes, SavedState& out)
{
    std::vector<std::string_view> items;
    std::vector<bool> quoted;
    if (!SplitItems(bytes, SavedStateItemCount, items, quoted))
        return false;
    // Numbers stand unquoted; the two text items (13 and 14) may stand
    // either way (unquoted, a text runs to the end of its line).
    for (int i = 0; i < SavedStateItemCount; ++i) {
        const bool textItem = i == 12 || i == 13;   // items 13 and 14
        if (quoted[static_cast<size_t>(i)] && !textItem)
            return false;
    }
    SavedState s;
    const std::string_view ajd = items[0];
    const auto r = std::from_chars(ajd.data(), ajd.data() + ajd.size(), s.ajd);
    if (r.ec != std::errc() || r.ptr != ajd.data() + ajd.size() || ajd.empty() || !std::isfinite(s.ajd) ||
        s.ajd < EarliestAjdValue || s.ajd > LatestAjdValue)
        return false;
    int16_t greenwich = 0;
    if (!ReadInteger(items[1], 0, CalendarCountValue - 1, s.entryCalendar) || !ReadOption(items[2], s.forward) ||
        !ReadOption(items[3], s.plus) || !ReadOption(items[4], s.next) || !ReadInteger(items[5], -1, 0, greenwich) ||
        !ReadInteger(items[6], 0, 19, s.moveStep) || !ReadInteger(items[7], 0, ListRowOfTarget(SearchTarget::Coincidence), s.target) ||
        !ReadInteger(items[8], 0, TimeZoneCount - 1, s.timeZone) || !ReadInteger(items[9], 0, 4, s.refreshPeriod) ||
        !ReadLeadingNumber(items[11], 0, 1, s.logResults) || !ReadOption(items[14], s.logFormat0))
        return false;
    // Item 11 is read as text and not used (the box starts off); kept as
    // its number when it has one, for a file written back unchanged.
    if (!ReadLeadingNumber(items[10], 0, 1, s.repeatedly))
        s.repeatedly = 0;
    s.greenwich = greenwich == -1;
    if (TargetOfListRow(s.target) == SearchTarget::SameSaros)
        s.target = ListRowOfTarget(SearchTarget::Eclipse);   // no eclipse is shown at start-up
    // The report is written between quotes and holds none: an unquoted one
    // that does is no report of ours. Item 14 is read and not used.
    if (!quoted[12] && items[12].find('"') != std::string_view::npos)
        return false;
    s.eclipseReport = std::string(items[12]);
    s.greeting = std::string(Greeting);
    for (size_t i = 0; i < s.logBoxes.size(); ++i) {
        if (!ReadLeadingNumber(items[15 + i], 0, 1, s.logBoxes[i]))
            return false;
    }
    if (!ReadInteger(items[26], 0, 4, s.monthCalendar))
        return false;
    out = std::move(s);
    return true;
}

namespace {

constexpr std::string_view NoDataFolder = "there is no folder for the program's data (set XDG_CONFIG_HOME or HOME)";

// Why folder cannot be made: the first part of its path that is there but
// is no folder, else the system's reason.
std::string FolderProblem(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path at;
    for (const fs::path& part : fs::path(folder)) {
        at /= part;
        const fs::file_status st = fs::status(at, ec);
        if (ec || !fs::exists(st))
            break;
        if (!fs::is_directory(st))
            return "the folder for the program's data cannot be made: " + at.string() + " is a file, not a folder";
    }
    fs::create_directories(folder, ec);
    return "the folder for the program's data cannot be made: " + folder +
           (ec ? " (" + ec.message() + ")" : std::string());
}

} // namespace

std::string UserDataFilePath(std::string* problem)
{
    std::string base = shell::SpecialFolderPath(shell::kAppDataFolder);
    if (base.empty())
        base = shell::FirstFixedDrive();
    if (base.empty()) {
        if (problem)
            *problem = std::string(NoDataFolder);
        return "";
    }
    const std::string folder = base + "/" + std::string(StateFolderName);
    if (!shell::CreateDirectories(folder)) {
        if (problem)
            *problem = FolderProblem(folder);
        return "";
    }
    return folder + "/" + std::string(StateFileName);
}

namespace {

void ApplySavedState(Session& s, const SavedState& state)
{
    s.instant.jd = state.ajd;
    s.EntryCalendarIndex = state.entryCalendar;
    s.MoveBack = !state.forward;
    s.Minus = !state.plus;
    s.SearchPrevious = !state.next;
    s.Greenwich = state.greenwich;
    s.MoveStepIndex = state.moveStep;
    s.Target = TargetOfListRow(state.target);
    s.TimeZoneIndex = state.timeZone;
    s.AppliedTimeZoneMinutes = TimeZoneMinutes(s);
    s.RefreshPeriodIndex = state.refreshPeriod;
    s.Repeatedly = false;
    s.blnLogResults = state.logResults == 1;
    s.shown.eclipseReport = state.eclipseReport;
    LogPreferences& prefs = s.log.preferences;
    prefs.format = state.logFormat0 ? 0 : 1;
    const std::array<int16_t, LogBoxCount> order = LogBoxOrderOf();
    for (size_t i = 0; i < order.size(); ++i) {
        const bool ticked = state.logBoxes[i] == 1;
        const int16_t box = order[i];
        if (box == -1)
            prefs.phaseAndIllumination = ticked;
        else if (box == -2)
            prefs.lunationAndAge = ticked;
        else
            prefs.calendars[static_cast<size_t>(box)] = ticked;
    }
    s.MonthCalendarIndex = state.monthCalendar;
}

} // namespace

bool RestoreSavedState(Session& s, const SessionServices& services, const std::string& path)
{
    if (path.empty())
        return false;
    // Only a regular file, opened without blocking: a FIFO or a device at
    // the path is a file that cannot be read, not a reason to wait. The
    // file is a few hundred bytes; anything much larger is not ours.
    std::string bytes, error;
    if (!base::ReadRegularFile(path, 64 * 1024, bytes, error))
        return false;
    SavedState state;
    if (!ParseSavedState(bytes, state))
        return false;

    {
        const FlagScope restoring(s.RestoringState);
        ApplySavedState(s, state);
        services.view->ShowChoices(s);
        services.view->ShowEclipseReport(s.shown.eclipseReport);
        StopNowMode(s, services);
        if (services.timer)
            services.timer->StopClock();
    }

    InstantChange change;
    change.heading = "Restore saved state on startup";
    ShowNewInstant(s, services, change);
    services.view->DisableSaveState();   // the window shows exactly the saved state
    services.view->OperationDone();
    return true;
}

bool SaveState(Session& s, const SessionServices& services, const std::string& path, const std::string& pathProblem)
{
    std::string error;
    const bool saved = !path.empty() && shell::WriteFileAtomically(path, FormatSavedState(CaptureState(s)), error);
    if (path.empty())
        error = pathProblem.empty() ? std::string(NoDataFolder) : pathProblem;
    if (saved) {
        services.view->DisableSaveState();
    } else {
        if (services.dialogs)
            services.dialogs->msgBox("Error when attempting to save the state: " + error, "Save state",
                                     ui::MsgBoxButtons::OK, ui::MsgBoxIcon::Exclamation);
        services.view->EnableSaveState();
    }
    services.view->OperationDone();
    return saved;
}

int16_t NearestTimeZoneIndex(int offsetMinutes)
{
    // Half hours from Greenwich, rounded to the nearest, within -12..+12 hours.
    const double halfHours = std::round(offsetMinutes / 30.0);
    const int k = static_cast<int>(halfHours) + TimeZoneGmtIndex;
    return static_cast<int16_t>(k < 0 ? 0 : k >= TimeZoneCount ? TimeZoneCount - 1 : k);
}

void ResetState(Session& s, const SessionServices& services)
{
    s.EntryCalendarIndex = DefaultEntryCalendar;
    s.Greenwich = false;
    s.SearchPrevious = false;
    s.Minus = false;
    s.MoveBack = false;
    s.Repeatedly = false;
    s.blnLogResults = false;
    s.MoveStepIndex = MoveStepDefaultIndex;
    s.RefreshPeriodIndex = RefreshPeriodDefaultIndex;
    s.Target = DefaultSearchTarget;
    // The zone stays as it is: "Now" below takes the instant from the
    // clock's UTC reading, whatever zone is chosen.
    services.view->ShowChoices(s);
    const bool resetLog = services.dialogs && services.dialogs->msgBox("Reset log preferences also?", "Reset",
                                                                       ui::MsgBoxButtons::YesNo,
                                                                       ui::MsgBoxIcon::None) == ui::MsgBoxAnswer::Yes;
    if (resetLog) {
        LogPreferences& prefs = s.log.preferences;
        const LogPreferences before = prefs;
        prefs = LogPreferences{};
        for (int16_t i = 0; i < CalendarCountValue; ++i) {
            if (CalendarRowOf(i).logBoxKeptOnReset)   // the lunar week box keeps its value
                prefs.calendars[static_cast<size_t>(i)] = before.calendars[static_cast<size_t>(i)];
        }
        services.view->ShowChoices(s);
    }
    Now(s, services);
}

} // namespace lunavex
