// The calconv C library: layout, day arithmetic of both calendars, weekday,
// parsing and thousands separation, and robustness at the edges.
#include "calendars/calconv/calconv.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <string>

namespace {

EuroDate fromJdn(int32_t jdn, int32_t calendar)
{
    // Only calendar and jdn are set, and the conversion fills in year, month and day.
    EuroDate d{0, 0, 0, calendar, jdn, 0};
    jdn_to_euro_date(&d);
    return d;
}

int32_t toJdn(int32_t y, int32_t m, int32_t day, int32_t calendar)
{
    EuroDate d{y, m, day, calendar, 0, 0};
    // Returns the day number. The record's own jdn field is set as well, as KnownDaysBothWays
    // checks.
    return euro_date_to_jdn(&d);
}

// Reference month lengths, written independently of the library.
int monthDays(int64_t y, int m, bool julian)
{
    // Index 0 is a placeholder, so month m indexes the table directly.
    static const int kDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Adding 4 and taking the remainder again corrects C++'s negative remainder: -3 % 4 is -3,
    // which becomes 1, so -3 is not divisible by 4, while -4 gives 0.
    const bool div4 = ((y % 4) + 4) % 4 == 0;
    const bool leap = julian ? div4 : (div4 && (((y % 100) + 100) % 100 != 0 || ((y % 400) + 400) % 400 == 0));
    return (m == 2 && leap) ? 29 : kDays[m];
}

} // namespace

TEST(Calconv, EuroDateLayoutIsSixInt32)
{
    EXPECT_EQ(sizeof(EuroDate), 24u);
    EXPECT_EQ(offsetof(EuroDate, year), 0u);
    EXPECT_EQ(offsetof(EuroDate, month), 4u);
    EXPECT_EQ(offsetof(EuroDate, day), 8u);
    EXPECT_EQ(offsetof(EuroDate, calendar), 12u);
    EXPECT_EQ(offsetof(EuroDate, jdn), 16u);
    EXPECT_EQ(offsetof(EuroDate, valid), 20u);
}

TEST(Calconv, KnownDaysBothWays)
{
    struct Case {
        int32_t jdn;
        int32_t calendar;
        int32_t y, m, d;
    };
    // The same day, 2299161, is 1582-10-15 Gregorian and 1582-10-05 Julian. Year 0 exists and is a
    // leap year, as 0-02-29 shows.
    const Case cases[] = {
        {2451911, 'G', 2001, 1, 1},     {2452275, 'G', 2001, 12, 31},  {2451545, 'G', 2000, 1, 1},
        {2299161, 'G', 1582, 10, 15},   {2299161, 'J', 1582, 10, 5},   {2299160, 'J', 1582, 10, 4},
        {0, 'J', -4712, 1, 1},          {0, 'G', -4713, 11, 24},       {1721426, 'G', 1, 1, 1},
        {1721424, 'J', 1, 1, 1},        {1721120, 'G', 0, 3, 1},       {1721119, 'G', 0, 2, 29},
        {1721060, 'G', 0, 1, 1},        {1721059, 'G', -1, 12, 31},    {1721118, 'J', 0, 3, 1},
        {552283, 'G', -3201, 12, 31},   {3912515, 'G', 6000, 1, 1},    {2415611, 'G', 1901, 8, 14},
        {897474, 'G', -2255, 2, 5},     {2461381, 'G', 2026, 12, 6},   {2455242, 'G', 2010, 2, 14},
        {2451911, 0, 2001, 1, 1},  // calendar 0 reads as Gregorian
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jdn);
        const EuroDate d = fromJdn(c.jdn, c.calendar);
        EXPECT_EQ(d.year, c.y);
        EXPECT_EQ(d.month, c.m);
        EXPECT_EQ(d.day, c.d);
        EuroDate back{c.y, c.m, c.d, c.calendar, 0, 0};
        EXPECT_EQ(euro_date_to_jdn(&back), c.jdn);
        EXPECT_EQ(back.jdn, c.jdn);
    }
}

TEST(Calconv, DayOfWeek)
{
    const std::pair<int32_t, int32_t> cases[] = {
        {2451911, 1}, {2452275, 1}, {2451545, 6}, {2461381, 0}, {0, 1}, {-1, 0}, {INT32_MAX, 2}, {INT32_MIN, 6}};
    for (auto [jdn, dow] : cases)
        EXPECT_EQ(euro_day_of_week(jdn), dow) << jdn;
}

