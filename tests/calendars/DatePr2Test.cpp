// The Common Era / Julian core: names, texts, today's day number, parsing.
#include "calendars/DatePr2.h"
#include "tests/support/FakeShell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>

using namespace lunavex;

// Checks both directions of the Gregorian conversion, and that weekday numbering puts Monday at 1,
// so 0 is Sunday as in WeekdayNameOf.
TEST(DatePr2, ConversionAndWeekday)
{
    // Only the calendar letter and jdn matter here; JdnToDate fills year, month and day in place
    // from the stored day number.
    EuroDate d{0, 0, 0, kLetterGregorian, 2451911, 0};
    JdnToDate(d);
    EXPECT_EQ(FormatDate(d), "2001-01-01");
    EXPECT_EQ(DayOfWeek(2451911), 1);
    EXPECT_EQ(WeekdayNameOfJdn(2451911), "Monday");
    d.jdn = 2452275;
    JdnToDate(d);
    EXPECT_EQ(FormatDate(d), "2001-12-31");
    EXPECT_EQ(WeekdayNameOfJdn(2452275), "Monday");
    // Clearing jdn shows that DateToJdn derives the number from year, month and day (still
    // 2001-12-31). It writes that number back into the record as well as returning it.
    d.jdn = 0;
    EXPECT_EQ(DateToJdn(d), 2452275);
    EXPECT_EQ(d.jdn, 2452275);
    // Julian dates go through the same entry points with kLetterJulian, and the day number must
    // convert back to the same text.
    EXPECT_EQ(CivilToJdn(1582, 10, 5, kLetterJulian), 2299161);
    const EuroDate j = JdnToCivil(2299161, kLetterJulian);
    EXPECT_EQ(FormatDate(j), "1582-10-05");
}

// Indices outside the range give an empty string rather than failing; MonthName is indexed from 1,
// which leaves slot 0 empty.
TEST(DatePr2, Names)
{
    EXPECT_EQ(MonthNameOf(1), "January");
    EXPECT_EQ(MonthNameOf(12), "December");
    EXPECT_EQ(MonthNameOf(0), "");
    EXPECT_EQ(MonthNameOf(13), "");
    EXPECT_EQ(MonthName[0], "");
    EXPECT_EQ(WeekdayNameOf(0), "Sunday");
    EXPECT_EQ(WeekdayNameOf(6), "Saturday");
    EXPECT_EQ(WeekdayNameOf(7), "");
    EXPECT_EQ(WeekdayNameOf(-1), "");
}

