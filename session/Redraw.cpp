#include "session/Redraw.h"

#include "astro/MoonGateway.h"
#include "calendars/ArcCal.h"
#include "calendars/DVGCal.h"
#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "calendars/StrProc.h"
#include "calendars/VkLltCal.h"
#include "platform/shell/Clock.h"
#include "platform/base/FloorDiv.h"
#include "platform/shell/NumberSettings.h"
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
    return static_cast<int32_t>(std::floor(cjd));
}

DateLineTexts ArcLine(int32_t dayNumber)
{
    EuroDate date{};
    date.jdn = dayNumber;
    date.calendar = kLetterArchetypes;
    JdnToArcDate(date);
    return {ArcDateText(date, 1), ArcDateText(date, 2), ArcDateText(date, 4)};
}

DateLineTexts VkLine(int32_t dayNumber)
{
    VkDate date{};
    date.jdn = dayNumber;
    JdnToVkDate(date);
    return {VkDateText(date, 1), VkDateText(date, 2), VkDateText(date, 4)};
}

DateLineTexts LltLine(int32_t dayNumber)
{
    LltDate date{};
    date.jdn = dayNumber;
    JdnToLltDate(date);
    return {LltDateText(date, 1), LltDateText(date, 2), LltDateText(date, 3)};
}

DateLineTexts DvgLine(int32_t dayNumber)
{
    DvgDate date;
    date.jdn = dayNumber;
    JdnToDvgDate(date);
    return {DvgDateText(date, 1, true), DvgDateText(date, 2, true), DvgDateText(date, 3, true)};
}

DateLineTexts QlwLine(int32_t qlwDayNumber)
{
    QlwDate date;
    date.jdn = qlwDayNumber;
    if (JdnToQlwDate(date) == 0)
        return {};   // a day outside the years the calendar computes
    const std::string shortText = QlwDateText(date, 1);
    return {shortText, shortText + " (" + QlwDateText(date, 2) + ")", QlwDateText(date, 4)};
}

} // namespace

std::string ComputeDateLines(Session& s, std::string_view thousandsSeparator, std::string_view decimalSeparator)
{
    auto& lines = s.shown.lines;
    // The Julian date lines: the instant and the chronological date c.
    const double c = AjdToCjd(s, s.dblCurrentAJDate);
    const std::string ajdText = FormatJulianDateNumber(s.dblCurrentAJDate, thousandsSeparator, decimalSeparator) + " AJD";
    const std::string cjdText = FormatJulianDateNumber(c, thousandsSeparator, decimalSeparator) + " CJD";
    lines[CalAJD] = {ajdText, ajdText, ""};
    lines[CalCJD] = {cjdText, cjdText, ""};

    // Every calendar's texts from the civil day number d; the lunar week
    // day begins at 06:00.
    const int32_t d = DayNumberOf(c);
    lines[CalCE] = CivilDateLineTexts(d, kLetterGregorian);
    lines[CalJC] = CivilDateLineTexts(d, kLetterJulian);
    lines[CalARC] = ArcLine(d);
    lines[CalVK] = VkLine(d);
    lines[CalLLT] = LltLine(d);
    lines[CalDVG] = DvgLine(d);
    lines[CalQLW] = QlwLine(DayNumberOf(c - 0.25));

    if (s.EntryCalendarIndex < 0 || s.EntryCalendarIndex >= CalendarCountValue)
        return "";
    return lines[static_cast<size_t>(s.EntryCalendarIndex)].shortText;
}

std::string EntryWithCurrentTime(const Session& s, std::string_view entry)
{
    if (entry.size() <= 2)
        return std::string(entry);
    const double t = TimeLineDayFraction(AjdToCjd(s, s.dblCurrentAJDate), s.EntryCalendarIndex == CalQLW);
    return EntryWithTime(entry, TimeOfDayText(t));
}

std::string EntryTextOfDateLine(const Session& s, int16_t calendarIndex)
{
    if (calendarIndex < 0 || calendarIndex >= CalendarCountValue)
        return s.EntryText;
    const std::string& value = s.shown.lines[static_cast<size_t>(calendarIndex)].longText;
    if (calendarIndex == CalCJD || calendarIndex == CalAJD)
        return value;
    return EntryWithCurrentTime(s, ShortFormOfLineText(value));
}

std::string TimeLineText(const Session& s, const shell::Clock& clock)
{
    const int16_t z = TimeZoneMinutes(s);
    const bool q = s.EntryCalendarIndex == CalQLW;
    std::string text;
    if (s.ClockRunning) {
        // The clock's UTC minute read in the chosen zone (NowModeTimeText
        // takes that reading back to Greenwich when Greenwich is shown).
        const int64_t minutes = floorDiv<int64_t>(clock.utcSeconds(), 60) + z;
        const auto minuteOfDay = static_cast<int32_t>(floorMod<int64_t>(minutes, 1440));
        text = NowModeTimeText(minuteOfDay / 60, minuteOfDay % 60, z, s.Greenwich, q);
    } else {
        text = TimeOfDayText(TimeLineDayFraction(AjdToCjd(s, s.dblCurrentAJDate), q));
    }
    text += TimeScaleSuffix(z, s.Greenwich, q);
    return text;
}

std::string DeltaTText(double deltaTMinutes)
{
    if (std::isnan(deltaTMinutes))
        return "";
    if (deltaTMinutes > 1440)
        return "More than 24 hours";
    // Rounded to the nearest whole minute, halves to even; -1440..1440
    // after the clamp of implausibly negative values.
    const double rounded = std::nearbyint(std::max(deltaTMinutes, -1440.0));
    return DurationText(static_cast<int32_t>(rounded), true);
}

void RedrawTimeLine(Session& s, const SessionServices& services)
{
    s.shown.timeLine = TimeLineText(s, *services.clock);
    services.view->ShowTimeLine(s.shown.timeLine);
}

std::string RedrawDates(Session& s, const SessionServices& services)
{
    shell::NumberSeparators separators = services.numbers->separators();
    if (separators.decimal.empty())
        separators.decimal.push_back('.');
    std::string result = ComputeDateLines(s, separators.thousands, separators.decimal);
    services.view->ShowDates(s);
    return result;
}

std::string RedrawInstant(Session& s, const SessionServices& services, bool copyToEntry)
{
    SessionView& view = *services.view;
    RedrawTimeLine(s, services);

    const std::string result = RedrawDates(s, services);

    if (copyToEntry) {
        s.EntryText = EntryTextOfDateLine(s, s.EntryCalendarIndex);
        view.ShowEntry(s);
    }

    const MoonTexts moon = view.ShowMoonData(s);
    s.shown.phaseOfMoon = moon.phaseOfMoon;
    s.shown.ageOfMoon = moon.ageOfMoon;

    s.shown.deltaT = DeltaTText(DeltaTForDate(s.dblCurrentAJDate));
    view.ShowDeltaT(s.shown.deltaT);
    return result;
}

std::string ShowNewInstant(Session& s, const SessionServices& services, const InstantChange& change)
{
    const std::string result = RedrawInstant(s, services, change.copyToEntry);
    if (!change.addHistory)
        return "";
    const std::string history = AddHistoryEntry(s, services, result, change.eclipseType);
    if (!change.logOnlyNewEntry || !history.empty())
        AddLogEntry(s, services, history, change.heading, change.eclipseText);
    return history;
}

} // namespace lunavex
