// The Varnel-Kesh Solilunar library: examples, reference table, a walk over
// every supported day, and refusal of impossible dates and malformed texts.
#include "calendars/vkslc/vkslc.h"
#include "tests/calendars/VkLltRefData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using lunavex::test::kFirstJdn;
using lunavex::test::kLastJdn;
using lunavex::test::kMax;
using lunavex::test::kMin;

// The conversion must return 1 for each day number given here, int32 extremes included.
VkDate fromJdn(int32_t jdn)
{
    VkDate d{};
    d.jdn = jdn;
    EXPECT_EQ(jdn_to_vkslcdate(&d), 1);
    return d;
}

// Flattens cycle and year into one year count under cycle 0, e.g. 86-41 becomes year 5201; the
// tests rely on vkmonth_length reading such a year beyond 60.
int32_t monthLength(int32_t cycle, int32_t year, int32_t month)
{
    VkDate d{};
    d.cycle = 0;
    d.year = cycle * 60 + year;
    d.month = month;
    d.day = 1;
    return vkmonth_length(&d);
}

TEST(Vkslc, ExamplesOfTheDesign)
{
    struct Case { int32_t jdn, cycle, year, month, day; };
    // Each row is checked in both directions; the first and last rows are neighbouring days across
    // a year boundary.
    const Case cases[] = {
        {2451550, 86, 40, 1, 1},    // 2000-01-06, first day of month 0
        {2452275, 86, 41, 13, 17},  // 2001-12-31
        {2461381, 87, 6, 11, 28},   // 2026-12-06
        {2451549, 86, 39, 12, 29},  // the day before month 0: last day of the 12-month year 86-39
    };
    for (const Case& c : cases) {
        const VkDate d = fromJdn(c.jdn);
        EXPECT_EQ(d.cycle, c.cycle) << c.jdn;
        EXPECT_EQ(d.year, c.year) << c.jdn;
        EXPECT_EQ(d.month, c.month) << c.jdn;
        EXPECT_EQ(d.day, c.day) << c.jdn;
        // valid and jdn start at 0, so the expected 1 and the day number can only come from the
        // conversion.
        VkDate back{c.cycle, c.year, c.month, c.day, 0, 0, 0, 0};
        EXPECT_EQ(vkslcdate_to_jdn(&back), 1);
        EXPECT_EQ(back.valid, 1);
        EXPECT_EQ(back.jdn, c.jdn);
    }
}

TEST(Vkslc, AgreesWithTheReferenceTable)
{
    const auto rows = lunavex::test::readVkLltRows();
    ASSERT_EQ(rows.size(), 400u);
    int mismatches = 0;
    for (const auto& r : rows) {
        const VkDate d = fromJdn(r.jdn);
        // 12 plus the long-year flag gives the months in the year; is_long_vkslc_year takes the
        // year before the cycle.
        const bool same = d.cycle == r.vkCycle && d.year == r.vkYear && d.month == r.vkMonth && d.day == r.vkDay &&
                          12 + is_long_vkslc_year(r.vkYear, r.vkCycle) == r.vkMonthsInYear &&
                          monthLength(r.vkCycle, r.vkYear, r.vkMonth) == r.vkMonthLength;
        // The reverse conversion runs even when the forward fields already differ, and both
        // results feed one mismatch count.
        VkDate back{r.vkCycle, r.vkYear, r.vkMonth, r.vkDay, 0, 0, 0, 0};
        vkslcdate_to_jdn(&back);
        if (!same || back.valid != 1 || back.jdn != r.jdn) {
            ++mismatches;
            ADD_FAILURE() << "JDN " << r.jdn << ": " << d.cycle << "-" << d.year << "-" << d.month << "-" << d.day;
        }
    }
    std::cout << "VK reference rows: " << rows.size() << ", mismatches: " << mismatches << " (tolerance 0)\n";
}