// Every day of -3200..6000 in both calendars: round trip, the date advances
// by exactly one day, the weekday by one.
TEST(Calconv, ContinuityWalkMinus3200To6000)
{
    // The character literals 'G' and 'J' are promoted to int32 calendar codes.
    for (int32_t calendar : {'G', 'J'}) {
        const bool julian = calendar == 'J';
        const int32_t first = toJdn(-3200, 1, 1, calendar);
        const int32_t last = toJdn(6000, 12, 31, calendar);
        EuroDate prev = fromJdn(first, calendar);
        ASSERT_EQ(prev.year, -3200);
        ASSERT_EQ(prev.month, 1);
        ASSERT_EQ(prev.day, 1);
        int32_t prevDow = euro_day_of_week(first);
        int64_t failures = 0;
        for (int32_t jdn = first + 1; jdn <= last && failures < 10; ++jdn) {
            const EuroDate d = fromJdn(jdn, calendar);
            // The expected next date is built from the previous one by adding one day with the
            // reference month lengths, in 64 bits.
            int64_t y = prev.year, m = prev.month, day = prev.day + 1;
            if (day > monthDays(y, static_cast<int>(m), julian)) {
                day = 1;
                if (++m > 12) {
                    m = 1;
                    ++y;
                }
            }
            EuroDate back = d;
            const int32_t dow = euro_day_of_week(jdn);
            // Each day is checked once for its date, its round trip, and a weekday one greater
            // than the day before.
            if (d.year != y || d.month != m || d.day != day || euro_date_to_jdn(&back) != jdn || dow != (prevDow + 1) % 7) {
                ADD_FAILURE() << "calendar " << char(calendar) << " jdn " << jdn << " gives " << d.year << "-" << d.month
                              << "-" << d.day;
                ++failures;
            }
            prev = d;
            prevDow = dow;
        }
        // The final date confirms that the walk reached 6000-12-31.
        EXPECT_EQ(prev.year, 6000);
        EXPECT_EQ(prev.month, 12);
        EXPECT_EQ(prev.day, 31);
    }
}

TEST(Calconv, ExtremeDayNumbersRoundTrip)
{
    for (int32_t calendar : {'G', 'J'})
        for (int32_t jdn : {INT32_MIN, INT32_MIN + 1, -1, 0, INT32_MAX - 1, INT32_MAX}) {
            // At the extreme day numbers the month must still be in 1..12 and the round trip
            // exact, so the conversion does not wrap.
            EuroDate d = fromJdn(jdn, calendar);
            EXPECT_GE(d.month, 1);
            EXPECT_LE(d.month, 12);
            EXPECT_EQ(euro_date_to_jdn(&d), jdn) << char(calendar) << " " << jdn;
        }
}

TEST(Calconv, DateToJdnCarriesMonthsAndSaturates)
{
    // Out-of-range months and days carry over: month 13 becomes January of the next year, day 0
    // the last day of the previous month, and 2001-02-30 becomes 2001-03-02.
    EXPECT_EQ(toJdn(2001, 13, 1, 'G'), toJdn(2002, 1, 1, 'G'));
    EXPECT_EQ(toJdn(2001, 0, 1, 'G'), toJdn(2000, 12, 1, 'G'));
    EXPECT_EQ(toJdn(2001, 2, 30, 'G'), toJdn(2001, 3, 2, 'G'));
    EXPECT_EQ(toJdn(2001, 1, 0, 'G'), toJdn(2000, 12, 31, 'G'));
    // Results beyond the int32 range saturate at its limits instead of wrapping.
    EXPECT_EQ(toJdn(INT32_MAX, INT32_MAX, INT32_MAX, 'G'), INT32_MAX);
    EXPECT_EQ(toJdn(INT32_MIN, INT32_MIN, INT32_MIN, 'J'), INT32_MIN);
    // A null record gives 0, and the next call must return without touching anything.
    EXPECT_EQ(euro_date_to_jdn(nullptr), 0);
    jdn_to_euro_date(nullptr);  // ignored
}