// Years of five or more digits get comma groups, while shorter ones keep their minus sign bare.
// The year is never zero-padded, but month and day always take two digits.
TEST(DatePr2, FormatDate)
{
    struct Case {
        int32_t y, m, d;
        const char* text;
    };
    const Case cases[] = {
        {12345, 1, 2, "12,345-01-02"}, {9999, 1, 2, "9999-01-02"},   {-10000, 1, 2, "-10,000-01-02"},
        {-9999, 1, 2, "-9999-01-02"},  {10000, 12, 31, "10,000-12-31"}, {5, 1, 2, "5-01-02"},
        {-500, 3, 1, "-500-03-01"},    {0, 2, 29, "0-02-29"},         {2001, 12, 31, "2001-12-31"},
        {-5874898, 6, 3, "-5,874,898-06-03"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDate(EuroDate{c.y, c.m, c.d, kLetterGregorian, 0, 0}), c.text);
}

TEST(DatePr2, DayOfMonthTooltip)
{
    EXPECT_EQ(DayOfMonthTooltip(EuroDate{2001, 12, 31, kLetterGregorian, 0, 0}),
              "The 31st day of December in the year 2001 in the Common Era Calendar");
    EXPECT_EQ(DayOfMonthTooltip(EuroDate{2001, 12, 22, kLetterGregorian, 0, 0}),
              "The 22nd day of December in the year 2001 in the Common Era Calendar");
    EXPECT_EQ(DayOfMonthTooltip(EuroDate{2001, 5, 13, kLetterJulian, 0, 0}),
              "The 13th day of May in the year 2001 in the Julian Calendar");
    EXPECT_EQ(DayOfMonthTooltip(EuroDate{-12345, 1, 1, kLetterGregorian, 0, 0}),
              "The 1st day of January in the year -12,345 in the Common Era Calendar");
}

// Separators go in every three digits counted from the right, never straight after a leading
// minus.
TEST(DatePr2, SeparateThousands)
{
    EXPECT_EQ(SeparateThousands("12345", ","), "12,345");
    EXPECT_EQ(SeparateThousands("12345", ""), "12345");
    EXPECT_EQ(SeparateThousands("1234567", ". "), "1.234.567");  // first character only
    EXPECT_EQ(SeparateThousands("-2147483648", ","), "-2,147,483,648");
    // Too long for the library's buffer: grouped whole, not cut off.
    EXPECT_EQ(SeparateThousands("123456789012345678", ","), "123,456,789,012,345,678");
}

// The minute is never rounded up to 24:00: 0.999999999 is 1439.99... minutes and still reads
// 23:59. Fractions below 0 or from 1 upward, NaN and the infinities all give the placeholder
// XX:XX:XX.
TEST(DatePr2, TimeOfDayText)
{
    const std::pair<double, const char*> cases[] = {
        {0.5, "12:00"},
        {0.99999999, "23:59"},
        {0.999999999, "23:59"},
        {1.0, "XX:XX:XX"},
        {-0.1, "XX:XX:XX"},
        {0.0, "00:00"},
        {7.0 / 24 + 5.0 / 1440, "07:05"},
        {7.0 / 24, "07:00"},
        {23.0 / 24 + 59.0 / 1440, "23:59"},
        {std::numeric_limits<double>::quiet_NaN(), "XX:XX:XX"},
        {std::numeric_limits<double>::infinity(), "XX:XX:XX"},
        {-std::numeric_limits<double>::infinity(), "XX:XX:XX"},
    };
    for (auto [fraction, text] : cases)
        EXPECT_EQ(TimeOfDayText(fraction), text) << fraction;
}

// TodayJdn takes either explicit year, month and day or a clock, and the clock form must switch to
// the next day exactly at local midnight.
TEST(DatePr2, TodayJdn)
{
    EXPECT_EQ(TodayJdn(2001, 12, 31), 2452275);
    EXPECT_EQ(TodayJdn(2026, 12, 12), 2461387);
    shell::FakeClock clock(shell::LocalDateTime{2001, 12, 31, 23, 59, 59});
    EXPECT_EQ(TodayJdn(clock), 2452275);
    clock.advanceSeconds(1);  // local midnight: the next day
    EXPECT_EQ(TodayJdn(clock), 2452276);
}

// ParseDate returns 1 for a valid date and 0 for text that is not year-month-day. It returns -1
// for well-formed text naming an impossible or out-of-range date; valid is set only on 1.
TEST(DatePr2, ParseDate)
{
    struct Case {
        const char* text;
        int32_t letter;
        int16_t result;
        int32_t y = 0, m = 0, d = 0, jdn = 0;
    };
    // The record's letter picks the calendar, and a trailing tag and spaces around numbers and
    // dashes are tolerated. The year limit lets 5800000-12-31 convert while 5800001 gives -1.
    const Case cases[] = {
        {"2001-12-31 CE", 'G', 1, 2001, 12, 31, 2452275},
        {"2001-12-31", 0, 1, 2001, 12, 31, 2452275},   // any other letter reads as 'G'
        {" 2001 - 12 - 31 ", 'G', 1, 2001, 12, 31, 2452275},
        {"1582-10-05 JC", 'J', 1, 1582, 10, 5, 2299161},
        {"-500-03-01", 'G', 1, -500, 3, 1, 1538498},
        {"4708-13-30 ARC", 'R', 1, 4708, 13, 30, 0},  // 'R': parsed, not converted
        {"2001/12/31", 'G', 0},
        {"2001-12", 'G', 0},
        {"1-2-3-4-5", 'G', 0},
        {"2001--12-31", 'G', 0},
        {"", 'G', 0},
        {"CE", 'G', 0},
        {"2001-02-29", 'G', -1},
        {"2001-13-01", 'G', -1},
        {"5800001-01-01", 'G', -1},
        {"123456789012345678901234567890-01-01", 'G', -1},  // never an integer overflow
        {"-99999999999-01-01", 'J', -1},
        {"5800000-12-31", 'G', 1, 5800000, 12, 31, 2120127925},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from a zeroed record carrying only the letter, so the expected jdn of 0
        // for 'R' shows that no conversion ran.
        EuroDate d{0, 0, 0, c.letter, 0, 0};
        EXPECT_EQ(ParseDate(c.text, d), c.result);
        EXPECT_EQ(d.valid, c.result == 1 ? 1 : 0);
        if (c.result == 1) {
            EXPECT_EQ(d.year, c.y);
            EXPECT_EQ(d.month, c.m);
            EXPECT_EQ(d.day, c.d);
            EXPECT_EQ(d.jdn, c.jdn);
        }
    }
}

// The year already stored in the record is held to the limit too, so a record holding 6000000
// refuses even a good text with -1 and stays invalid.
TEST(DatePr2, ParseDateYearLimitAlsoOnTheRecordsYear)
{
    EuroDate d{6000000, 1, 1, kLetterGregorian, 0, 1};
    EXPECT_EQ(ParseDate("2001-12-31", d), -1);
    EXPECT_EQ(d.valid, 0);
}

// Random date-like and malformed texts in both calendars: never a crash, and
// every accepted date converts back to itself.
TEST(DatePr2, ParseDateSurvivesRandomTexts)
{
    // The fixed seed gives the same texts, and the same printed count, on every run.
    std::mt19937 rng(2001);
    const std::string junk = "-- CEJ/.:+x";
    int accepted = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text;
        if (i % 2 == 0) {  // year-month-day with values around and beyond the limits, sometimes malformed
            // One year in eight is a random 32-bit value times 7, far beyond int32 and the parse
            // limit; the rest fall in -5000..8999. Months run 0..13, some with a leading zero, and
            // days 0..32, so many dates are impossible.
            const int64_t year = rng() % 8 == 0 ? static_cast<int64_t>(rng()) * 7 : static_cast<int64_t>(rng() % 14000) - 5000;
            text = std::to_string(year) + "-" + (rng() % 2 ? "0" : "") + std::to_string(rng() % 14) + "-" +
                   std::to_string(rng() % 33);
            // A quarter of these texts get one stray character at a random position.
            if (rng() % 4 == 0)
                text.insert(rng() % (text.size() + 1), 1, junk[rng() % junk.size()]);
        } else {
            // The other half are up to 39 characters drawn from digits, dashes, a space, the tag
            // letters and a slash.
            const int length = static_cast<int>(rng() % 40);
            for (int k = 0; k < length; ++k)
                text += "0123456789--- CEJ/"[rng() % 18];
        }
        // Every third text is read as Julian, the rest as Gregorian.
        const int32_t letter = i % 3 == 0 ? kLetterJulian : kLetterGregorian;
        EuroDate d{0, 0, 0, letter, 0, 0};
        const int16_t result = ParseDate(text, d);
        // No other status may appear, and valid must match the status exactly.
        ASSERT_TRUE(result == 1 || result == 0 || result == -1) << text;
        ASSERT_EQ(d.valid, result == 1 ? 1 : 0);
        if (result == 1) {
            ASSERT_LE(std::llabs(d.year), kParseYearLimit) << text;
            // An accepted date must convert back to itself in the same calendar.
            const EuroDate again = JdnToCivil(d.jdn, letter);
            ASSERT_EQ(again.year, d.year) << text;
            ASSERT_EQ(again.month, d.month) << text;
            ASSERT_EQ(again.day, d.day) << text;
            ++accepted;
        }
    }
    std::cout << "accepted " << accepted << " of 4000 random texts\n";
    // At least 100 acceptances keep the round-trip check from passing vacuously when nearly every
    // text is rejected.
    EXPECT_GT(accepted, 100);
}
