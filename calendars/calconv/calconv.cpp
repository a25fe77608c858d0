// Common Era (proleptic Gregorian) and Julian day arithmetic, astronomical
// year numbering. Closed forms after H. Hinnant ("chrono-compatible low-level
// date algorithms") and Reingold & Dershowitz: a year is counted from
// March 1 so that the leap day ends it, and eras of 400 (Gregorian) or 4
// (Julian) years repeat exactly. All arithmetic is int64; results saturate to
// int32.
#include "calendars/calconv/calconv.h"

#include <climits>
#include <cstdint>

#include "platform/base/FloorDiv.h"

namespace {

using lunavex::floorDiv;
using lunavex::floorMod;

// JDN of 0000-03-01 in each calendar (the first day of era 0).
constexpr int64_t kGregorianMarch1Year0 = 1721120;
constexpr int64_t kJulianMarch1Year0 = 1721118;
constexpr int64_t kDaysPer400Gregorian = 146097;
constexpr int64_t kDaysPer4Julian = 1461;

// Day of the March-based year of month m (1..12) day 1: 0..337.
constexpr int64_t dayOfMarchYear(int64_t m)
{
    const int64_t mp = m > 2 ? m - 3 : m + 9;  // 0..11, March = 0
    return (153 * mp + 2) / 5;                  // 0..337
}

// JDN of year-month-01; month 1..12, year any int64 of modest size.
int64_t firstOfMonthJdn(int64_t year, int64_t month, bool julian)
{
    const int64_t y = year - (month <= 2 ? 1 : 0);  // March-based year
    const int64_t doy = dayOfMarchYear(month);      // 0..337
    if (julian) {
        const int64_t era = floorDiv<int64_t>(y, 4);
        const int64_t yoe = y - era * 4;            // 0..3
        return era * kDaysPer4Julian + yoe * 365 + doy + kJulianMarch1Year0;
    }
    const int64_t era = floorDiv<int64_t>(y, 400);
    const int64_t yoe = y - era * 400;                                // 0..399
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;        // 0..146096
    return era * kDaysPer400Gregorian + doe + kGregorianMarch1Year0;
}

struct Ymd {
    int64_t year, month, day;
};

// Month and day of a March-based day of year 0..365; year is March-based.
Ymd fromMarchYear(int64_t y, int64_t doy)
{
    const int64_t mp = (5 * doy + 2) / 153;          // 0..11
    const int64_t day = doy - (153 * mp + 2) / 5 + 1; // 1..31
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;  // 1..12
    return {y + (month <= 2 ? 1 : 0), month, day};
}

Ymd jdnToYmd(int64_t jdn, bool julian)
{
    if (julian) {
        const int64_t z = jdn - kJulianMarch1Year0;
        const int64_t era = floorDiv<int64_t>(z, kDaysPer4Julian);
        const int64_t doe = z - era * kDaysPer4Julian;   // 0..1460
        const int64_t yoe = (doe - doe / 1460) / 365;    // 0..3
        return fromMarchYear(era * 4 + yoe, doe - 365 * yoe);
    }
    const int64_t z = jdn - kGregorianMarch1Year0;
    const int64_t era = floorDiv<int64_t>(z, kDaysPer400Gregorian);
    const int64_t doe = z - era * kDaysPer400Gregorian;                        // 0..146096
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // 0..399
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // 0..365
    return fromMarchYear(era * 400 + yoe, doy);
}

int32_t saturate(int64_t v)
{
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

bool isLeap(int64_t year, bool julian)
{
    if (julian)
        return floorMod<int64_t>(year, 4) == 0;
    return floorMod<int64_t>(year, 4) == 0 && (floorMod<int64_t>(year, 100) != 0 || floorMod<int64_t>(year, 400) == 0);
}

int64_t monthLength(int64_t year, int64_t month, bool julian)
{
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year, julian) ? 29 : kDays[month];
}

// Reads an unsigned run of digits at *p; false when there is none. Values
// beyond 10^10 stop growing (they are out of every range anyway).
bool readNumber(const char*& p, int64_t& value)
{
    if (*p < '0' || *p > '9')
        return false;
    value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value < 10000000000LL)
            value = value * 10 + (*p - '0');
        ++p;
    }
    return true;
}

} // namespace

