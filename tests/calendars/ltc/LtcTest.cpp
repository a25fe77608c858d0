// The Lunar Liberalia Triday library: examples, reference table, the cycle
// built year by year from the long-year rule, a walk over every supported day,
// and refusal of impossible dates and malformed texts.
#include "calendars/ltc/ltc.h"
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

// Sets only the jdn of a zero-initialised LltDate and converts it; the caller judges the result by
// its fields.
LltDate fromJdn(int32_t jdn)
{
    LltDate d{};
    d.jdn = jdn;
    jdn_to_ltclunar(&d);
    return d;
}

// Month 6 has 9 tridays, month 12 has 9 or 10 by the library's long-year test, and the others have
// 10. At 3 days a triday a year is 300 + 27 + 27 = 354 days, or 357 when month 12 has 10.
int32_t tridaysInMonth(int32_t month, int32_t year)
{
    return month == 6 ? 9 : month == 12 ? num_tridays_in_12th_month(year) : 10;
}

// Converts back; -1 when the library refuses the date.
int64_t toJdn(int32_t cycle, int32_t year, int32_t month, int32_t triday, int32_t day)
{
    // The seventh field is the jdn, preset to -1; a refused date is never converted, so -1 comes
    // back.
    LltDate d{cycle, year, month, triday, day, 0, -1};
    if (ltclunar_valid(&d) != 1)
        return -1;
    ltclunar_to_jdn(&d);
    return d.jdn;
}

TEST(Ltc, ExamplesOfTheDesign)
{
    struct Case { int32_t jdn, cycle, year, month, triday, day; };
    // The second row is the last day of cycle -1: year 384 is long, so month 12 ends at triday 10,
    // day 3.
    const Case cases[] = {
        {2415110, 0, 1, 1, 1, 1},        // 1900-03-31, the epoch
        {2415109, -1, 384, 12, 10, 3},   // the day before: year 384 is long, (47 * 384) mod 384 = 0
        {2461381, 0, 131, 7, 10, 3},     // 2026-12-06
        {2452275, 0, 105, 11, 6, 2},     // 2001-12-31
    };
    for (const Case& c : cases) {
        const LltDate d = fromJdn(c.jdn);
        EXPECT_EQ(d.cycle, c.cycle) << c.jdn;
        EXPECT_EQ(d.year, c.year) << c.jdn;
        EXPECT_EQ(d.month, c.month) << c.jdn;
        EXPECT_EQ(d.triday, c.triday) << c.jdn;
        EXPECT_EQ(d.day, c.day) << c.jdn;
        EXPECT_EQ(toJdn(c.cycle, c.year, c.month, c.triday, c.day), c.jdn);
    }
}

TEST(Ltc, AgreesWithTheReferenceTable)
{
    const auto rows = lunavex::test::readVkLltRows();
    ASSERT_EQ(rows.size(), 400u);
    int mismatches = 0;
    for (const auto& r : rows) {
        const LltDate d = fromJdn(r.jdn);
        // A row agrees only when all five fields, month 12's triday count for its year and the
        // conversion back all match.
        const bool same = d.cycle == r.lltCycle && d.year == r.lltYear && d.month == r.lltMonth &&
                          d.triday == r.lltTriday && d.day == r.lltDay &&
                          num_tridays_in_12th_month(r.lltYear) == r.lltTridaysInMonth12 &&
                          toJdn(r.lltCycle, r.lltYear, r.lltMonth, r.lltTriday, r.lltDay) == r.jdn;
        if (!same) {
            ++mismatches;
            ADD_FAILURE() << "JDN " << r.jdn << ": " << d.cycle << "-" << d.year << "-" << d.month << "-"
                          << d.triday << "-" << d.day;
        }
    }
    std::cout << "LLT reference rows: " << rows.size() << ", mismatches: " << mismatches << " (tolerance 0)\n";
}

// The cycle laid out year by year from the rule "(47 y) mod 384 < 47 is long",
// independently of the library's closed form, over three cycles around the epoch.
TEST(Ltc, YearStartsFollowTheLongYearRule)
{
    // 136077 days is one cycle: 47 long years of 357 days plus 337 short ones of 354, that is
    // 16779 + 119298.
    int64_t start = 2415110 - 136077;   // cycle -1, year 1
    int longYears = 0;
    for (int32_t cycle = -1; cycle <= 1; ++cycle) {
        for (int32_t year = 1; year <= 384; ++year) {
            // ASSERT stops at the first wrong start, since every later start is summed from it.
            ASSERT_EQ(toJdn(cycle, year, 1, 1, 1), start) << cycle << "-" << year;
            // 47 and 384 share no factor, so 47·y mod 384 hits each residue once per cycle and
            // exactly 47 years fall below 47; year 9 gives 39 (long), year 8 gives 376 (short).
            const bool isLong = (47 * year) % 384 < 47;
            longYears += isLong;
            EXPECT_EQ(num_tridays_in_12th_month(year), isLong ? 10 : 9);
            start += isLong ? 357 : 354;
        }
    }
    EXPECT_EQ(longYears, 3 * 47);
    // Three whole cycles later, start is the first day of cycle 2.
    EXPECT_EQ(toJdn(2, 1, 1, 1, 1), start);
}

