// Lunar Liberalia Triday day arithmetic: closed forms, no walks. All
// intermediate values are 64-bit; the ranges in the comments are those
// reached from any 32-bit input.
#include "calendars/ltc/ltc.h"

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

constexpr int64_t kEpochJdn = 2415110;      // cycle 0, year 1, month 1, triday 1, day 1 (1900-03-31)
constexpr int64_t kYearsPerCycle = 384;
constexpr int64_t kLongYearsPerCycle = 47;
constexpr int64_t kDaysPerCycle = 136077;   // 384 * 354 + 47 * 3
constexpr int64_t kShortYearDays = 354;
constexpr int64_t kMonth6Start = 150;       // day of the year (from 0) on which month 6 begins
constexpr int64_t kMonth7Start = 177;
constexpr int64_t kMonth12Start = 327;

// Long years among absolute year indices 0..k-1 (index = 384 cycle + year - 1):
// year index j is long when (47 (j + 1)) mod 384 < 47, i.e. when the step from
// 47 j to 47 (j + 1) passes a multiple of 384, so the count is floor(47 k / 384).
constexpr int64_t longYearsBefore(int64_t k) { return floorDiv(kLongYearsPerCycle * k, kYearsPerCycle); }

// Days from the epoch to the first day of year index k; |k| < 2^41.
constexpr int64_t yearStart(int64_t k) { return kShortYearDays * k + 3 * longYearsBefore(k); }

constexpr bool isLongYear(int64_t yearOfCycle)
{
    return floorMod(kLongYearsPerCycle * yearOfCycle, kYearsPerCycle) < kLongYearsPerCycle;
}

constexpr int64_t monthStart(int64_t month)   // 1..12 -> day of the year from 0
{
    return month <= 6 ? 30 * (month - 1) : kMonth7Start + 30 * (month - 7);
}

constexpr int64_t tridaysInMonth(int64_t month, int64_t yearOfCycle)
{
    if (month == 6)
        return 9;
    if (month == 12)
        return isLongYear(yearOfCycle) ? 10 : 9;
    return 10;
}

static_assert(yearStart(kYearsPerCycle) == kDaysPerCycle);
static_assert(longYearsBefore(kYearsPerCycle) == kLongYearsPerCycle);
static_assert(monthStart(6) == kMonth6Start && monthStart(12) == kMonth12Start);

// Days from the epoch of a date whose fields are in range; |result| < 2^49.
int64_t daysFromEpoch(const LltDate& d)
{
    const int64_t k = kYearsPerCycle * int64_t{d.cycle} + d.year - 1;
    return yearStart(k) + monthStart(d.month) + 3 * (d.triday - 1) + (d.day - 1);
}

bool fieldsInRange(const LltDate& d)
{
    return d.year >= 1 && d.year <= kYearsPerCycle && d.month >= 1 && d.month <= 12 &&
           d.triday >= 1 && d.triday <= tridaysInMonth(d.month, d.year) && d.day >= 1 && d.day <= 3;
}

bool fitsJdn(int64_t jdn)
{
    return jdn >= std::numeric_limits<int32_t>::min() && jdn <= std::numeric_limits<int32_t>::max();
}

// Parses [cycle-]year-month-triday-day into the record; the cycle only when withCycle.
int32_t parse(const char* text, LltDate* date, bool withCycle)
{
    if (text == nullptr || date == nullptr)
        return 0;
    int64_t i = 0;
    int64_t cycle = 0;
    if (withCycle && (!readInt32(text, i, cycle) || !readDash(text, i)))
        return 0;
    int64_t f[4] = {};                                        // year, month, triday, day
    if (!readFieldsToEnd(text, i, f, 4))
        return 0;
    date->cycle = static_cast<int32_t>(cycle);
    date->year = static_cast<int32_t>(f[0]);
    date->month = static_cast<int32_t>(f[1]);
    date->triday = static_cast<int32_t>(f[2]);
    date->day = static_cast<int32_t>(f[3]);
    return 1;
}

} // namespace

extern "C" {

void jdn_to_ltclunar(LltDate* date)
{
    if (date == nullptr)
        return;
    const int64_t days = int64_t{date->jdn} - kEpochJdn;                 // |days| < 2^32
    const int64_t cycle = floorDiv(days, kDaysPerCycle);
    const int64_t inCycle = days - cycle * kDaysPerCycle;                // 0..136076
    // yearStart(k) lies in (136077 k / 384 - 3, 136077 k / 384], and years are
    // longer than 3 days: the mean-year estimate is the year or the one before it.
    int64_t k = kYearsPerCycle * inCycle / kDaysPerCycle;                // 0..383
    if (k + 1 < kYearsPerCycle && yearStart(k + 1) <= inCycle)
        ++k;
    const int64_t dayOfYear = inCycle - yearStart(k);                    // 0..356
    int64_t month, dayOfMonth;
    if (dayOfYear < kMonth6Start) {
        month = dayOfYear / 30 + 1;
        dayOfMonth = dayOfYear % 30;
    } else if (dayOfYear < kMonth7Start) {
        month = 6;
        dayOfMonth = dayOfYear - kMonth6Start;
    } else if (dayOfYear < kMonth12Start) {
        month = (dayOfYear - kMonth7Start) / 30 + 7;
        dayOfMonth = (dayOfYear - kMonth7Start) % 30;
    } else {
        month = 12;
        dayOfMonth = dayOfYear - kMonth12Start;
    }
    date->cycle = static_cast<int32_t>(cycle);
    date->year = static_cast<int32_t>(k + 1);
    date->month = static_cast<int32_t>(month);
    date->triday = static_cast<int32_t>(dayOfMonth / 3 + 1);
    date->day = static_cast<int32_t>(dayOfMonth % 3 + 1);
    date->reserved = static_cast<int32_t>(dayOfYear + 1);
}

int32_t ltclunar_valid(const LltDate* date)
{
    if (date == nullptr || !fieldsInRange(*date))
        return 0;
    return fitsJdn(kEpochJdn + daysFromEpoch(*date)) ? 1 : 0;
}

void ltclunar_to_jdn(LltDate* date)
{
    if (ltclunar_valid(date) != 1)
        return;
    date->jdn = static_cast<int32_t>(kEpochJdn + daysFromEpoch(*date));
    date->reserved = static_cast<int32_t>(monthStart(date->month) + 3 * (date->triday - 1) + date->day);
}

int32_t num_tridays_in_12th_month(int32_t year)
{
    return isLongYear(year) ? 10 : 9;
}

int32_t parse_short_lunar_ltc_date(const char* text, LltDate* date)
{
    return parse(text, date, false);
}

int32_t parse_long_lunar_ltc_date(const char* text, LltDate* date)
{
    return parse(text, date, true);
}

} // extern "C"
