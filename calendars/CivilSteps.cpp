/*
 * Steps a Common Era or Julian date by one month or by years, then pulls the day back into the
 * target month. IsCivilDate accepts a date only when its day number converts back to the same
 * fields. ClampCivilDay lowers an overlong day until that holds, then writes jdn and valid, and
 * both steppers call it last.
 */
#include "calendars/CivilSteps.h"

#include <algorithm>

namespace lunavex {

bool IsCivilDate(const EuroDate& date)
{
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        return false;
    const int32_t jdn = CivilToJdn(date.year, date.month, date.day, date.calendar);
    const EuroDate back = JdnToCivil(jdn, date.calendar);
    return back.year == date.year && back.month == date.month && back.day == date.day;
}

void ClampCivilDay(EuroDate& date)
{
    // No month has fewer than 28 days: at most three steps back.
    date.day = std::clamp(date.day, 1, 31);
    // Example: 31 April rolls over to 1 May in the round trip, fails the check, and becomes 30.
    while (date.day > 28 && !IsCivilDate(date))
        --date.day;
    date.jdn = CivilToJdn(date.year, date.month, date.day, date.calendar);
    date.valid = IsCivilDate(date) ? 1 : 0;
}

void AddCivilMonth(EuroDate& date, bool forward)
{
    if (forward) {
        if (date.month >= 12) {
            date.month = 1;
            ++date.year;
        } else {
            ++date.month;
        }
    } else if (date.month <= 1) {
        date.month = 12;
        --date.year;
    } else {
        --date.month;
    }
    ClampCivilDay(date);
}

void AddCivilYears(EuroDate& date, int32_t years)
{
    date.year += years;
    ClampCivilDay(date);
}

} // namespace lunavex
