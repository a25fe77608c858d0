#pragma once
// ArcCal: the Archetypes Calendar (tag ARC), a lunisolar calendar of 29- and
// 30-day months and 12- or 13-month years under a fixed cycle of 1803 years
// (658532 days). Dates live in EuroDate with calendar = 'R'.
#include <cstdint>
#include <string>

#include "calendars/DatePr2.h"

namespace lunavex {

inline constexpr int32_t kArcCycleYears = 1803;
inline constexpr int32_t kArcCycleDays = 658532;         // 1803 * 354 + 664 * 30 + 350
inline constexpr int32_t kArcThirteenMonthYears = 664;   // per cycle
inline constexpr int32_t kArcLongYears = 350;            // per cycle: month 10 has 30 days
inline constexpr int32_t kArcEpochJdn = 897474;          // 443-01-01 ARC = -2255-02-05 CE
inline constexpr int32_t kArcFirstYearOfCycle0 = 443;    // cycle 0 holds 443..2245
inline constexpr int32_t kArcCycleOffset = 1360;
inline constexpr int32_t kArcPhase = 901;

// Position of year in its cycle, 1..1803 (year 443 is 1).
int32_t ArcCyclePosition(int32_t year);
// k such that year - 1803 k lies in 443..2245.
int32_t ArcCycleOf(int32_t year);
bool ArcHasThirteenMonths(int32_t year);
bool ArcIsLongYear(int32_t year);
// 354, 355, 384 or 385.
int16_t ArcYearLength(int32_t year);
// 29 or 30; -2 for month 13 of a 12-month year; -1 for a month outside 1..13.
int16_t ArcMonthLength(int32_t year, int32_t month);
// 12 or 13.
int16_t ArcMonthsInYear(int32_t year);

// "Apollo".."Persephone" for 1..13, else "".
std::string ArcMonthName(int32_t month);
// Ten-day week restarting every month: day 1, 11, 21 "Sun Day" .. day 30
// "Pluto Day"; "" for a day below 1.
std::string ArcDayName(int32_t day);

// Reads date.jdn (any int32); writes year, month, day, calendar = 'R',
// valid = 1.
void JdnToArcDate(EuroDate& date);
// Checks year, month, day; on success writes jdn, valid = 1 and returns true;
// otherwise (invalid date, or a day number beyond the int32 range) jdn = 0,
// valid = 0, false.
bool ArcDateToJdn(EuroDate& date);

// One ARC month or year forward/back; a day 30 that the new month lacks
// becomes 29. The caller converts the result with ArcDateToJdn.
void AddArcMonth(EuroDate& date, bool forward);
void AddArcYear(EuroDate& date, bool forward);

// Form 1 "4708-01-22 ARC"; 2 "4708-01-22 ARC (Mercury Day, Apollo 22, 4708)";
// 4 "The 22nd day of Apollo in the year 4708"; any other form "".
std::string ArcDateText(const EuroDate& date, int16_t form);

} // namespace lunavex
