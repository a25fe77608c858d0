#pragma once
// VkLltCal: the Varnel-Kesh Solilunar calendar (tag VK, dates
// cycle-year-month-day, 104-06-07-29 VK) and the Lunar Liberalia Triday
// calendar (tag LLT, dates [cycle-]year-month-triday-day, 2-099-04-06-1 LLT)
// over the vkslc and ltc libraries, which do all the day arithmetic. This
// module holds the steps by month, year and cycle, the name tables and the
// date texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendars/ltc/ltc.h"
#include "calendars/vkslc/vkslc.h"

namespace lunavex {

using ::LltDate;
using ::VkDate;

inline constexpr int32_t kVkYearsPerCycle = 60;
inline constexpr int32_t kLltYearsPerCycle = 384;
inline constexpr int32_t kLltMonthsPerYear = 12;
inline constexpr int32_t kLltTridaysInMonth6 = 9;

// Index 1..13 "Aristarchus".."Messier"; index 0 is "".
extern const std::array<std::string_view, 14> VkMonthName;
// Index 1..12 "Armedon".."Eleleth"; index 0 is "".
extern const std::array<std::string_view, 13> LltMonthName;
// As LltMonthName, but month 7 is "Mellephan.".
extern const std::array<std::string_view, 13> LltMonthShortName;
// Index 1..3 "Sophiesday", "Zoesday", "Norasday"; index 0 is "".
extern const std::array<std::string_view, 4> LltDayName;

// The table entry, "" for any index outside the table's range.
std::string VkMonthNameOf(int32_t month);
std::string LltMonthNameOf(int32_t month);
std::string LltMonthShortNameOf(int32_t month);
std::string LltDayNameOf(int32_t day);

// ---- Varnel-Kesh Solilunar -------------------------------------------------

// Reads date.jdn (any int32); writes cycle, year, month, day.
void JdnToVkDate(VkDate& date);
// Reads cycle, year, month, day; when the date exists writes jdn and valid = 1
// and returns true; otherwise valid = 0, jdn unchanged, false.
bool VkDateToJdn(VkDate& date);
// Reads "cycle-year-month-day" (the cycle may be negative, blanks are
// ignored) into cycle, year, month, day; true when the text has that form.
// Whether the date exists is for VkDateToJdn to say. A text holding a zero
// character is refused.
bool ParseVkDate(std::string_view text, VkDate& date);

// 13 when year `year` of cycle `cycle` is long, else 12.
int16_t VkMonthsInYear(int32_t year, int32_t cycle);
// Days in the record's month (29 or 30); 0 for a month its year does not have.
int16_t VkMonthLength(const VkDate& date);

// One VK month or year forward or back; the month is brought within the
// year and the day within the month. The caller converts with VkDateToJdn.
void AddVkMonth(VkDate& date, bool forward);
void AddVkYear(VkDate& date, bool forward);
// The cycle step: cycle +-1, nothing else (a cycle at the int32 limit stays).
void AddVkCycle(VkDate& date, bool forward);
// The month brought within the date's year (a short year has no month 13)
// and the day within the month; the steps above end with it.
void ClampVkMonthAndDay(VkDate& date);

// Form 1 "104-06-07-29 VK"; 2 "104-06-07-29 VK (Galileo 29, 104-6)";
// 4 "The 29th day of Galileo in the year 6, cycle 104" (no ", cycle" part in
// cycle 0); any other form "".
std::string VkDateText(const VkDate& date, int16_t form);

// ---- Lunar Liberalia Triday ------------------------------------------------

// Reads date.jdn (any int32); writes cycle, year, month, triday, day.
void JdnToLltDate(LltDate& date);
// When cycle, year, month, triday, day form an existing date writes jdn and
// returns true; otherwise false and the record is left as it was.
bool LltDateToJdn(LltDate& date);
// "year-month-triday-day" (three "-": cycle 0) or "cycle-year-month-triday-day"
// (four "-", five with a negative cycle); true when the text has that form.
// Whether the date exists is for LltDateToJdn to say.
bool ParseLltDate(std::string_view text, LltDate& date);

// Month 6: a triday above 9 becomes 9, day 3. Month 12: a triday above the
// year's tridays of month 12 becomes that number, day 3.
void ClampLltTriday(LltDate& date);
// One LLT month or year forward or back, then ClampLltTriday. The caller
// converts with LltDateToJdn.
void AddLltMonth(LltDate& date, bool forward);
void AddLltYear(LltDate& date, bool forward);
// The cycle step: cycle +-1, nothing else (a cycle at the int32 limit stays).
void AddLltCycle(LltDate& date, bool forward);

// Form 1 "2-099-04-06-1 LLT" ("099-04-06-1 LLT" in cycle 0);
// 2 "2-099-04-06-1 LLT (Sophiesday 6 Phaionios 99)";
// 3 "Sophiesday in the 6th triday of Phaionios in the year 99, Cycle 2" (no
// ", Cycle" part in cycle 0); any other form "".
std::string LltDateText(const LltDate& date, int16_t form);

} // namespace lunavex
