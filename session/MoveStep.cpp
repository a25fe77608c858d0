// MoveStep: one step of any of the twenty units, each calendar step done in
// its own calendar over the day number.
#include "session/MoveStep.h"

#include "calendars/ArcCal.h"
#include "calendars/CivilSteps.h"
#include "calendars/DVGCal.h"
#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "calendars/VkLltCal.h"
#include "platform/ui/Services.h"
#include "session/DateEntry.h"
#include "session/MainLists.h"
#include "session/Redraw.h"

#include <cmath>
#include <optional>

namespace lunavex {

namespace {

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

// The new day number of a calendar step from day number d, or nothing
// when the calendar cannot give one.
std::optional<int32_t> SteppedCivilDay(int32_t d, int16_t unit, bool forward)
{
    switch (unit) {
    case UnitCeMonth:
    case UnitCeYear:
    case UnitCeCentury: {
        EuroDate date = JdnToCivil(d, kLetterGregorian);
        if (unit == UnitCeMonth)
            AddCivilMonth(date, forward);
        else
            AddCivilYears(date, (unit == UnitCeYear ? 1 : 100) * (forward ? 1 : -1));
        if (!date.valid)
            return std::nullopt;
        return date.jdn;
    }
    case UnitArcMonth:
    case UnitArcYear: {
        EuroDate date{};
        date.jdn = d;
        date.calendar = kLetterArchetypes;
        JdnToArcDate(date);
        if (unit == UnitArcMonth)
            AddArcMonth(date, forward);
        else
            AddArcYear(date, forward);
        if (!ArcDateToJdn(date))
            return std::nullopt;
        return date.jdn;
    }
    case UnitVkMonth:
    case UnitVkYear:
    case UnitVkCycle: {
        VkDate date{};
        date.jdn = d;
        JdnToVkDate(date);
        if (unit == UnitVkMonth) {
            AddVkMonth(date, forward);
        } else if (unit == UnitVkYear) {
            AddVkYear(date, forward);
        } else {
            AddVkCycle(date, forward);
            // The same year of another cycle may be short, or its month
            // shorter: month 13 and day 30 are brought within it.
            const int16_t months = VkMonthsInYear(date.year, date.cycle);
            if (date.month > months)
                date.month = months;
            const int16_t length = VkMonthLength(date);
            if (date.day > length)
                date.day = length;
        }
        if (!VkDateToJdn(date))
            return std::nullopt;
        return date.jdn;
    }
    case UnitDvgMonth:
    case UnitDvgYear:
    case UnitDvgCycle: {
        DvgDate date;
        date.jdn = d;
        JdnToDvgDate(date);
        if (unit == UnitDvgMonth)
            AddDvgMonth(date, forward);
        else if (unit == UnitDvgYear)
            AddDvgYear(date, forward);
        else
            AddDvgCycle(date, forward);
        if (!DvgDateToJdn(date))
            return std::nullopt;
        return date.jdn;
    }
    case UnitLltMonth:
    case UnitLltYear:
    case UnitLltCycle: {
        LltDate date{};
        date.jdn = d;
        JdnToLltDate(date);
        if (unit == UnitLltMonth)
            AddLltMonth(date, forward);
        else if (unit == UnitLltYear)
            AddLltYear(date, forward);
        else
            AddLltCycle(date, forward);
        if (!LltDateToJdn(date))
            return std::nullopt;
        return date.jdn;
    }
    case UnitQlwWeek:
    case UnitQlwMonth:
    case UnitQlwYear: {
        // d is the lunar week day number here (the day begins at 06:00).
        QlwDate date;
        date.jdn = d;
        if (JdnToQlwDate(date) == 0)
            return std::nullopt;
        if (unit == UnitQlwWeek)
            AddQlwWeek(date, forward);
        else if (unit == UnitQlwMonth)
            AddQlwMonth(date, forward);
        else
            AddQlwYear(date, forward);
        int16_t status = kQlwOk;
        const int32_t jdn = QlwDateToJdn(date, status);
        if (status != kQlwOk || jdn == d)
            return std::nullopt;   // beyond the years the calendar computes
        return jdn;
    }
    default:
        return std::nullopt;
    }
}

bool InRange(double ajd)
{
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
        if (wanted == MoveUnitKeys[static_cast<size_t>(i)] ||
            (static_cast<size_t>(i) < entries.size() && wanted == LowerTrimmed(entries[static_cast<size_t>(i)].text)))
            return i;
    }
    return -1;
}

int16_t CalendarOfMoveUnit(int16_t unit)
{
    if (unit >= UnitCeMonth && unit <= UnitCeCentury)
        return CalCE;
    if (unit >= UnitArcMonth && unit <= UnitArcYear)
        return CalARC;
    if (unit >= UnitVkMonth && unit <= UnitVkCycle)
        return CalVK;
    if (unit >= UnitDvgMonth && unit <= UnitDvgCycle)
        return CalDVG;
    if (unit >= UnitLltMonth && unit <= UnitLltCycle)
        return CalLLT;
    if (unit >= UnitQlwWeek && unit <= UnitQlwYear)
        return CalQLW;
    return -1;
}

StepTarget SteppedInstant(const Session& s, double ajd, int16_t unit, bool back)
{
    const StepStatus refused = back ? StepStatus::BelowRange : StepStatus::AboveRange;
    const double sign = back ? -1.0 : 1.0;
    StepTarget target;
    if (unit == UnitMinute || unit == UnitHour || unit == UnitDay) {
        const double days = unit == UnitMinute ? 1.0 / 1440.0 : unit == UnitHour ? 1.0 / 24.0 : 1.0;
        target.ajd = ajd + sign * days;
    } else {
        // The day number of the displayed scale (the lunar week day begins
        // at 06:00); the step moves it by whole days and the time of day
        // (from 06:00 for the lunar week) stays, so the instant moves by
        // the same whole days.
        const double c = AjdToCjd(s, ajd);
        const bool lunarWeek = unit >= UnitQlwWeek && unit <= UnitQlwYear;
        const double dayStart = lunarWeek ? 0.25 : 0.0;
        const double firstDay = std::floor(AjdToCjd(s, EarliestAjdValue) - dayStart) - 1.0;
        const double lastDay = std::floor(AjdToCjd(s, LatestAjdValue) - dayStart) + 1.0;
        const double day = std::floor(c - dayStart);
        if (!(day >= firstDay && day <= lastDay) || unit < 0 || unit >= MoveUnitCount) {
            target.status = refused;
            return target;
        }
        const auto d = static_cast<int32_t>(day);
        const std::optional<int32_t> next = SteppedCivilDay(d, unit, !back);
        if (!next) {
            target.status = refused;
            return target;
        }
        target.ajd = ajd + static_cast<double>(int64_t{*next} - d);
    }
    if (!InRange(target.ajd)) {
        // Where the step went decides which end it crossed.
        target.status = target.ajd < EarliestAjdValue ? StepStatus::BelowRange : StepStatus::AboveRange;
        target.ajd = ajd;
    }
    return target;
}

std::string_view StepRangeMessage(StepStatus status)
{
    switch (status) {
    case StepStatus::BelowRange: return EarliestExceededMessage;
    case StepStatus::AboveRange: return LatestExceededMessage;
    default: return "";
    }
}

StepResult StepOnce(Session& s, const SessionServices& services)
{
    const int16_t unit = s.MoveStepIndex;
    const StepTarget target = SteppedInstant(s, s.instant.jd, unit, s.MoveBack);
    StepResult result;
    result.status = target.status;
    if (target.status == StepStatus::Stepped) {
        const int16_t calendar = CalendarOfMoveUnit(unit);
        if (calendar >= 0)
            s.EntryCalendarIndex = calendar;
        s.instant.jd = target.ajd;
    }
    services.view->ShowEntryCalendar(s);
    result.resultText = RedrawInstant(s, services, true);
    s.move.resultText = result.resultText;
    return result;
}

std::string MoveHeading(int16_t unit, bool back, bool repeatedly)
{
    const std::vector<ListEntry> entries = MoveStepEntries();
    const std::string unitText =
        unit >= 0 && static_cast<size_t>(unit) < entries.size() ? entries[static_cast<size_t>(unit)].text : "";
    return std::string("Move") + (back ? " back " : " forward ") + unitText + (repeatedly ? " repeatedly" : "") + ".";
}

} // namespace lunavex
