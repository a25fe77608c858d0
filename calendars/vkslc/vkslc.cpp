// Varnel-Kesh Solilunar day arithmetic: closed forms over the mean month and
// the mean year, no walks. All intermediate values are 64-bit; the ranges in
// the comments are those reached from any 32-bit input.
#include "calendars/vkslc/vkslc.h"

#include "platform/base/DateText.h"
#include "platform/base/FloorDiv.h"

#include <cstdint>
#include <limits>

namespace {

using lunavex::floorDiv;
using lunavex::floorMod;
using lunavex::datetext::readDash;
using lunavex::datetext::readInt32;
using lunavex::datetext::readFieldsToEnd;

constexpr int64_t kMonth0Jdn = 2451550;    // first day of absolute month 0 (2000-01-06)
constexpr int64_t kMonthNum = 25101;       // 25101 / 850 days: the mean synodic month
constexpr int64_t kMonthDen = 850;
constexpr int64_t kMonthPhase = 508;
constexpr int64_t kYearNum = 4131;         // 4131 / 334 months: the mean year
constexpr int64_t kYearDen = 334;
constexpr int64_t kYearBase = 5201;
constexpr int64_t kYearPhase = 3958;
constexpr int64_t kYearsPerCycle = 60;

// First day of absolute month m. |m| < 2^42 keeps 25101 m below 2^57.
constexpr int64_t monthStartJdn(int64_t m)
{
    return kMonth0Jdn + floorDiv(kMonthNum * m + kMonthPhase, kMonthDen);
}

// Absolute month holding day number jdn: the largest m with monthStartJdn(m) <= jdn.
// monthStartJdn(m) <= jdn  <=>  25101 m + 508 < 850 (d + 1)  <=>  25101 m <= 850 d + 341.
constexpr int64_t monthOfJdn(int64_t jdn)
{
    return floorDiv(kMonthDen * (jdn - kMonth0Jdn) + kMonthDen - kMonthPhase - 1, kMonthNum);
}

// First absolute month of absolute year y. |y| < 2^40 keeps 4131 (y - 5201) below 2^53.
constexpr int64_t yearFirstMonth(int64_t y)
{
    return floorDiv(kYearNum * (y - kYearBase) + kYearPhase, kYearDen) + 1;
}

// Absolute year holding absolute month m: the largest y with yearFirstMonth(y) <= m.
// yearFirstMonth(y) <= m  <=>  4131 (y - 5201) + 3958 < 334 m  <=>  4131 (y - 5201) <= 334 m - 3959.
constexpr int64_t yearOfMonth(int64_t m)
{
    return kYearBase + floorDiv(kYearDen * m - kYearPhase - 1, kYearNum);
}

constexpr int64_t monthsInYear(int64_t y) { return yearFirstMonth(y + 1) - yearFirstMonth(y); }

constexpr int64_t absoluteYear(int32_t cycle, int32_t year)
{
    return kYearsPerCycle * int64_t{cycle} + year;   // |.| < 2^38
}

static_assert(monthStartJdn(0) == 2451550);
static_assert(yearFirstMonth(5200) == 0);                    // 86-40-01-01 is 2000-01-06
static_assert(monthOfJdn(2451549) == -1 && monthOfJdn(2451550) == 0);
static_assert(yearOfMonth(0) == 5200 && yearOfMonth(-1) == 5199);

} // namespace

extern "C" {

int16_t jdn_to_vkslcdate(VkDate* date)
{
    if (date == nullptr)
        return 0;
    const int64_t m = monthOfJdn(date->jdn);                  // |m| < 2^27
    const int64_t y = yearOfMonth(m);                         // |y| < 2^24
    const int64_t first = yearFirstMonth(y);
    date->cycle = static_cast<int32_t>(floorDiv<int64_t>(y - 1, kYearsPerCycle));
    date->year = static_cast<int32_t>(floorMod<int64_t>(y - 1, kYearsPerCycle) + 1);
    date->month = static_cast<int32_t>(m - first + 1);        // 1..13
    date->day = static_cast<int32_t>(date->jdn - monthStartJdn(m) + 1);   // 1..30
    date->reserved1 = static_cast<int32_t>(monthsInYear(y));
    date->reserved2 = static_cast<int32_t>(monthStartJdn(m + 1) - monthStartJdn(m));
    return 1;
}

int32_t vkslcdate_to_jdn(VkDate* date)
{
    if (date == nullptr)
        return 0;
    date->valid = 0;
    if (date->year < 1 || date->year > kYearsPerCycle)
        return 0;
    const int64_t y = absoluteYear(date->cycle, date->year);
    const int64_t months = monthsInYear(y);
    if (date->month < 1 || date->month > months)
        return 0;
    const int64_t m = yearFirstMonth(y) + date->month - 1;    // |m| < 2^41
    const int64_t start = monthStartJdn(m);
    const int64_t length = monthStartJdn(m + 1) - start;
    if (date->day < 1 || date->day > length)
        return 0;
    const int64_t jdn = start + date->day - 1;
    if (jdn < std::numeric_limits<int32_t>::min() || jdn > std::numeric_limits<int32_t>::max())
        return 0;                                             // exists, but has no 32-bit day number
    date->jdn = static_cast<int32_t>(jdn);
    date->reserved1 = static_cast<int32_t>(months);
    date->reserved2 = static_cast<int32_t>(length);
    date->valid = 1;
    return 1;
}

int32_t is_long_vkslc_year(int32_t year, int32_t cycle)
{
    return monthsInYear(absoluteYear(cycle, year)) == 13 ? 1 : 0;
}

int32_t vkmonth_length(const VkDate* date)
{
    if (date == nullptr)
        return 0;
    const int64_t y = absoluteYear(date->cycle, date->year);
    if (date->month < 1 || date->month > monthsInYear(y))
        return 0;
    const int64_t m = yearFirstMonth(y) + date->month - 1;
    return static_cast<int32_t>(monthStartJdn(m + 1) - monthStartJdn(m));
}

int16_t vkslc_datestr_to_vkslc_date(const char* text, VkDate* date)
{
    if (text == nullptr || date == nullptr)
        return 0;
    int64_t i = 0;
    int64_t cycle = 0;
    int64_t f[3] = {};                                        // year, month, day
    if (!readInt32(text, i, cycle) || !readDash(text, i) || !readFieldsToEnd(text, i, f, 3))
        return 0;
    date->cycle = static_cast<int32_t>(cycle);
    date->year = static_cast<int32_t>(f[0]);
    date->month = static_cast<int32_t>(f[1]);
    date->day = static_cast<int32_t>(f[2]);
    return 1;
}

} // extern "C"
