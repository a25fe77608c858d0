#pragma once
// DatePr2: the Common Era (Gregorian, letter 'G', tag CE) and Julian (letter
// 'J', tag JC) calendar core over the calconv library, the shared date record
// EuroDate, weekday and month names, and the date and time-of-day texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendars/calconv/calconv.h"
#include "platform/shell/Clock.h"

namespace lunavex {

using ::EuroDate;

// Calendar letters of EuroDate::calendar.
inline constexpr int32_t kLetterGregorian = 'G';   // 71
inline constexpr int32_t kLetterJulian = 'J';      // 74
inline constexpr int32_t kLetterArchetypes = 'R';  // 82

// Largest year magnitude that ParseDate accepts.
inline constexpr int32_t kParseYearLimit = 5800000;
// Years above 9999 or below -9999 are written with this separator.
inline constexpr std::string_view kThousandsSeparator = ",";

// Index 1..12 "January".."December"; index 0 is "".
extern const std::array<std::string_view, 13> MonthName;
// Index 0..6 "Sunday".."Saturday".
extern const std::array<std::string_view, 7> WeekdayName;

// MonthName[month], "" outside 1..12.
std::string MonthNameOf(int32_t month);
// WeekdayName[dayOfWeek], "" outside 0..6.
std::string WeekdayNameOf(int32_t dayOfWeek);
// WeekdayNameOf(DayOfWeek(jdn)).
std::string WeekdayNameOfJdn(int32_t jdn);

// Reads date.jdn and date.calendar ('J' Julian, else Gregorian); writes
// year, month, day.
void JdnToDate(EuroDate& date);
// Reads year, month, day, calendar; writes date.jdn and returns it.
int32_t DateToJdn(EuroDate& date);
// Civil date <-> JDN without a record (letter 'G' or 'J').
int32_t CivilToJdn(int32_t year, int32_t month, int32_t day, int32_t letter = kLetterGregorian);
EuroDate JdnToCivil(int32_t jdn, int32_t letter = kLetterGregorian);

// 0 Sunday .. 6 Saturday.
int16_t DayOfWeek(int32_t jdn);

// JDN of today's local date by the computer clock.
int32_t TodayJdn(const shell::Clock& clock);
// JDN of the local date year-month-day (Gregorian), as read from a clock.
int32_t TodayJdn(int32_t localYear, int32_t localMonth, int32_t localDay);

// "hh:mm" of a fraction of a day (07:05, 23:59); "XX:XX:XX" outside [0, 1)
// (and for NaN).
std::string TimeOfDayText(double dayFraction);

// "2001-12-31", "5-01-02", "-500-03-01", "12,345-01-02" (years beyond
// +-9999 with thousands separators).
std::string FormatDate(const EuroDate& date);

// "The 31st day of December in the year 2001 in the Common Era Calendar"
// ("... in the Julian Calendar" for letter 'J').
std::string DayOfMonthTooltip(const EuroDate& date);

// numberText with separator (its first character) between groups of three
// digits; unchanged when separator is empty.
std::string SeparateThousands(std::string_view numberText, std::string_view separator);

// Parse results.
inline constexpr int16_t kParseValid = 1;
inline constexpr int16_t kParseNotADate = 0;
inline constexpr int16_t kParseOutOfRange = -1;

// Parses a typed year-month-day ("2001-12-31 CE", "-500-03-01") into date by
// date.calendar ('R' and 'J' kept, anything else becomes 'G'). Returns 1
// (valid; jdn filled unless 'R'), 0 (not a date) or -1 (a year beyond
// +-5800000 or a month/day out of range). Sets date.valid to 1 or 0.
int16_t ParseDate(std::string_view text, EuroDate& date);

} // namespace lunavex