TEST(Ltc, ContinuityWalkOverTheSupportedRange)
{
    // Starting one day early gives the first day of the range a predecessor.
    LltDate prev = fromJdn(kFirstJdn - 1);
    int64_t failures = 0;
    // Stops after ten failures, so a systematic error reports ten days, not every day.
    for (int32_t jdn = kFirstJdn; jdn <= kLastJdn && failures < 10; ++jdn) {
        const LltDate cur = fromJdn(jdn);
        LltDate expected = prev;
        // The successor comes from the previous date alone: day 1 to 3 first, then triday, month
        // and year.
        if (prev.day < 3) {
            expected.day = prev.day + 1;
        } else if (prev.triday < tridaysInMonth(prev.month, prev.year)) {
            expected.triday = prev.triday + 1;
            expected.day = 1;
        } else if (prev.month < 12) {
            expected.month = prev.month + 1;
            expected.triday = expected.day = 1;
        } else {
            expected.month = expected.triday = expected.day = 1;
            // After year 384 comes year 1 of the next cycle, e.g. -1-384-12-10-3 is followed by
            // 0-1-1-1-1.
            expected.year = prev.year == 384 ? 1 : prev.year + 1;
            expected.cycle = prev.year == 384 ? prev.cycle + 1 : prev.cycle;
        }
        if (cur.cycle != expected.cycle || cur.year != expected.year || cur.month != expected.month ||
            cur.triday != expected.triday || cur.day != expected.day ||
            toJdn(cur.cycle, cur.year, cur.month, cur.triday, cur.day) != jdn) {
            ++failures;
            ADD_FAILURE() << "JDN " << jdn << ": " << cur.cycle << "-" << cur.year << "-" << cur.month << "-"
                          << cur.triday << "-" << cur.day;
        }
        prev = cur;
    }
    EXPECT_EQ(failures, 0);
}

TEST(Ltc, RefusesDatesThatDoNotExist)
{
    ASSERT_EQ(num_tridays_in_12th_month(8), 9);     // (47 * 8) mod 384 = 376: short
    struct Case { int32_t cycle, year, month, triday, day; };
    // Each row breaks one bound: year 0 or 385, month 0 or 13, triday 0 or 11, day 0 or 4.
    const Case cases[] = {
        {0, 0, 1, 1, 1}, {0, 385, 1, 1, 1}, {0, 1, 0, 1, 1}, {0, 1, 13, 1, 1},
        {0, 1, 1, 0, 1}, {0, 1, 1, 11, 1}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 4},
        {0, 1, 6, 10, 1},                   // month 6 has 9 tridays
        {0, 1, 12, 10, 1},                  // year 1 is short: 9 tridays in month 12
        {kMax, 1, 1, 1, 1}, {kMin, 1, 1, 1, 1},   // no 32-bit day number
        {kMin, kMin, kMin, kMin, kMin}, {kMax, kMax, kMax, kMax, kMax},
    };
    for (const Case& c : cases) {
        // jdn is preset to 12345 so the test sees that neither call writes it for a refused date.
        LltDate d{c.cycle, c.year, c.month, c.triday, c.day, 0, 12345};
        EXPECT_EQ(ltclunar_valid(&d), 0) << c.cycle << "-" << c.year << "-" << c.month << "-" << c.triday << "-" << c.day;
        ltclunar_to_jdn(&d);
        EXPECT_EQ(d.jdn, 12345);   // an invalid date is left alone
    }
    EXPECT_GE(toJdn(0, 9, 12, 10, 3), 0);   // (47 * 9) mod 384 = 39: long year
}

