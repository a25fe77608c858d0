#pragma once
// DVGCal: the Dorran-Varnel Goddess calendar (tag DVG), purely lunar: 13
// months a year of alternately 30 and 29 days, month 13 losing its 30th day
// in short years (years of the cycle divisible by 10 or 235); 470 years make
// a cycle of 180432 days. Dates read cycle-year-month-day: 1-120-03-27 DVG.
#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

inline constexpr int32_t kDvgEpochJdn = 2415611;   // 1-1-01-01 DVG = 1901-08-14 CE
inline constexpr int32_t kDvgCycleYears = 470;
inline constexpr int32_t kDvgCycleDays = 180432;

struct DvgDate {
    int32_t cycle = 1;   // cycle 1 begins at the epoch; any int32
    int16_t year = 1;    // 1..470
    int16_t month = 1;   // 1..13
    int16_t day = 1;     // 1..30
    int32_t jdn = 0;
    bool valid = false;
};

bool DvgIsShortYear(int32_t year);
// 383 or 384 (year of the cycle 1..470).
int16_t DvgYearLength(int32_t year);
// 30 for odd months 1..11, 29 for even; month 13: 30, 29 in a short year;
// 0 for a month outside 1..13.
int16_t DvgMonthLength(int32_t year, int32_t month);
// "Athena".."Maria" for 1..13, else "".
std::string DvgMonthName(int32_t month);

// Reads date.jdn (any int32); writes cycle, year, month, day, valid = true.
void JdnToDvgDate(DvgDate& date);
// Checks year 1..470, month 1..13, day within the month; on success writes
// jdn, valid = true and returns true; otherwise (or when the day number is
// beyond the int32 range) jdn = 0, valid = false, false.
bool DvgDateToJdn(DvgDate& date);
// "cycle-year-month-day" (cycle may be negative: "-1-120-3-27") or
// "year-month-day" (cycle 1); other characters than "-" and digits are
// ignored ("1-120-03-27 DVG"). Result as DvgDateToJdn; refusals set jdn = 0,
// valid = false.
bool ParseDvgDate(std::string_view text, DvgDate& date);

// Steps by one cycle, year or month; a day 30 that the new month lacks
// becomes 29. The record keeps its old jdn: convert with DvgDateToJdn.
void AddDvgCycle(DvgDate& date, bool forward);
void AddDvgYear(DvgDate& date, bool forward);
void AddDvgMonth(DvgDate& date, bool forward);

// Form 1 "1-120-03-27" (+ " DVG" when withTag);
// 2 "1-120-03-27 DVG (Sunday, Cerridwen 27, 1-120)";
// 3 "The 27th day of Cerridwen in the year 120 of cycle 1"; other forms "".
std::string DvgDateText(const DvgDate& date, int16_t form, bool withTag);

} // namespace lunavex
