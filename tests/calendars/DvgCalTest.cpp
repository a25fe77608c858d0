// The Dorran-Varnel Goddess calendar: the closed forms against the walk of
// the calendar's definition, edge cases, parser, steps and texts.
#include "calendars/DVGCal.h"

#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <random>

#include "calendars/DatePr2.h"

using namespace lunavex;

namespace {

// These bound the days checked one by one below; the comparison with the definition's walk also
// runs 400000 days beyond each end.
constexpr int32_t kFirstJdn = 552283;
constexpr int32_t kLastJdn = 3912515;

// --- The definition, written out literally (walks over years and months). ---
bool refShort(int64_t y) { return y % 10 == 0 || y % 235 == 0; }
// A year is short, 383 days, when divisible by 10 or by 235, and 384 days otherwise.
int64_t refYearLength(int64_t y) { return refShort(y) ? 383 : 384; }
// Odd months have 30 days and even ones 29, while month 13 has 30 unless the year is short. Months
// 1..12 sum to 354, which matches both year lengths.
int64_t refMonthLength(int64_t y, int64_t m)
{
    if (m == 13)
        return refShort(y) ? 29 : 30;
    return m % 2 == 1 ? 30 : 29;
}

struct RefDate {
    int64_t cycle, year, month, day;
};

// Reduces the day to an offset inside a 180432-day cycle counted from 2415611, then walks years
// and months. Example: JDN 2415610 gives n = -1, raised to 180431 with k = -1. Years 1..469 take
// 180049 days and months 1..12 take 354, leaving day 29 of month 13, year 470, cycle 0.
RefDate refJdnToDvg(int64_t jdn)
{
    int64_t n = jdn - 2415611, k = 0;
    while (n > 180431) { n -= 180432; ++k; }
    while (n < 0) { n += 180432; --k; }
    int64_t y = 1;
    while (n >= refYearLength(y)) { n -= refYearLength(y); ++y; }
    int64_t m = 1;
    while (n >= refMonthLength(y, m)) { n -= refMonthLength(y, m); ++m; }
    return {k + 1, y, m, n + 1};
}

// Adds whole cycles, then the lengths of the earlier years and months. Month 13's length is never
// needed because it is the last month.
int64_t refDvgToJdn(int64_t cycle, int64_t year, int64_t month, int64_t day)
{
    int64_t jdn = 2415611 + (cycle - 1) * 180432;
    for (int64_t y = 1; y < year; ++y)
        jdn += refYearLength(y);
    for (int64_t m = 1; m < month; ++m)
        jdn += m % 2 == 1 ? 30 : 29;
    return jdn + day - 1;
}

// Converts through the module by setting only jdn.
DvgDate dvgOfJdn(int32_t jdn)
{
    DvgDate d;
    d.jdn = jdn;
    JdnToDvgDate(d);
    return d;
}

// Builds a date from its fields alone, leaving jdn and valid default-constructed for DvgDateToJdn
// to fill.
DvgDate dvg(int32_t cycle, int16_t year, int16_t month, int16_t day)
{
    DvgDate d;
    d.cycle = cycle;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

} // namespace

// In one 470-year cycle there are 47 multiples of 10 and 2 of 235, and year 470 is both, giving 48
// short years. That makes 470 × 384 − 48 = 180432 days, which must equal kDvgCycleDays. Month
// numbers outside 1..13 have length 0.
TEST(DvgCal, YearAndMonthLengths)
{
    int32_t shortYears = 0, days = 0;
    for (int32_t y = 1; y <= 470; ++y) {
        shortYears += DvgIsShortYear(y);
        days += DvgYearLength(y);
        int32_t months = 0;
        for (int32_t m = 1; m <= 13; ++m)
            months += DvgMonthLength(y, m);
        EXPECT_EQ(months, DvgYearLength(y)) << y;
    }
    EXPECT_EQ(shortYears, 48);
    EXPECT_EQ(days, kDvgCycleDays);
    EXPECT_EQ(DvgMonthLength(10, 13), 29);
    EXPECT_EQ(DvgMonthLength(11, 13), 30);
    EXPECT_EQ(DvgMonthLength(235, 13), 29);
    EXPECT_EQ(DvgMonthLength(1, 0), 0);
    EXPECT_EQ(DvgMonthLength(1, 14), 0);
}

// Every day of the supported range: the date advances by exactly one day,
// rolling over only at the month's, year's and cycle's length; the walk of
// the definition carried forward agrees; JDN -> date -> JDN is the identity.
TEST(DvgCal, ContinuityWalkOverTheSupportedRange)
{
    // The walk starts from the definition's date for the first day and is then advanced by hand,
    // one day per step, independently of the module.
    const RefDate start = refJdnToDvg(kFirstJdn);
    int64_t c = start.cycle, y = start.year, m = start.month, d = start.day;
    int64_t failures = 0;
    // Stops after 10 failures so that a systematic error does not flood the output over more than
    // three million days.
    for (int32_t jdn = kFirstJdn; jdn <= kLastJdn && failures < 10; ++jdn) {
        const DvgDate date = dvgOfJdn(jdn);
        // Only the fields go back in; DvgDateToJdn must succeed and restore this jdn.
        DvgDate back = dvg(date.cycle, date.year, date.month, date.day);
        const bool ok = date.cycle == c && date.year == y && date.month == m && date.day == d && date.valid &&
                        DvgDateToJdn(back) && back.jdn == jdn && back.valid;
        if (!ok) {
            ADD_FAILURE() << "jdn " << jdn << ": " << DvgDateText(date, 1, false) << ", walk " << c << "-" << y << "-"
                          << m << "-" << d << ", back " << back.jdn;
            ++failures;
        }
        // The day rolls into the next month, months past 13 into the next year, and years past 470
        // into the next cycle.
        if (++d > refMonthLength(y, m)) {
            d = 1;
            if (++m > 13) {
                m = 1;
                if (++y > 470) {
                    y = 1;
                    ++c;
                }
            }
        }
    }
    std::cout << "DVG range: JDN " << kFirstJdn << " = " << DvgDateText(dvgOfJdn(kFirstJdn), 1, true) << ", JDN "
              << kLastJdn << " = " << DvgDateText(dvgOfJdn(kLastJdn), 1, true) << "\n";
}

TEST(DvgCal, ClosedFormsEqualTheDefinitionsWalk)
{
    int64_t compared = 0;
    // Every 89th day from 400000 before the first day to 400000 after the last. The 64-bit
    // reference cannot overflow, so it also checks the module beyond the range walked daily.
    for (int64_t jdn = kFirstJdn - 400000; jdn <= kLastJdn + 400000; jdn += 89) {
        const RefDate r = refJdnToDvg(jdn);
        const DvgDate d = dvgOfJdn(static_cast<int32_t>(jdn));
        ASSERT_EQ(d.cycle, r.cycle) << jdn;
        ASSERT_EQ(d.year, r.year) << jdn;
        ASSERT_EQ(d.month, r.month) << jdn;
        ASSERT_EQ(d.day, r.day) << jdn;
        ASSERT_EQ(refDvgToJdn(r.cycle, r.year, r.month, r.day), jdn);
        ++compared;
    }
    std::cout << "compared " << compared << " days with the walk\n";
}

TEST(DvgCal, KnownDays)
{
    struct Case {
        int32_t jdn;
        const char* text;
    };
    // 2415611 is day 1 of year 1 of cycle 1, and the day before ends cycle 0. Because cycle 0
    // exists, two cycles back from cycle 1 is cycle -1. Texts print the year unpadded and month
    // and day with two digits.
    const Case cases[] = {
        {2415611, "1-1-01-01"},
        {2415610, "0-470-13-29"},
        {2415611 + 180432, "2-1-01-01"},
        {2452275, "1-96-07-17"},
        {2461381, "1-120-03-27"},
        {2415611 - 2 * 180432, "-1-1-01-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DvgDateText(dvgOfJdn(c.jdn), 1, false), c.text) << c.jdn;
    EXPECT_EQ(WeekdayNameOfJdn(2461381), "Sunday");
}

TEST(DvgCal, InversesOverAllDayNumbers)
{
    std::mt19937 rng(470);
    std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 100000; ++i) {
        // The first four iterations pin INT32_MIN, INT32_MIN + 1, INT32_MAX and INT32_MAX − 1; the
        // rest are uniform over all int32 values.
        const int32_t jdn = i < 4 ? (i < 2 ? INT32_MIN + i : INT32_MAX - (i - 2)) : any(rng);
        const DvgDate d = dvgOfJdn(jdn);
        DvgDate back = dvg(d.cycle, d.year, d.month, d.day);
        ASSERT_TRUE(DvgDateToJdn(back)) << jdn;
        ASSERT_EQ(back.jdn, jdn);
    }
}

TEST(DvgCal, Checks)
{
    struct Case {
        DvgDate date;
        bool valid;
    };
    // Month 13 holds a day 30 only in long years: 11, but not 10 or 235. Cycle -5000 is still
    // valid, but INT32_MAX and INT32_MIN put the day number outside int32.
    const Case cases[] = {
        {dvg(1, 10, 13, 30), false}, {dvg(1, 11, 13, 30), true},  {dvg(1, 1, 2, 30), false},
        {dvg(1, 471, 1, 1), false},  {dvg(1, 0, 1, 1), false},    {dvg(1, 1, 0, 1), false},
        {dvg(1, 1, 14, 1), false},   {dvg(1, 1, 1, 0), false},    {dvg(1, 1, 1, 31), false},
        {dvg(1, 235, 13, 30), false}, {dvg(-5000, 1, 1, 1), true}, {dvg(INT32_MAX, 1, 1, 1), false},
        {dvg(INT32_MIN, 1, 1, 1), false},
    };
    for (const Case& c : cases) {
        DvgDate d = c.date;
        // Seeding jdn with 99 shows that a refused date clears it to 0.
        d.jdn = 99;
        EXPECT_EQ(DvgDateToJdn(d), c.valid) << DvgDateText(c.date, 1, false);
        EXPECT_EQ(d.valid, c.valid);
        if (!c.valid) {
            EXPECT_EQ(d.jdn, 0);
        }
    }
}

TEST(DvgCal, Parser)
{
    struct Case {
        const char* text;
        bool ok;
        int32_t cycle = 0, year = 0;
    };
    // Three numbers mean year-month-day of cycle 1, and four put the cycle first; the cycle may be
    // negative but not -0. Cycle 9999 starts at 2415611 + 9998 × 180432 = 1806374747, inside
    // int32, while cycle 20000 would need about 3.6 billion and is refused.
    const Case cases[] = {
        {"120-3-27", true, 1, 120},
        {"1-120-3-27", true, 1, 120},
        {"1-120-03-27 DVG", true, 1, 120},
        {" 1 - 120 - 3 - 27 ", true, 1, 120},
        {"-1-120-3-27", true, -1, 120},
        {"0-470-13-29", true, 0, 470},
        {"-0-120-3-27", false},
        {"-a-120-3-27", false},
        {"1-120-3-", false},
        {"1-1-1", true, 1, 1},
        {"1-1-", false},      // shorter than five characters
        {"", false},
        {"1-10-13-30", false},
        {"1-471-1-1", false},
        {"1-120-3-27-5", false},   // five numbers are no date
        {"1--120-3-27", false},
        {"-120-3-27", false},      // an empty cycle
        {"abcdefgh", false},
        {"1-120-3-99999999999999999999", false},
        {"99999999999-1-1-1", false},
        {"9999-1-1-1", true, 9999, 1},
        {"20000-1-1-1", false},    // beyond the int32 day numbers
        {"1-70000-1-1", false},
        {"1/120/3/27", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DvgDate d;
        // jdn and valid start set, so the test sees both reset when parsing fails.
        d.jdn = 7;
        d.valid = true;
        EXPECT_EQ(ParseDvgDate(c.text, d), c.ok);
        EXPECT_EQ(d.valid, c.ok);
        if (c.ok) {
            EXPECT_EQ(d.cycle, c.cycle);
            EXPECT_EQ(d.year, c.year);
            EXPECT_EQ(d.jdn, refDvgToJdn(d.cycle, d.year, d.month, d.day));
        } else {
            EXPECT_EQ(d.jdn, 0);
        }
    }
    // A default-constructed record parses to the same JDN listed among the known days.
    DvgDate d;
    ASSERT_TRUE(ParseDvgDate("1-120-3-27", d));
    EXPECT_EQ(d.jdn, 2461381);
}

TEST(DvgCal, ParserSurvivesRandomTexts)
{
    std::mt19937 rng(180432);
    const std::string alphabet = "-0123456789--- DVGx/.+1";
    int accepted = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        if (i % 2 == 0) {  // [cycle-]year-month-day with values around and beyond the limits
            // Cycles are mostly -20..19, but one in eight is an unsigned 32-bit value whose day
            // numbers lie far outside int32. A quarter of the texts print cycle 0 instead.
            const int64_t cycle = rng() % 8 == 0 ? static_cast<int64_t>(rng()) : static_cast<int64_t>(rng() % 40) - 20;
            text = std::to_string(rng() % 4 == 0 ? 0 : cycle) + "-" + std::to_string(rng() % 480) + "-" +
                   std::to_string(rng() % 15) + "-" + std::to_string(rng() % 32);
            // A quarter drop the cycle, which exercises the three-number form of cycle 1.
            if (rng() % 4 == 0)
                text.erase(0, text.find('-') + 1);  // year-month-day of cycle 1
            if (rng() % 4 == 0)
                text.insert(rng() % (text.size() + 1), 1, alphabet[rng() % alphabet.size()]);
        } else {
            const int length = static_cast<int>(rng() % 40);
            for (int k = 0; k < length; ++k)
                text += alphabet[rng() % alphabet.size()];
        }
        // A failed parse must leave the record invalid with jdn 0.
        DvgDate d;
        if (ParseDvgDate(text, d)) {
            ASSERT_TRUE(d.valid);
            const DvgDate again = dvgOfJdn(d.jdn);
            ASSERT_EQ(again.cycle, d.cycle) << text;
            ASSERT_EQ(again.year, d.year) << text;
            ASSERT_EQ(again.month, d.month) << text;
            ASSERT_EQ(again.day, d.day) << text;
            ++accepted;
        } else {
            ASSERT_FALSE(d.valid);
            ASSERT_EQ(d.jdn, 0);
        }
    }
    std::cout << "accepted " << accepted << " of 5000 random texts\n";
    EXPECT_GT(accepted, 100);
}

TEST(DvgCal, Steps)
{
    enum Kind { Cycle, Year, Month };
    struct Case {
        DvgDate from;
        Kind kind;
        bool forward;
        const char* to;
    };
    // Year and month steps clamp day 30 into a shorter month and cross cycle boundaries in both
    // directions. A cycle step keeps year, month and day.
    const Case cases[] = {
        {dvg(1, 470, 5, 10), Year, true, "2-1-05-10"},
        {dvg(1, 1, 5, 10), Year, false, "0-470-05-10"},
        {dvg(1, 9, 13, 30), Year, true, "1-10-13-29"},
        {dvg(1, 11, 13, 30), Year, false, "1-10-13-29"},
        {dvg(1, 1, 1, 30), Month, false, "0-470-13-29"},
        {dvg(1, 1, 1, 30), Month, true, "1-1-02-29"},
        {dvg(1, 1, 13, 30), Month, true, "1-2-01-30"},
        {dvg(1, 470, 13, 29), Month, true, "2-1-01-29"},
        {dvg(1, 9, 12, 29), Month, true, "1-9-13-29"},
        {dvg(1, 11, 12, 29), Month, false, "1-11-11-29"},
        {dvg(1, 120, 3, 27), Cycle, true, "2-120-03-27"},
        {dvg(0, 120, 3, 27), Cycle, false, "-1-120-03-27"},
    };
    for (const Case& c : cases) {
        DvgDate d = c.from;
        if (c.kind == Cycle)
            AddDvgCycle(d, c.forward);
        else if (c.kind == Year)
            AddDvgYear(d, c.forward);
        else
            AddDvgMonth(d, c.forward);
        EXPECT_EQ(DvgDateText(d, 1, false), c.to) << DvgDateText(c.from, 1, false);
        EXPECT_TRUE(DvgDateToJdn(d));
    }
    // Stepping forward from the largest cycle must not wrap around to a negative one.
    DvgDate top = dvg(INT32_MAX, 1, 1, 1);
    AddDvgCycle(top, true);  // stays inside int32
    EXPECT_EQ(top.cycle, INT32_MAX);
}

TEST(DvgCal, Texts)
{
    // Format 1 is the short text, and the flag appends the DVG tag to it. Format 2 adds the
    // weekday, month name, day and cycle-year, format 3 is a sentence, and any other format gives
    // an empty text.
    const DvgDate d = dvgOfJdn(2461381);
    EXPECT_EQ(DvgDateText(d, 1, true), "1-120-03-27 DVG");
    EXPECT_EQ(DvgDateText(d, 1, false), "1-120-03-27");
    EXPECT_EQ(DvgDateText(d, 2, true), "1-120-03-27 DVG (Sunday, Cerridwen 27, 1-120)");
    EXPECT_EQ(DvgDateText(d, 3, true), "The 27th day of Cerridwen in the year 120 of cycle 1");
    EXPECT_EQ(DvgDateText(d, 4, true), "");
    EXPECT_EQ(DvgDateText(dvg(-1, 5, 13, 1), 3, true), "The 1st day of Maria in the year 5 of cycle -1");
    EXPECT_EQ(DvgMonthName(1), "Athena");
    EXPECT_EQ(DvgMonthName(13), "Maria");
    EXPECT_EQ(DvgMonthName(0), "");
}