TEST(Ltc, ExtremeInputsAndNullPointersAreHarmless)
{
    // Null is taken without a crash; the parsers refuse when the text or the date is null.
    jdn_to_ltclunar(nullptr);
    ltclunar_to_jdn(nullptr);
    EXPECT_EQ(ltclunar_valid(nullptr), 0);
    LltDate d{};
    EXPECT_EQ(parse_short_lunar_ltc_date(nullptr, &d), 0);
    EXPECT_EQ(parse_long_lunar_ltc_date(nullptr, &d), 0);
    EXPECT_EQ(parse_short_lunar_ltc_date("1-1-1-1", nullptr), 0);
    EXPECT_EQ(parse_long_lunar_ltc_date("0-1-1-1-1", nullptr), 0);
    // The int32 ends and the values around zero must each convert to a date and back.
    for (int32_t jdn : {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax}) {
        const LltDate e = fromJdn(jdn);
        EXPECT_EQ(toJdn(e.cycle, e.year, e.month, e.triday, e.day), jdn);
    }
    for (int32_t y : {kMin, -1, 0, 1, kMax}) {
        const int32_t n = num_tridays_in_12th_month(y);
        EXPECT_TRUE(n == 9 || n == 10);
    }
}

TEST(Ltc, ParsersReadTheirFormsAndNothingElse)
{
    struct Case { const char* text; bool isLong; int32_t cycle, year, month, triday, day; };
    // The short form sets cycle 0; the long form's cycle may be negative. Blanks and leading zeros
    // are taken, and values are read without a calendar check, as the last row shows.
    const Case accepted[] = {
        {"99-4-6-1", false, 0, 99, 4, 6, 1},
        {" 099 - 04 - 06 - 1 ", false, 0, 99, 4, 6, 1},
        {"2-99-4-6-1", true, 2, 99, 4, 6, 1},
        {"-2-099-04-06-1", true, -2, 99, 4, 6, 1},
        {"0-1-1-1-1", true, 0, 1, 1, 1, 1},
        {"-2147483648-1-1-1-1", true, kMin, 1, 1, 1, 1},
        {"1-999-99-99-9", true, 1, 999, 99, 99, 9},   // read; the check refuses it
    };
    for (const Case& c : accepted) {
        // The 7s reveal any field a parser fails to write.
        LltDate d{7, 7, 7, 7, 7, 0, 0};
        const int32_t r = c.isLong ? parse_long_lunar_ltc_date(c.text, &d) : parse_short_lunar_ltc_date(c.text, &d);
        EXPECT_EQ(r, 1) << c.text;
        EXPECT_EQ(d.cycle, c.cycle) << c.text;
        EXPECT_EQ(d.year, c.year) << c.text;
        EXPECT_EQ(d.month, c.month) << c.text;
        EXPECT_EQ(d.triday, c.triday) << c.text;
        EXPECT_EQ(d.day, c.day) << c.text;
    }
    struct Refused { const char* text; bool isLong; };
    // Refused: wrong field counts for the form, a leading minus in the short form, empty or
    // doubled fields, a plus sign, trailing text, other separators and numbers beyond int32.
    const Refused refused[] = {
        {"", false}, {"", true}, {"99-4-6", false}, {"2-99-4-6", true}, {"2-99-4-6-1", false},
        {"99-4-6-1", true}, {"-99-4-6-1", false}, {"99-4-6-1-", false}, {"99--4-6-1", false},
        {"--2-99-4-6-1", true}, {"2-99-4-6-1 LLT", true}, {"2147483648-1-1-1-1", true},
        {"1-4294967296-1-1-1", true}, {"99/4/6/1", false}, {"99-4-6-x", false}, {"+2-99-4-6-1", true},
    };
    for (const Refused& c : refused) {
        LltDate d{7, 7, 7, 7, 7, 0, 0};
        const int32_t r = c.isLong ? parse_long_lunar_ltc_date(c.text, &d) : parse_short_lunar_ltc_date(c.text, &d);
        EXPECT_EQ(r, 0) << '"' << c.text << '"';
        // A refused text must leave the date unchanged; the first and last fields are sampled.
        EXPECT_EQ(d.cycle, 7) << c.text;   // untouched
        EXPECT_EQ(d.day, 7) << c.text;
    }
}

TEST(Ltc, ParsersSurviveRandomTexts)
{
    // The fixed seed yields the same texts on every run, so a failure can be reproduced.
    std::mt19937 rng(19000331);
    const std::string alphabet = "0123456789---- \tLT+.,/";
    int accepted = 0;
    for (int n = 0; n < 5000; ++n) {
        const std::string text = lunavex::test::randomText(rng, n, alphabet);
        LltDate d{};
        const int32_t a = parse_short_lunar_ltc_date(text.c_str(), &d);
        const int32_t b = parse_long_lunar_ltc_date(text.c_str(), &d);
        ASSERT_TRUE((a == 0 || a == 1) && (b == 0 || b == 1));
        accepted += a + b;
        // d holds what the last accepting parse left, or zeros; converting it, valid or not, must
        // not crash.
        ltclunar_to_jdn(&d);
    }
    std::cout << "random LLT texts accepted: " << accepted << " of 10000 parses\n";
}

} // namespace
