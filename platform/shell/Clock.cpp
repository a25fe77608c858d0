/*
 * Turns clock readings into UTC seconds and converts between Gregorian dates and day numbers
 * counted from 1970-01-01. The default Clock::utcSeconds turns a local reading into seconds with
 * daysFromCivil and subtracts the offset. SystemClock instead reads time() directly and finds its
 * offset by comparing the local and UTC breakdowns of one instant.
 */
#include "platform/shell/Clock.h"

#include "platform/base/FloorDiv.h"

#include <ctime>

namespace lunavex::shell {

std::int64_t Clock::utcSeconds() const
{
    // With now() at 1970-01-01 01:00:00 and an offset of 60, this gives 0 * 86400 + 3600 - 3600 =
    // 0.
    const LocalDateTime t = now();
    return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second -
           std::int64_t{utcOffsetMinutes()} * 60;
}

std::int64_t SystemClock::utcSeconds() const
{
    return static_cast<std::int64_t>(std::time(nullptr));   // POSIX: seconds of UTC since 1970
}

LocalDateTime SystemClock::now() const
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
#if defined(_WIN32)
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    LocalDateTime r;
    r.year = tm.tm_year + 1900;
    r.month = tm.tm_mon + 1;
    r.day = tm.tm_mday;
    r.hour = tm.tm_hour;
    r.minute = tm.tm_min;
    // A leap second (tm_sec 60) is read as 59 to stay in LocalDateTime's range.
    r.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    return r;
}

int SystemClock::utcOffsetMinutes() const
{
    // Local time minus UTC, from the same broken-down times (portable: no
    // tm_gmtoff); tzset so that a changed TZ is seen.
    tzset();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
#if defined(_WIN32)
    localtime_s(&local, &t);
    gmtime_s(&utc, &t);
#else
    localtime_r(&t, &local);
    gmtime_r(&t, &utc);
#endif
    // Whole day counts carry a change of date: local Dec 31 23:00 against UTC Jan 1 04:00 gives
    // -300 minutes. Seconds are left out, since both breakdowns come from the same instant.
    const std::int64_t localSeconds =
        daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 + local.tm_hour * 3600 +
        local.tm_min * 60;
    const std::int64_t utcSeconds =
        daysFromCivil(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday) * 86400 + utc.tm_hour * 3600 + utc.tm_min * 60;
    return static_cast<int>((localSeconds - utcSeconds) / 60);
}

// Civil-calendar day counts in 400-year eras of 146097 days, March-based
// years so that the leap day ends the year.
std::int64_t daysFromCivil(std::int64_t year, int month, int day)
{
    // For 1970-01-01: y 1969, era 4, yoe 369, mp 10, doy 306, doe 135080, and 4 * 146097 + 135080
    // - 719468 = 0; 719468 is the day number of 1970-01-01 counted from 0000-03-01.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv<std::int64_t>(y, 400);
    const std::int64_t yoe = y - era * 400;                                // 0..399
    const std::int64_t mp = (month + 9) % 12;                              // March = 0 .. February = 11
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;                 // 0..365
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;        // 0..146096
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day)
{
    // Reverses daysFromCivil: day 0 gives doe 135080, yoe 369, doy 306 and mp 10, hence day 1,
    // month 1 and year 369 + 1600 + 1 = 1970. floorDiv keeps eras right before 0000-03-01.
    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv<std::int64_t>(z, 146097);
    const std::int64_t doe = z - era * 146097;                                   // 0..146096
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // 0..399
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);            // 0..365
    const std::int64_t mp = (5 * doy + 2) / 153;                                 // 0..11
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);                        // 1..31
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);                         // 1..12
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}


} // namespace lunavex::shell
