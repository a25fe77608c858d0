// MoveStep: one step of any of the twenty units, each calendar step done in
// its own calendar over the day number.
#include "session/MoveStep.h"

#include "calendars/CalendarTable.h"
#include "platform/ui/Services.h"
#include "session/DateEntry.h"
#include "session/MainLists.h"
#include "session/Redraw.h"

#include <cmath>

namespace lunavex {

namespace {

// Strips blanks and tabs at both ends and lowers ASCII letters only: "  1 CE Month\t" becomes "1
// ce month"; an all-blank text gives "".
std::string LowerTrimmed(std::string_view text)
{
    std::string out;
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return out;
    const size_t last = text.find_last_not_of(" \t");
    for (char c : text.substr(first, last - first + 1))
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return out;
}

// StepUnitOf indexes CalendarStepUnits by unit - UnitCeMonth, which is valid only while the
// calendar units close the list.
static_assert(UnitCeMonth + CalendarStepUnitCount == MoveUnitCount, "the calendar units end the Move list");

// The calendar step of a calendar unit of the Move list.
const CalendarStepUnit& StepUnitOf(int16_t unit)
{
    // Precondition IsCalendarUnit(unit); for example UnitArcYear (7) reads CalendarStepUnits[4].
    return CalendarStepUnits[static_cast<size_t>(unit - UnitCeMonth)];
}

bool IsCalendarUnit(int16_t unit)
{
    return unit >= UnitCeMonth && unit < UnitCeMonth + CalendarStepUnitCount;
}

bool InRange(double ajd)
{
    // Both ends are inclusive.
    return ajd >= EarliestAjdValue && ajd <= LatestAjdValue;
}

} // namespace

int16_t MoveUnitOf(std::string_view text)
{
    const std::string wanted = LowerTrimmed(text);
    if (wanted.empty())
        return -1;
    const std::vector<ListEntry> entries = MoveStepEntries();
    for (int16_t i = 0; i < MoveUnitCount; ++i) {
        // Matches either the short key ("vk-month") or the shown text lower-cased ("1 vk month");
        // the first index that matches is returned.
        if (wanted == MoveUnitKeys[static_cast<size_t>(i)] ||
            (static_cast<size_t>(i) < entries.size() && wanted == LowerTrimmed(entries[static_cast<size_t>(i)].text)))
            return i;
    }
    return -1;
}

int16_t CalendarOfMoveUnit(int16_t unit)
{
    return IsCalendarUnit(unit) ? StepUnitOf(unit).calendar : int16_t{-1};
}

StepTarget SteppedInstant(const Session& s, double ajd, int16_t unit, bool back)
{
    // Any refused step is reported at the end it was heading for.
    const StepStatus refused = back ? StepStatus::BelowRange : StepStatus::AboveRange;
    const double sign = back ? -1.0 : 1.0;
    StepTarget target;
    if (unit == UnitMinute || unit == UnitHour || unit == UnitDay) {
        // Minute, hour and day are fixed fractions of a day added straight to the UT instant.
        const double days = unit == UnitMinute ? 1.0 / 1440.0 : unit == UnitHour ? 1.0 / 24.0 : 1.0;
        target.ajd = ajd + sign * days;
    } else {
        // The day number of the displayed scale (the lunar week day begins
        // at 06:00); the step moves it by whole days and the time of day
        // (from 06:00 for the lunar week) stays, so the instant moves by
        // the same whole days.
        if (!IsCalendarUnit(unit)) {
            // Neither a fixed nor a calendar unit (a negative index or one past the list) is
            // refused.
            target.status = refused;
            return target;
        }
        const CalendarStepUnit& step = StepUnitOf(unit);
        const CalendarRow& row = CalendarRowOf(step.calendar);
        const double c = AjdToCjd(s, ajd);
        const double dayStart = row.dayStartDays;
        // The accepted day numbers reach one day past each end of the supported range, so a day
        // far outside is refused before the calendar's step runs and before the int32_t cast.
        const double firstDay = std::floor(AjdToCjd(s, EarliestAjdValue) - dayStart) - 1.0;
        const double lastDay = std::floor(AjdToCjd(s, LatestAjdValue) - dayStart) + 1.0;
        const double day = std::floor(c - dayStart);
        if (!(day >= firstDay && day <= lastDay)) {
            target.status = refused;
            return target;
        }
        const auto d = static_cast<int32_t>(day);
        // The calendar's own step function moves day d by the unit's step, forward when back is
        // false.
        const DayResult next = row.step(d, step.step, !back);
        if (!next.ok()) {
            target.status = refused;
            return target;
        }
        // The difference is taken in int64_t so it cannot overflow, and adding whole days keeps
        // the time of day: d = 100 and next.day = 130 move the instant 30 days on.
        target.ajd = ajd + static_cast<double>(int64_t{next.day} - d);
    }
    if (!InRange(target.ajd)) {
        // Where the step went decides which end it crossed.
        target.status = target.ajd < EarliestAjdValue ? StepStatus::BelowRange : StepStatus::AboveRange;
        // A refused step returns the starting instant unchanged.
        target.ajd = ajd;
    }
    return target;
}

std::string_view StepRangeMessage(StepStatus status)
{
    switch (status) {
    case StepStatus::BelowRange: return EarliestExceededMessage;
    case StepStatus::AboveRange: return LatestExceededMessage;
    // Stepped has no message.
    default: return "";
    }
}

StepResult StepOnce(Session& s, const SessionServices& services)
{
    const int16_t unit = s.MoveStepIndex;
    const StepTarget target = SteppedInstant(s, s.instant.jd, unit, s.MoveBack);
    StepResult result;
    result.status = target.status;
    // The entry calendar and instant change only on a successful step; the minute, hour and day
    // give calendar -1 and leave the entry calendar as it was.
    if (target.status == StepStatus::Stepped) {
        const int16_t calendar = CalendarOfMoveUnit(unit);
        if (calendar >= 0)
            s.EntryCalendarIndex = calendar;
        s.instant.jd = target.ajd;
    }
    // Highlighting and redraw run even for a refused step, so the display and move.resultText
    // always show the instant as it now is.
    services.view->ShowEntryCalendar(s);
    result.resultText = RedrawInstant(s, services, true);
    s.move.resultText = result.resultText;
    return result;
}

std::string MoveHeading(int16_t unit, bool back, bool repeatedly)
{
    const std::vector<ListEntry> entries = MoveStepEntries();
    // A unit outside the list gives an empty unit text.
    const std::string unitText =
        unit >= 0 && static_cast<size_t>(unit) < entries.size() ? entries[static_cast<size_t>(unit)].text : "";
    // Example: unit 2, forward, not repeated gives "Move forward 1 day.".
    return std::string("Move") + (back ? " back " : " forward ") + unitText + (repeatedly ? " repeatedly" : "") + ".";
}

} // namespace lunavex
