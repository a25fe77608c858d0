/*
 * Turns the session's instant into the display panel's texts and draws them through the view.
 * ComputeDisplayState builds the whole DisplayState without drawing anything, and RedrawInstant
 * stores it in s.shown before drawing in a fixed order. RedrawDates, RedrawSky and RedrawTimeLine
 * each recompute and draw only their own part of s.shown. EntryTextOfDateLine reads s.shown.lines,
 * so the date lines must be computed before it is called. ShowNewInstant adds the history and log
 * entries after a full redraw.
 */
#include "session/Redraw.h"

#include "astro/MoonGateway.h"
#include "calendars/CalendarTable.h"
#include "calendars/DatePr2.h"
#include "calendars/StrProc.h"
#include "platform/shell/Clock.h"
#include "platform/base/FloorDiv.h"
#include "platform/shell/NumberSettings.h"
#include "platform/ui/Services.h"
#include "session/History.h"
#include "session/LogEntry.h"
#include "session/TimeScale.h"

#include <algorithm>
#include <cmath>

namespace lunavex {

namespace {

// Day number of a chronological Julian date; the supported instants keep it
// well inside int32 (about 552283..3912516).
int32_t DayNumberOf(double cjd)
{
    // floor rather than a cast keeps a fraction with the day it began: 2451544.9 gives 2451544.
    return static_cast<int32_t>(std::floor(cjd));
}

} // namespace

std::array<DateLineTexts, 9> DateLinesOf(const Session& s, std::string_view thousandsSeparator,
                                         std::string_view decimalSeparator)
{
    // Indexed by calendar index, so EntryDateText and EntryTextOfDateLine can look a line up
    // directly.
    std::array<DateLineTexts, 9> lines;
    // The Julian date lines: the instant and the chronological date c.
    const double c = AjdToCjd(s, s.instant.jd);
    const std::string ajdText = FormatJulianDateNumber(s.instant.jd, thousandsSeparator, decimalSeparator) + " AJD";
    const std::string cjdText = FormatJulianDateNumber(c, thousandsSeparator, decimalSeparator) + " CJD";
    // Every calendar's texts from its day number: the civil day of c, or
    // the day that began at 06:00 for the lunar week calendar.
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        const CalendarRow& row = CalendarRowOf(i);
        DateLineTexts& line = lines[static_cast<size_t>(i)];
        switch (row.julianNumber) {
        case JulianNumber::Astronomical: line = {ajdText, ajdText, ""}; break;
        case JulianNumber::Chronological: line = {cjdText, cjdText, ""}; break;
        // Subtracting the row's day start moves the day boundary later; with a start at 06:00
        // (0.25 day), CJD 2451545.2 becomes 2451544.95, which is still day 2451544.
        case JulianNumber::None: line = row.texts(DayNumberOf(c - row.dayStartDays)); break;
        }
    }

    return lines;
}

namespace {

// The entry calendar's short date text of lines ("" when the entry
// calendar is not 0..8).
std::string EntryDateText(const Session& s, const std::array<DateLineTexts, 9>& lines)
{
    // Guards the array index.
    if (!IsCalendarIndex(s.EntryCalendarIndex))
        return "";
    return lines[static_cast<size_t>(s.EntryCalendarIndex)].shortText;
}

} // namespace

std::string ComputeDateLines(Session& s, std::string_view thousandsSeparator, std::string_view decimalSeparator)
{
    // Stored so that EntryTextOfDateLine can later read the same lines.
    s.shown.lines = DateLinesOf(s, thousandsSeparator, decimalSeparator);
    return EntryDateText(s, s.shown.lines);
}

std::string EntryWithCurrentTime(const Session& s, std::string_view entry)
{
    // Texts of two or fewer characters are returned unchanged.
    if (entry.size() <= 2)
        return std::string(entry);
    // The time of day is taken from the CJD, counted from 06:00 when the entry calendar's day
    // begins at six.
    const double t = TimeLineDayFraction(AjdToCjd(s, s.instant.jd), DayBeginsAtSix(s.EntryCalendarIndex));
    return EntryWithTime(entry, TimeOfDayText(t));
}

std::string EntryTextOfDateLine(const Session& s, int16_t calendarIndex)
{
    if (!IsCalendarIndex(calendarIndex))
        return s.EntryText;
    // Reads the stored lines, so they must be current; RedrawInstant recomputes them before it
    // copies the entry.
    const std::string& value = s.shown.lines[static_cast<size_t>(calendarIndex)].longText;
    if (IsJulianNumberCalendar(calendarIndex))
        return value;
    return EntryWithCurrentTime(s, ShortFormOfLineText(value));
}

std::string TimeLineText(const Session& s, const shell::Clock& clock)
{
    // The clock is read only in the now mode; otherwise the 0 passed is never used.
    return TimeLineText(s, s.ClockRunning ? clock.utcSeconds() : 0);
}

std::string TimeLineText(const Session& s, int64_t clockUtcSeconds)
{
    const int16_t z = TimeZoneMinutes(s);
    const bool q = DayBeginsAtSix(s.EntryCalendarIndex);
    std::string text;
    if (s.ClockRunning) {
        // The clock's UTC minute read in the chosen zone (NowModeTimeText
        // takes that reading back to Greenwich when Greenwich is shown).
        const int64_t minutes = floorDiv<int64_t>(clockUtcSeconds, 60) + z;
        // floorDiv and floorMod keep negative minutes within 0..1439: UTC 0 with z = -300 gives
        // -300, and floorMod gives 1140, which is 19:00.
        const auto minuteOfDay = static_cast<int32_t>(floorMod<int64_t>(minutes, 1440));
        text = NowModeTimeText(minuteOfDay / 60, minuteOfDay % 60, z, s.Greenwich, q);
    } else {
        text = TimeOfDayText(TimeLineDayFraction(AjdToCjd(s, s.instant.jd), q));
    }
    text += TimeScaleSuffix(z, s.Greenwich, q);
    return text;
}