extern "C" {

void jdn_to_euro_date(EuroDate* date)
{
    if (!date)
        return;
    const Ymd d = jdnToYmd(date->jdn, date->calendar == CALCONV_JULIAN);
    date->year = saturate(d.year);  // |year| < 5.9e6 for any int32 jdn
    date->month = static_cast<int32_t>(d.month);
    date->day = static_cast<int32_t>(d.day);
}

int32_t euro_date_to_jdn(EuroDate* date)
{
    if (!date)
        return 0;
    const bool julian = date->calendar == CALCONV_JULIAN;
    // Months outside 1..12 carry into the year; days count on from the 1st.
    const int64_t m0 = static_cast<int64_t>(date->month) - 1;
    const int64_t year = static_cast<int64_t>(date->year) + floorDiv<int64_t>(m0, 12);  // |.| < 2^32
    const int64_t month = floorMod<int64_t>(m0, 12) + 1;                                // 1..12
    const int64_t jdn = firstOfMonthJdn(year, month, julian) + (static_cast<int64_t>(date->day) - 1);
    date->jdn = saturate(jdn);
    return date->jdn;
}

int32_t euro_day_of_week(int32_t jdn)
{
    return static_cast<int32_t>(floorMod<int64_t>(static_cast<int64_t>(jdn) + 1, 7));
}

int32_t str_to_date(char* text, int32_t order, EuroDate* date, int32_t calendar)
{
    if (!text || !date || order != 2)
        return CALCONV_NOT_A_DATE;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    int64_t year = 0, month = 0, day = 0;
    if (!readNumber(p, year) || *p++ != '-' || !readNumber(p, month) || *p++ != '-' || !readNumber(p, day) || *p != '\0')
        return CALCONV_NOT_A_DATE;
    if (negative)
        year = -year;
    if (year > CALCONV_YEAR_LIMIT || year < -CALCONV_YEAR_LIMIT)
        return CALCONV_OUT_OF_RANGE;
    if (calendar == CALCONV_ARCHETYPES) {
        if (month < 1 || month > 13 || day < 1 || day > 30)
            return CALCONV_OUT_OF_RANGE;
    } else {
        const bool julian = calendar == CALCONV_JULIAN;
        if (month < 1 || month > 12 || day < 1 || day > monthLength(year, month, julian))
            return CALCONV_OUT_OF_RANGE;
    }
    date->year = static_cast<int32_t>(year);
    date->month = static_cast<int32_t>(month);
    date->day = static_cast<int32_t>(day);
    date->calendar = calendar;
    return CALCONV_PARSED;
}

int32_t separate_thousands(const char* number, int32_t separator, char* out)
{
    if (!out)
        return -1;
    if (!number)
        number = "";
    char result[64];
    int len = 0;
    const char* p = number;
    if (*p == '-' || *p == '+')
        result[len++] = *p++;
    const char* digits = p;
    while (*p >= '0' && *p <= '9')
        ++p;
    const int64_t digitCount = p - digits;
    bool fits = true;
    for (int64_t i = 0; i < digitCount; ++i) {
        if (len >= 60) {
            fits = false;
            break;
        }
        if (i > 0 && (digitCount - i) % 3 == 0)
            result[len++] = static_cast<char>(separator);
        result[len++] = digits[i];
    }
    while (fits && *p) {  // the rest (decimals, text) unchanged
        if (len >= 60) {
            fits = false;
            break;
        }
        result[len++] = *p++;
    }
    if (!fits || len > CALCONV_THOUSANDS_BUFFER - 1) {
        for (int i = 0; i < CALCONV_THOUSANDS_BUFFER - 1; ++i)
            out[i] = i < len ? result[i] : ' ';
        out[CALCONV_THOUSANDS_BUFFER - 1] = '\0';
        return -1;
    }
    for (int i = 0; i < len; ++i)
        out[i] = result[i];
    out[len] = '\0';
    return len;
}

} // extern "C"
