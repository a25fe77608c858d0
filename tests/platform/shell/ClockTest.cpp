// The computer clock stand-ins and the civil day arithmetic behind the fake.
#include "platform/shell/Clock.h"
#include "tests/support/FakeShell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace lunavex::shell;

namespace {

TEST(ClockTest, DayCountsOfKnownDates)
{
    struct Case { std::int64_t y; int m, d; std::int64_t days; };
    const Case cases[] = {
        {1970, 1, 1, 0},
        {2001, 1, 1, 11323},        // JDN 2451911 - 2440588
        {2000, 2, 29, 11016},
        {2000, 3, 1, 11017},
        {1900, 3, 1, -25508},       // 1900 is no leap year
        {-3200, 1, 1, -1888304},    // proleptic, negative years (JDN 552284)
        {6000, 1, 1, 1471927},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(daysFromCivil(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
        std::int64_t y = 0; int m = 0, d = 0;
        civilFromDays(c.days, y, m, d);
        EXPECT_EQ(y, c.y); EXPECT_EQ(m, c.m); EXPECT_EQ(d, c.d);
    }
    // Every day of 1600-01-01 .. 2400-12-31 round-trips and counts up by one.
    const std::int64_t first = daysFromCivil(1600, 1, 1), last = daysFromCivil(2400, 12, 31);
    int bad = 0;
    for (std::int64_t n = first; n <= last; ++n) {
        std::int64_t y = 0; int m = 0, d = 0;
        civilFromDays(n, y, m, d);
        bad += daysFromCivil(y, m, d) != n;
    }
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(last - first + 1, 801 / 400 * 146097 + (daysFromCivil(2401, 1, 1) - daysFromCivil(2400, 1, 1)));
}

TEST(ClockTest, FakeClockAdvancesAcrossDaysMonthsAndYears)
{
    FakeClock clock({2001, 12, 31, 23, 59, 58});
    clock.advanceSeconds(3);
    EXPECT_EQ(clock.now(), (LocalDateTime{2002, 1, 1, 0, 0, 1}));
    clock.set({2024, 2, 28, 12, 0, 0});
    clock.advanceSeconds(86400);
    EXPECT_EQ(clock.now(), (LocalDateTime{2024, 2, 29, 12, 0, 0}));
    clock.advanceSeconds(-86400 * 2 - 1);
    EXPECT_EQ(clock.now(), (LocalDateTime{2024, 2, 27, 11, 59, 59}));
    clock.advanceSeconds(5);
    EXPECT_EQ(clock.now().second, 4);
}

TEST(ClockTest, SystemClockMatchesTheLocalTime)
{
    SystemClock clock;
    const LocalDateTime a = clock.now();
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    EXPECT_EQ(a.year, tm.tm_year + 1900);
    EXPECT_GE(a.month, 1); EXPECT_LE(a.month, 12);
    EXPECT_GE(a.day, 1); EXPECT_LE(a.day, 31);
    EXPECT_GE(a.hour, 0); EXPECT_LE(a.hour, 23);
    EXPECT_GE(a.second, 0); EXPECT_LE(a.second, 59);
    // Within a few seconds of the C library's reading.
    const std::int64_t sa = daysFromCivil(a.year, a.month, a.day) * 86400 + a.hour * 3600 + a.minute * 60 + a.second;
    const std::int64_t sb = daysFromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) * 86400 + tm.tm_hour * 3600 +
                            tm.tm_min * 60 + tm.tm_sec;
    EXPECT_LE(std::abs(sb - sa), 2);
}

// The system clock's UTC reading does not depend on the zone in TZ: at
// +05:45 (Kathmandu), +14:00 (Kiritimati), -03:30 or -02:30 (St John's,
// winter or summer) and under a TZ the system does not know (read as UTC)
// it is the C library's time; the local reading is that plus the offset.
TEST(ClockTest, SystemClockUtcReadingInEveryZone)
{
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    const struct {
        const char* tz;
        int minutes, summerMinutes;
    } cases[] = {
        {"Asia/Kathmandu", 345, 345},
        {"Pacific/Kiritimati", 840, 840},
        {"America/St_Johns", -210, -150},
        {"No/Such_Zone", 0, 0},
    };
    for (const auto& c : cases) {
        setenv("TZ", c.tz, 1);
        tzset();
        SystemClock clock;
        const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
        const std::int64_t utc = clock.utcSeconds();
        const int offset = clock.utcOffsetMinutes();
        const LocalDateTime local = clock.now();
        const std::int64_t after = static_cast<std::int64_t>(std::time(nullptr));
        EXPECT_GE(utc, before) << c.tz;
        EXPECT_LE(utc, after) << c.tz;
        EXPECT_TRUE(offset == c.minutes || offset == c.summerMinutes) << c.tz << " " << offset;
        const std::int64_t localSeconds =
            daysFromCivil(local.year, local.month, local.day) * 86400 + local.hour * 3600 + local.minute * 60 + local.second;
        EXPECT_LE(std::abs(localSeconds - offset * 60 - utc), 2) << c.tz;
    }
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// The fake set to a UTC instant and a system offset reads locally, and
// gives the instant back.
TEST(ClockTest, FakeClockSetToAUtcInstant)
{
    FakeClock clock;
    clock.setUtc({2026, 12, 31, 20, 0, 0}, 840);
    EXPECT_EQ(clock.now(), (LocalDateTime{2027, 1, 1, 10, 0, 0}));
    EXPECT_EQ(clock.utcOffsetMinutes(), 840);
    EXPECT_EQ(clock.utcSeconds(), daysFromCivil(2026, 12, 31) * 86400 + 20 * 3600);
    clock.setUtc({2026, 1, 1, 0, 10, 0}, -210);
    EXPECT_EQ(clock.now(), (LocalDateTime{2025, 12, 31, 20, 40, 0}));
    EXPECT_EQ(clock.utcSeconds(), daysFromCivil(2026, 1, 1) * 86400 + 600);
}

} // namespace