TEST(Calconv, StrToDate)
{
    struct Case {
        const char* text;
        int32_t calendar;
        int32_t status;
        int32_t y = 0, m = 0, d = 0;
    };
    // Status 0 means success, -5 a well-formed text whose date or number is out of range, and -1 a
    // malformed text. Years are limited to ±5800000, leading zeros are accepted, and '+' is not.
    // For 'R' the cases allow month 13 and day 30, but refuse 4708-01-31.
    const Case cases[] = {
        {"2001-12-31", 'G', 0, 2001, 12, 31},
        {"-500-03-01", 'G', 0, -500, 3, 1},
        {"0-02-29", 'G', 0, 0, 2, 29},
        {"2000-02-29", 'G', 0, 2000, 2, 29},
        {"0002001-01-09", 'G', 0, 2001, 1, 9},
        {"1900-02-29", 'J', 0, 1900, 2, 29},
        {"4708-13-30", 'R', 0, 4708, 13, 30},
        {"5800000-01-01", 'G', 0, 5800000, 1, 1},
        {"-5800000-01-01", 'G', 0, -5800000, 1, 1},
        {"1900-02-29", 'G', -5},
        {"2001-02-29", 'G', -5},
        {"2001-04-31", 'J', -5},
        {"2001-13-01", 'G', -5},
        {"2001-00-01", 'G', -5},
        {"2001-01-00", 'G', -5},
        {"4708-14-01", 'R', -5},
        {"4708-01-31", 'R', -5},
        {"5800001-01-01", 'G', -5},
        {"-5800001-01-01", 'G', -5},
        {"99999999999999999999999-01-01", 'G', -5},
        {"2001-99999999999999999999-01", 'G', -5},
        {"2001-12", 'G', -1},
        {"2001--12-31", 'G', -1},
        {"2001-12-31-", 'G', -1},
        {"--2001-12-31", 'G', -1},
        {"+2001-12-31", 'G', -1},
        {"2001-12-31x", 'G', -1},
        {"2001 -12-31", 'G', -1},
        {"-", 'G', -1},
        {"", 'G', -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // Fields preset to 7 show whether a failed parse wrote anything.
        EuroDate d{7, 7, 7, 0, 0, 0};
        EXPECT_EQ(str_to_date(text.data(), 2, &d, c.calendar), c.status);
        if (c.status == 0) {
            EXPECT_EQ(d.year, c.y);
            EXPECT_EQ(d.month, c.m);
            EXPECT_EQ(d.day, c.d);
            EXPECT_EQ(d.calendar, c.calendar);
        } else {
            EXPECT_EQ(d.year, 7);  // untouched on failure
            EXPECT_EQ(d.month, 7);
        }
        EXPECT_EQ(text, c.text);  // only read
    }
    std::string text = "2001-12-31";
    EuroDate d{};
    // Format 1 is refused; only format 2 is accepted.
    EXPECT_EQ(str_to_date(text.data(), 1, &d, 'G'), -1);  // only year-month-day
    EXPECT_EQ(str_to_date(nullptr, 2, &d, 'G'), -1);
    EXPECT_EQ(str_to_date(text.data(), 2, nullptr, 'G'), -1);
}

TEST(Calconv, SeparateThousands)
{
    struct Case {
        const char* number;
        char separator;
        const char* out;
        int32_t result;
    };
    // The result is the number of characters written, or -1 when the grouped text would not fit
    // the 20-byte buffer. In that case the first 19 characters and a terminator are kept. A sign
    // stays in front, and digits after '.' are not grouped.
    const Case cases[] = {
        {"12345", ',', "12,345", 6},
        {"-10000", ',', "-10,000", 7},
        {"999", ',', "999", 3},
        {"1000", ',', "1,000", 5},
        {"1234567", '.', "1.234.567", 9},
        {"-2147483648", ',', "-2,147,483,648", 14},
        {"+5800000", ',', "+5,800,000", 10},
        {"123456.789", ',', "123,456.789", 11},
        {"", ',', "", 0},
        {"-", ',', "-", 1},
        {"1234567890123456", ',', "1,234,567,890,123,4", -1},  // 21 characters: cut at 19
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        char out[20];
        // Filling with 'Z' makes any byte the function fails to write show up in the compared
        // string.
        std::memset(out, 'Z', sizeof out);
        EXPECT_EQ(separate_thousands(c.number, c.separator, out), c.result);
        EXPECT_STREQ(out, c.out);
    }
    char out[20];
    // A null number writes an empty string and returns 0, and a null output buffer returns -1.
    EXPECT_EQ(separate_thousands(nullptr, ',', out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(separate_thousands("123", ',', nullptr), -1);
    // A text far longer than any buffer is read to its end without harm.
    const std::string huge(5000, '9');
    EXPECT_EQ(separate_thousands(huge.c_str(), ',', out), -1);
    EXPECT_EQ(std::strlen(out), 19u);
}