std::string DeltaTText(double deltaTMinutes)
{
    // NaN is tested first because every comparison with NaN is false.
    if (std::isnan(deltaTMinutes))
        return "";
    if (deltaTMinutes > 1440)
        return "More than 24 hours";
    // Rounded to the nearest whole minute, halves to even; -1440..1440
    // after the clamp of implausibly negative values.
    const double rounded = std::nearbyint(std::max(deltaTMinutes, -1440.0));
    return DurationText(static_cast<int32_t>(rounded), true);
}

DisplayContext DisplayContextOf(const Session& s, const SessionServices& services)
{
    DisplayContext ctx;
    shell::NumberSeparators separators = services.numbers->separators();
    ctx.thousandsSeparator = separators.thousands;
    // An empty decimal separator leaves the context's default in place.
    if (!separators.decimal.empty())
        ctx.decimalSeparator = separators.decimal;
    // Outside the now mode, clockUtcSeconds keeps its default, which TimeLineText does not read.
    if (s.ClockRunning)
        ctx.clockUtcSeconds = services.clock->utcSeconds();
    if (services.moon)
        ctx.moon = services.moon;
    return ctx;
}

DisplayState ComputeDisplayState(const Session& s, const DisplayContext& ctx)
{
    DisplayState d;
    d.timeLine = TimeLineText(s, ctx.clockUtcSeconds);
    d.lines = DateLinesOf(s, ctx.thousandsSeparator, ctx.decimalSeparator);
    // ctx.moon is called, so DisplayContextOf must have supplied a usable one.
    d.moon = ctx.moon(s.instant, s.blnExact, ctx.decimalSeparator);
    d.ageOfMoon = d.moon.ageText;
    // A failed GetPhase leaves the phase line as it was.
    d.phaseOfMoon = d.moon.phaseKnown() ? d.moon.phaseText : s.shown.phaseOfMoon;
    d.deltaT = DeltaTText(DeltaTMinutes(s.instant));
    // Copied over because RedrawInstant replaces all of s.shown with this state, and these two
    // fields would otherwise be lost.
    d.eclipseReport = s.shown.eclipseReport;   // set and cleared by the operations
    d.reportEclipse = s.shown.reportEclipse;
    d.sky = ComputeSkyPanel(s, ctx.decimalSeparator);
    return d;
}

void RedrawTimeLine(Session& s, const SessionServices& services)
{
    s.shown.timeLine = TimeLineText(s, *services.clock);
    services.view->ShowTimeLine(s.shown.timeLine);
}

void RedrawSky(Session& s, const SessionServices& services)
{
    // Only the decimal separator is used here.
    s.shown.sky = ComputeSkyPanel(s, DisplayContextOf(s, services).decimalSeparator);
    services.view->ShowSky(s);
}

std::string RedrawDates(Session& s, const SessionServices& services)
{
    const DisplayContext ctx = DisplayContextOf(s, services);
    std::string result = ComputeDateLines(s, ctx.thousandsSeparator, ctx.decimalSeparator);
    services.view->ShowDates(s);
    return result;
}

std::string RedrawInstant(Session& s, const SessionServices& services, bool copyToEntry)
{
    SessionView& view = *services.view;
    // Replaces s.shown as a whole; the eclipse report and the earlier phase line survive only
    // through ComputeDisplayState.
    s.shown = ComputeDisplayState(s, DisplayContextOf(s, services));

    view.ShowTimeLine(s.shown.timeLine);
    view.ShowDates(s);
    if (copyToEntry) {
        // Runs after s.shown is set, because EntryTextOfDateLine reads s.shown.lines.
        s.EntryText = EntryTextOfDateLine(s, s.EntryCalendarIndex);
        view.ShowEntry(s);
    }
    view.ShowMoonData(s);
    // The failure is reported only after the Moon data has been drawn, and only when dialogs
    // exist.
    if (!s.shown.moon.phaseKnown() && services.dialogs)
        services.dialogs->msgBox(GetPhaseFailureText(s.shown.moon.getPhaseStatus), std::string(GetPhaseFailureTitle),
                                 ui::MsgBoxButtons::OK, ui::MsgBoxIcon::Exclamation);
    view.ShowDeltaT(s.shown.deltaT);
    view.ShowSky(s);
    return EntryDateText(s, s.shown.lines);
}

std::string ShowNewInstant(Session& s, const SessionServices& services, const InstantChange& change)
{
    const std::string result = RedrawInstant(s, services, change.copyToEntry);
    // When restoring, the redraw still happens, but no history entry is made and "" is returned.
    if (!change.addHistory)
        return "";
    const std::string history = AddHistoryEntry(s, services, result, change.eclipseType);
    // A log entry is written unless logOnlyNewEntry is set and the history made no new entry.
    if (!change.logOnlyNewEntry || !history.empty())
        AddLogEntry(s, services, history, change.heading, change.eclipseText);
    return history;
}

} // namespace lunavex
