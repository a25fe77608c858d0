// Time-zone entries, the time-scale conversions and the time-line pieces.
#include "session/MainLists.h"
#include "session/TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace lunavex;

// Half-hour steps from -12 h to +12 h give 24 * 2 + 1 = 49 entries, with "GMT" at index 24.
TEST(TimeZoneList, FortyNineEntriesFromMinusToPlusTwelveHours)
{
    const auto entries = TimeZoneEntries();
    ASSERT_EQ(entries.size(), 49u);
    EXPECT_EQ(entries[0].text, "GMT - 12:00");
    EXPECT_EQ(entries[1].text, "GMT - 11:30");
    EXPECT_EQ(entries[23].text, "GMT - 00:30");
    EXPECT_EQ(entries[24].text, "GMT");
    EXPECT_EQ(entries[25].text, "GMT + 00:30");
    EXPECT_EQ(entries[48].text, "GMT + 12:00");
    // Every entry reads back as (k - 24) * 30 minutes.
    for (int k = 0; k < 49; ++k)
        EXPECT_EQ(TimeZoneMinutesOfEntry(entries[static_cast<size_t>(k)].text), (k - 24) * 30) << entries[static_cast<size_t>(k)].text;
}

TEST(TimeZoneList, MinutesOfOddTexts)
{
    // Texts with no readable hours and minutes, including an empty one, give 0 minutes.
    const struct { const char* text; int expected; } cases[] = {
        {"GMT - 11:30", -690}, {"GMT + 05:30", 330}, {"GMT", 0}, {"", 0}, {"GMT + ", 0}, {"GMT + xx:yy", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeZoneMinutesOfEntry(c.text), c.expected) << c.text;
}

TEST(TimeScale, AjdToCjdAndBack)
{
    // With the Greenwich flag, the result is the date plus 0.5 for any zone. In local time the
    // zone is added too: 720 minutes gives 2451545.0 + 0.5 + 0.5 = 2451546.0.
    const struct { bool greenwich; int16_t zone; double cjd; } cases[] = {
        {true, 0, 2451545.5}, {true, -300, 2451545.5}, {false, 0, 2451545.5},
        {false, -300, 2451545.5 - 300.0 / 1440}, {false, 720, 2451546.0}, {false, -720, 2451545.0},
    };
    double largest = 0;
    for (const auto& c : cases) {
        const double cjd = AjdToCjdWith(2451545.0, c.greenwich, c.zone);
        EXPECT_NEAR(cjd, c.cjd, 1e-9);
        const double back = CjdToAjdWith(cjd, c.greenwich, c.zone);
        largest = std::max(largest, std::abs(back - 2451545.0));
        EXPECT_NEAR(back, 2451545.0, 1e-9);
    }
    // Round trips across the whole supported range, every zone and both scales.
    for (double ajd = 552283.0; ajd <= 3912515.0; ajd += 9876.54321) {
        for (int16_t zone = -720; zone <= 720; zone += 30) {
            for (bool g : {false, true}) {
                const double back = CjdToAjdWith(AjdToCjdWith(ajd, g, zone), g, zone);
                largest = std::max(largest, std::abs(back - ajd));
            }
        }
    }
    // One day is 86400e6 microseconds, so the 1e-9 day tolerance is 86.4 microseconds.
    std::cout << "largest round-trip error: " << largest * 86400e6 << " microseconds (tolerance 1e-9 day)\n";
    EXPECT_LT(largest, 1e-9);
}

TEST(TimeScale, AjdOfClockReading)
{
    // 2000-01-01 is JDN 2451545; local midnight.
    EXPECT_DOUBLE_EQ(AjdOfClockReading(2451545, 0, 0, 0, 0), 2451544.5);
    // A zone 60 minutes east reaches midnight one hour before 0 h UT, so 60/1440 is subtracted.
    EXPECT_DOUBLE_EQ(AjdOfClockReading(2451545, 0, 0, 0, 60), 2451544.5 - 60.0 / 1440);
    EXPECT_NEAR(AjdOfClockReading(2451545, 12, 0, 0, 0), 2451545.0, 1e-12);
    // At -330 minutes, 23:59:59 local falls 5 h 30 min later in UT, so 330/1440 is added.
    EXPECT_NEAR(AjdOfClockReading(2451545, 23, 59, 59, -330), 2451545.5 - 1.0 / 86400 + 330.0 / 1440, 1e-9);
}

TEST(TimeScale, NowModeTimeText)
{
    // In Greenwich time, the zone is taken off and the result wraps, so 00:30 at zone 60 becomes
    // 23:30. With the last flag set, each expected text is six hours earlier still: 03:00 gives
    // 21:00, and 23:30 gives 17:30.
    const struct { int h, m; int16_t zone; bool g, q; const char* text; } cases[] = {
        {12, 0, 0, true, false, "12:00"},
        {12, 0, 60, false, false, "12:00"},
        {12, 0, 60, true, false, "11:00"},
        {0, 30, 60, true, false, "23:30"},
        {23, 45, -720, true, false, "11:45"},
        {3, 0, 0, false, true, "21:00"},
        {13, 5, 60, false, true, "07:05"},
        {0, 30, 60, true, true, "17:30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NowModeTimeText(c.h, c.m, c.zone, c.g, c.q), c.text) << c.h << ":" << c.m << " zone " << c.zone;
}

TEST(TimeScale, Suffixes)
{
    // A zero zone gets its own texts, which say that the two scales agree.
    EXPECT_EQ(TimeScaleSuffix(0, true, false), " (GMT=local)");
    EXPECT_EQ(TimeScaleSuffix(0, false, false), " (local=GMT)");
    EXPECT_EQ(TimeScaleSuffix(60, true, false), " (GMT)");
    EXPECT_EQ(TimeScaleSuffix(60, false, false), " (local)");
    EXPECT_EQ(TimeScaleSuffix(0, true, true), " (Greenwich QLW)");
    EXPECT_EQ(TimeScaleSuffix(-30, false, true), " (local QLW)");
}

TEST(TimeScale, DayFractionOfTheTimeLine)
{
    // Without the flag, the fraction is that of the date itself. With it, a quarter day is taken
    // off and the result wraps, so 0.125 gives 0.875.
    EXPECT_DOUBLE_EQ(TimeLineDayFraction(2451545.5, false), 0.5);
    EXPECT_DOUBLE_EQ(TimeLineDayFraction(2451545.5, true), 0.25);
    EXPECT_DOUBLE_EQ(TimeLineDayFraction(2451545.125, true), 0.875);
}
