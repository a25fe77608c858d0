#include "session/Redraw.h"

#include "astro/MoonGateway.h"
#include "calendars/CalendarTable.h"
#include "calendars/DatePr2.h"
#include "calendars/StrProc.h"
#include "platform/shell/Clock.h"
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

} // namespace

std::string ComputeDateLines(Session& s, std::string_view thousandsSeparator, std::string_view decimalSeparator)
{
    auto& lines = s.shown.lines;
    // The Julian date lines: the instant and the chronological date c.
    const double c = AjdToCjd(s, s.dblCurrentAJDate);
    const std::string ajdText = FormatJulianDateNumber(s.dblCurrentAJDate, thousandsSeparator, decimalSeparator) + " AJD";
    const std::string cjdText = FormatJulianDateNumber(c, thousandsSeparator, decimalSeparator) + " CJD";
    // Every calendar's texts from its day number: the civil day of c, or
    // the day that began at 06:00 for the lunar week calendar.
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        const CalendarRow& row = CalendarRowOf(i);
        DateLineTexts& line = lines[static_cast<size_t>(i)];
        switch (row.julianNumber) {
        case JulianNumber::Astronomical: line = {ajdText, ajdText, ""}; break;
        case JulianNumber::Chronological: line = {cjdText, cjdText, ""}; break;
        case JulianNumber::None: line = row.texts(DayNumberOf(c - row.dayStartDays)); break;
        }
    }

    if (!IsCalendarIndex(s.EntryCalendarIndex))
        return "";
    return lines[static_cast<size_t>(s.EntryCalendarIndex)].shortText;
}

std::string EntryWithCurrentTime(const Session& s, std::string_view entry)
{
    if (entry.size() <= 2)
        return std::string(entry);
    const double t = TimeLineDayFraction(AjdToCjd(s, s.dblCurrentAJDate), DayBeginsAtSix(s.EntryCalendarIndex));
    return EntryWithTime(entry, TimeOfDayText(t));
}

std::string EntryTextOfDateLine(const Session& s, int16_t calendarIndex)
{
    if (!IsCalendarIndex(calendarIndex))
        return s.EntryText;
    const std::string& value = s.shown.lines[static_cast<size_t>(calendarIndex)].longText;
    if (IsJulianNumberCalendar(calendarIndex))
        return value;
    return EntryWithCurrentTime(s, ShortFormOfLineText(value));
}

std::string TimeLineText(const Session& s, const shell::Clock& clock)
{
    const int16_t z = TimeZoneMinutes(s);
    const bool q = DayBeginsAtSix(s.EntryCalendarIndex);
    std::string text;
    if (s.ClockRunning) {
        const shell::LocalDateTime now = clock.now();
        text = NowModeTimeText(now.hour, now.minute, z, s.Greenwich, q);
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