// Every day of the supported range: the date advances by exactly one day, the
// month and the year roll over only at their lengths, and the date converts back.
TEST(Vkslc, ContinuityWalkOverTheSupportedRange)
{
    // One day before the range, so the first day has a predecessor.
    VkDate prev = fromJdn(kFirstJdn - 1);
    int64_t failures = 0;
    int64_t longYears = 0;
    for (int32_t jdn = kFirstJdn; jdn <= kLastJdn && failures < 10; ++jdn) {
        VkDate cur{};
        cur.jdn = jdn;
        jdn_to_vkslcdate(&cur);
        // The previous month's length and its year's month count decide where the day and the
        // month roll over.
        const int32_t prevLength = monthLength(prev.cycle, prev.year, prev.month);
        const int32_t prevMonths = 12 + is_long_vkslc_year(prev.year, prev.cycle);
        VkDate expected = prev;
        if (prev.day < prevLength) {
            expected.day = prev.day + 1;
        } else if (prev.month < prevMonths) {
            expected.month = prev.month + 1;
            expected.day = 1;
        } else {
            expected.month = 1;
            expected.day = 1;
            // Year 60 closes a cycle: the next is year 1 of the next cycle.
            expected.year = prev.year == 60 ? 1 : prev.year + 1;
            expected.cycle = prev.year == 60 ? prev.cycle + 1 : prev.cycle;
            // Counted once per completed year, when that year ends after month 13.
            longYears += prevMonths == 13;
        }
        // The forward conversion also stores the month's length in reserved2 and the year's month
        // count in reserved1. Both must match the separate functions, and every month passed must
        // have 29 or 30 days.
        const bool lengthsOk = (prevLength == 29 || prevLength == 30) && cur.reserved2 == monthLength(cur.cycle, cur.year, cur.month) &&
                               cur.reserved1 == 12 + is_long_vkslc_year(cur.year, cur.cycle);
        VkDate back{cur.cycle, cur.year, cur.month, cur.day, 0, 0, 0, 0};
        vkslcdate_to_jdn(&back);
        if (!lengthsOk || cur.cycle != expected.cycle || cur.year != expected.year || cur.month != expected.month ||
            cur.day != expected.day || back.valid != 1 || back.jdn != jdn) {
            ++failures;
            ADD_FAILURE() << "JDN " << jdn << ": " << cur.cycle << "-" << cur.year << "-" << cur.month << "-" << cur.day;
        }
        prev = cur;
    }
    EXPECT_EQ(failures, 0);
    // 9200 years of 4131/334 months: about 36.9 % long years.
    EXPECT_GT(longYears, 3300);
    // 123/334 ≈ 0.368 of 9200 years is about 3388, inside the bounds.
    EXPECT_LT(longYears, 3500);
}

TEST(Vkslc, RefusesDatesThatDoNotExist)
{
    struct Case { int32_t cycle, year, month, day; };
    const Case cases[] = {
        {86, 0, 1, 1}, {86, 61, 1, 1}, {86, 40, 0, 1}, {86, 40, 14, 1},
        {86, 40, 1, 0}, {86, 40, 1, 31}, {86, 40, 1, -1}, {86, 40, -5, 1},
        {86, 40, 13, 1},                      // 86-40 has 12 months (86-41 has 13)
        {kMax, 60, 1, 1}, {kMin, 1, 1, 1},    // exist, but have no 32-bit day number
        {kMax, kMax, kMax, kMax}, {kMin, kMin, kMin, kMin},
    };
    // The 86-40 month-13 case and the month loop below rely on these two years.
    ASSERT_EQ(is_long_vkslc_year(40, 86), 0);
    ASSERT_EQ(is_long_vkslc_year(41, 86), 1);
    for (const Case& c : cases) {
        // valid is preset to 1 and jdn to 12345: a refusal must clear valid and leave jdn alone.
        VkDate d{c.cycle, c.year, c.month, c.day, 1, 0, 0, 12345};
        EXPECT_EQ(vkslcdate_to_jdn(&d), 0) << c.cycle << "-" << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(d.valid, 0);
        EXPECT_EQ(d.jdn, 12345);   // left as it was
    }
    // The last day of every month exists, the day after it does not.
    for (int32_t month = 1; month <= 13; ++month) {
        // Lengths come from the library, so this checks that conversion and vkmonth_length agree
        // on every month of the 13-month year 86-41.
        const int32_t length = monthLength(86, 41, month);
        VkDate last{86, 41, month, length, 0, 0, 0, 0};
        VkDate past{86, 41, month, length + 1, 0, 0, 0, 0};
        EXPECT_EQ(vkslcdate_to_jdn(&last), 1);
        EXPECT_EQ(vkslcdate_to_jdn(&past), 0);
    }
}

