#pragma once
// Steps of the Common Era (and Julian) calendar for the move operation: one
// month, or a number of years, with the day brought back into the new month
// (31 March - 1 month is 28 or 29 February; 29 February + 1 year is
// 28 February in a common year).
//
// The calendar core (calconv) gives every year-month-day a day number and
// rolls a day beyond its month over into the next month, so a date is
// judged valid by a round trip: the day number of the date converts back
// to the same year, month and day.
#include "calendars/DatePr2.h"

#include <cstdint>

namespace lunavex {

// True when date.year-date.month-date.day exists in date.calendar ('J'
// Julian, else Gregorian): month 1..12 and a day the month has.
bool IsCivilDate(const EuroDate& date);

// Brings a day beyond the end of its month back to the month's last day
// (a day below 1 becomes 1). Month 1..12 is expected.
void ClampCivilDay(EuroDate& date);

// One month forward or back (December + 1 is January of the next year),
// then ClampCivilDay. Writes date.jdn of the result.
void AddCivilMonth(EuroDate& date, bool forward);

// years (+ or -) added to the year, then ClampCivilDay. Writes date.jdn of
// the result.
void AddCivilYears(EuroDate& date, int32_t years);

} // namespace lunavex