TEST(Vkslc, ExtremeInputsAndNullPointersAreHarmless)
{
    // Null arguments return 0 rather than crash; the parser refuses a null text or a null date.
    EXPECT_EQ(jdn_to_vkslcdate(nullptr), 0);
    EXPECT_EQ(vkslcdate_to_jdn(nullptr), 0);
    EXPECT_EQ(vkmonth_length(nullptr), 0);
    VkDate d{};
    EXPECT_EQ(vkslc_datestr_to_vkslc_date(nullptr, &d), 0);
    EXPECT_EQ(vkslc_datestr_to_vkslc_date("1-2-3-4", nullptr), 0);
    // At the int32 ends and around zero the date must stay within year 1..60, month 1..months in
    // the year and day 1..month length, and must convert back.
    for (int32_t jdn : {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax}) {
        const VkDate e = fromJdn(jdn);
        EXPECT_GE(e.year, 1);
        EXPECT_LE(e.year, 60);
        EXPECT_GE(e.month, 1);
        EXPECT_LE(e.month, e.reserved1);
        EXPECT_GE(e.day, 1);
        EXPECT_LE(e.day, e.reserved2);
        VkDate back{e.cycle, e.year, e.month, e.day, 0, 0, 0, 0};
        EXPECT_EQ(vkslcdate_to_jdn(&back), 1) << jdn;
        EXPECT_EQ(back.jdn, jdn);
    }
    // The same odd value serves as cycle and year; whatever it is, month 1 must get 29 or 30 days.
    for (int32_t v : {kMin, -1, 0, 1, kMax}) {
        const int32_t isLong = is_long_vkslc_year(v, v);
        EXPECT_TRUE(isLong == 0 || isLong == 1);
        VkDate m{v, v, 1, 1, 0, 0, 0, 0};
        const int32_t length = vkmonth_length(&m);
        EXPECT_TRUE(length == 29 || length == 30) << v;
    }
    // 5201 is 86 × 60 + 41, the 13-month year 86-41; month 14 does not exist there, so the length
    // is 0.
    VkDate m{0, 5201, 14, 1, 0, 0, 0, 0};
    EXPECT_EQ(vkmonth_length(&m), 0);
}

TEST(Vkslc, ParserReadsFourNumbersAndNothingElse)
{
    struct Case { const char* text; int32_t cycle, year, month, day; };
    // Four numbers; the cycle alone may be negative, the full int32 range is taken, and no
    // calendar check is made.
    const Case cases[] = {
        {"86-41-13-17", 86, 41, 13, 17},
        {" 86 - 41 - 13 - 17 ", 86, 41, 13, 17},
        {"-3-07-02-09", -3, 7, 2, 9},
        {"0-1-1-1", 0, 1, 1, 1},
        {"2147483647-1-1-1", kMax, 1, 1, 1},
        {"-2147483648-1-1-1", kMin, 1, 1, 1},
        {"86-99-99-99", 86, 99, 99, 99},       // read; the conversion refuses it
    };
    for (const Case& c : cases) {
        VkDate d{7, 7, 7, 7, 0, 0, 0, 0};
        EXPECT_EQ(vkslc_datestr_to_vkslc_date(c.text, &d), 1) << '"' << c.text << '"';
        {
            EXPECT_EQ(d.cycle, c.cycle) << c.text;
            EXPECT_EQ(d.year, c.year) << c.text;
            EXPECT_EQ(d.month, c.month) << c.text;
            EXPECT_EQ(d.day, c.day) << c.text;
        }
    }
    // Refused: numbers beyond int32 in either direction, three or five fields, empty fields, a
    // plus sign, decimals, letters, other separators and trailing text.
    const char* const refused[] = {
        "2147483648-1-1-1", "-2147483649-1-1-1", "1-99999999999999999999-1-1",
        "", "-", "86-41-13", "86-41-13-17-1", "86--41-13-17",
        "--86-41-13-17", "86-41-13-17 VK", "86/41/13/17", "+86-41-13-17",
        "86-41-13-17-", "86-41--13-17", "86-4a-13-17", "86.5-41-13-17", "86-41-13--17",
    };
    for (const char* text : refused) {
        VkDate d{7, 7, 7, 7, 0, 0, 0, 0};
        EXPECT_EQ(vkslc_datestr_to_vkslc_date(text, &d), 0) << '"' << text << '"';
        // A refused text leaves the date as it was.
        EXPECT_EQ(d.cycle, 7) << text;   // untouched
        EXPECT_EQ(d.day, 7) << text;
    }
}

TEST(Vkslc, ParserSurvivesRandomTexts)
{
    // Fixed seed: the same texts on each run.
    std::mt19937 rng(20261212);
    const std::string alphabet = "0123456789--- \tVK+.,/x";
    int accepted = 0;
    for (int n = 0; n < 5000; ++n) {
        const std::string text = lunavex::test::randomText(rng, n, alphabet);
        VkDate d{};
        const int16_t r = vkslc_datestr_to_vkslc_date(text.c_str(), &d);
        ASSERT_TRUE(r == 0 || r == 1);
        if (r == 1) {
            ++accepted;
            vkslcdate_to_jdn(&d);   // any numbers: valid or not, never a crash
            ASSERT_TRUE(d.valid == 0 || d.valid == 1);
        }
    }
    std::cout << "random VK texts accepted: " << accepted << " of 5000\n";
}

} // namespace
