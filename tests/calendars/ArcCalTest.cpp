// The Archetypes Calendar: the closed forms against the year-by-year walk of
// the calendar's definition over the whole supported range, edge cases,
// steps, texts and the typed-date path.
#include "calendars/ArcCal.h"

#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <random>

using namespace lunavex;

namespace {

// First day of the range the walk and the continuity test cover; in the Gregorian calendar it is
// -3201-12-31.
constexpr int32_t kFirstJdn = 552283;   // earliest supported day
// Last day of that range, 6000-01-01 CE; the loop at 405 includes it.
constexpr int32_t kLastJdn = 3912515;   // latest supported day

// --- The calendar's definition, written out literally (walks over years
// and months), as the reference for the closed forms of ArcCal. ---
int64_t refMod(int64_t a, int64_t n) { return ((a % n) + n) % n; }
// Position 1..1803 of a year in its cycle; year 443 gives mod(1803, 1803) + 1 = 1 and year 442
// gives 1803, so each cycle runs from a year 443 + 1803k.
int64_t refPosition(int64_t y) { return refMod(y + 1360, 1803) + 1; }
bool refThirteen(int64_t y) { return (refPosition(y) * 664 + 901) % 1803 < 664; }
bool refLong(int64_t y) { return (refPosition(y) * 350 + 901) % 1803 < 350; }
// Twelve months alternate 30 and 29 days for 354; a thirteenth month of 30 days gives 384, and a
// long year adds one day to month 10.
int64_t refYearLength(int64_t y) { return 354 + (refThirteen(y) ? 30 : 0) + (refLong(y) ? 1 : 0); }
// Returns -1 for a month outside 1..13 and -2 for month 13 of a twelve-month year, the codes
// ArcMonthLength must match at 376.
int64_t refMonthLength(int64_t y, int64_t m)
{
    if (m < 1 || m > 13)
        return -1;
    if (m == 13 && !refThirteen(y))
        return -2;
    return (m % 2 == 1 || (m == 10 && refLong(y))) ? 30 : 29;
}

struct RefDate {
    int64_t year, month, day;
};

// Reduces the offset from the epoch day 897474 (443-01-01) into 0..658531 by whole 658532-day
// cycles, then walks year and month lengths from year 443. The result is moved back into the right
// cycle by adding 1803 years for each cycle removed.
RefDate refJdnToArc(int64_t jdn)
{
    int64_t n = jdn - 897474, k = 0;
    // Both loops take one cycle per turn, so a day far from the epoch costs many steps. This is
    // tolerable only in a reference.
    while (n > 658531) { n -= 658532; ++k; }
    while (n < 0) { n += 658532; --k; }
    int64_t i = 443;
    // Summing lengths from year 443 rather than from the actual year is valid because the rules
    // repeat every 1803 years.
    while (n >= refYearLength(i)) { n -= refYearLength(i); ++i; }
    int64_t m = 1;
    while (n >= refMonthLength(i, m)) { n -= refMonthLength(i, m); ++m; }
    return {i + 1803 * k, m, n + 1};
}

int64_t refArcToJdn(int64_t year, int64_t month, int64_t day)
{
    // Floor of (year - 443) / 1803 without relying on signed division; year 2246 gives k = 1 and
    // year 442 gives k = -1.
    const int64_t k = (year - 443 - refMod(year - 443, 1803)) / 1803;
    int64_t c = 897474 + 658532 * k;
    // Adds the lengths of the earlier years in the same cycle. Position 1 runs the loop zero
    // times, so year 443 + 1803k starts exactly at c.
    for (int64_t y = 443; y <= 443 + refPosition(year) - 2; ++y)
        c += refYearLength(y);
    for (int64_t m = 1; m < month; ++m)
        c += refMonthLength(year, m);
    return c + day - 1;
}

// Builds an ARC date with year, month and day set and the later fields zero, ready for
// ArcDateToJdn.
EuroDate arc(int32_t y, int32_t m, int32_t d) { return EuroDate{y, m, d, kLetterArchetypes, 0, 0}; }

// Builds an ARC date holding only a day number and lets JdnToArcDate fill in year, month and day.
EuroDate arcOfJdn(int32_t jdn)
{
    EuroDate d{0, 0, 0, kLetterArchetypes, jdn, 0};
    JdnToArcDate(d);
    return d;
}

} // namespace

TEST(ArcCal, YearRulesMatchTheDefinition)
{
    for (int32_t y = -3000; y <= 12000; ++y) {
        ASSERT_EQ(ArcYearLength(y), refYearLength(y)) << y;
        ASSERT_EQ(ArcCyclePosition(y), refPosition(y)) << y;
        for (int32_t m = 0; m <= 14; ++m)
            ASSERT_EQ(ArcMonthLength(y, m), refMonthLength(y, m)) << y << "-" << m;
    }
    // Over the one cycle 443..2245 the counts must equal the rule's 664 thirteen-month years and
    // 350 long years, and the day total must equal kArcCycleDays.
    int32_t thirteen = 0, longYears = 0, days = 0;
    for (int32_t y = 443; y <= 2245; ++y) {
        thirteen += ArcHasThirteenMonths(y);
        longYears += ArcIsLongYear(y);
        days += ArcYearLength(y);
    }
    EXPECT_EQ(thirteen, 664);
    EXPECT_EQ(longYears, 350);
    EXPECT_EQ(days, kArcCycleDays);
    // ArcCycleOf is a floor division: 442 is still cycle -1 and -1361 is the first year of cycle
    // -2.
    EXPECT_EQ(ArcCycleOf(443), 0);
    EXPECT_EQ(ArcCycleOf(2245), 0);
    EXPECT_EQ(ArcCycleOf(2246), 1);
    EXPECT_EQ(ArcCycleOf(442), -1);
    EXPECT_EQ(ArcCycleOf(-1360), -1);
    EXPECT_EQ(ArcCycleOf(-1361), -2);
}

// Every day of the supported range: the closed forms agree with the walk of
// the definition carried forward one day at a time; the date advances by
// exactly one day and rolls over only at the month's and year's length;
// JDN -> date -> JDN is the identity.
TEST(ArcCal, ContinuityWalkOverTheSupportedRange)
{
    // The walk starts from the reference conversion of the first day, then advances by counting
    // days only, without calling the reference again.
    const RefDate start = refJdnToArc(kFirstJdn);
    int64_t y = start.year, m = start.month, d = start.day;
    int64_t failures = 0;
    // Stops after ten failures so that one off-by-one error does not flood the log with millions
    // of lines.
    for (int32_t jdn = kFirstJdn; jdn <= kLastJdn && failures < 10; ++jdn) {
        EuroDate date = arcOfJdn(jdn);
        EuroDate back = arc(date.year, date.month, date.day);
        // One check covers four things: the forward conversion matches the walk, it is marked
        // valid in the ARC calendar, the reverse conversion succeeds, and it returns the same day.
        const bool ok = date.year == y && date.month == m && date.day == d && date.valid == 1 &&
                        date.calendar == kLetterArchetypes && ArcDateToJdn(back) && back.jdn == jdn && back.valid == 1;
        if (!ok) {
            ADD_FAILURE() << "jdn " << jdn << ": " << date.year << "-" << date.month << "-" << date.day << ", walk "
                          << y << "-" << m << "-" << d << ", back " << back.jdn;
            ++failures;
        }
        // Rolls over to the next month only past its reference length, and to the next year only
        // past month 12 or 13.
        if (++d > refMonthLength(y, m)) {
            d = 1;
            if (++m > (refThirteen(y) ? 13 : 12)) {
                m = 1;
                ++y;
            }
        }
    }
    const EuroDate last = arcOfJdn(kLastJdn);
    std::cout << "ARC range: JDN " << kFirstJdn << " = " << ArcDateText(arcOfJdn(kFirstJdn), 1) << ", JDN " << kLastJdn
              << " = " << ArcDateText(last, 1) << "\n";
}

// The definition's own walk (from the epoch, year by year) at points spread
// over the range and beyond it, both directions.
TEST(ArcCal, ClosedFormsEqualTheDefinitionsWalk)
{
    int64_t compared = 0;
    // A step of 97 days reaches about 45 000 days and also tests 700 000 days beyond each end of
    // the supported range.
    for (int64_t jdn = kFirstJdn - 700000; jdn <= kLastJdn + 700000; jdn += 97) {
        const RefDate r = refJdnToArc(jdn);
        const EuroDate d = arcOfJdn(static_cast<int32_t>(jdn));
        ASSERT_EQ(d.year, r.year) << jdn;
        ASSERT_EQ(d.month, r.month) << jdn;
        ASSERT_EQ(d.day, r.day) << jdn;
        // Also checks the reference pair with itself, so a fault in one reference direction cannot
        // hide behind the other.
        ASSERT_EQ(refArcToJdn(r.year, r.month, r.day), jdn);
        ++compared;
    }
    std::cout << "compared " << compared << " days with the walk\n";
}

TEST(ArcCal, KnownDays)
{
    struct Case {
        int32_t jdn, y, m, d;
    };
    // The first row is the epoch day; the last row is the day before it, which ends on 12-29
    // because year 442 has no thirteenth month.
    const Case cases[] = {
        {897474, 443, 1, 1},
        {2455242, 4708, 1, 1},    // 2010-02-14 CE
        {2452275, 4699, 12, 17},  // 2001-12-31 CE
        {2455263, 4708, 1, 22},
        {897473, 442, 12, 29},  // 442 has 12 months
    };
    for (const Case& c : cases) {
        const EuroDate d = arcOfJdn(c.jdn);
        EXPECT_EQ(d.year, c.y) << c.jdn;
        EXPECT_EQ(d.month, c.m) << c.jdn;
        EXPECT_EQ(d.day, c.d) << c.jdn;
    }
    EXPECT_TRUE(ArcHasThirteenMonths(4699));
    // The day after 4710-13-30 is 4711-01-01.
    EuroDate last = arc(4710, 13, 30);
    ASSERT_TRUE(ArcDateToJdn(last));
    const EuroDate next = arcOfJdn(last.jdn + 1);
    EXPECT_EQ(ArcDateText(next, 1), "4711-01-01 ARC");
}

TEST(ArcCal, YearKinds)
{
    struct Case {
        int32_t year;
        bool thirteen, isLong;
        int32_t length;
    };
    // One year of each kind: plain, long only, thirteen months only, and both.
    const Case cases[] = {
        {4708, false, false, 354}, {4700, false, true, 355}, {4702, true, false, 384}, {4710, true, true, 385}};
    for (const Case& c : cases) {
        EXPECT_EQ(ArcHasThirteenMonths(c.year), c.thirteen) << c.year;
        EXPECT_EQ(ArcIsLongYear(c.year), c.isLong) << c.year;
        EXPECT_EQ(ArcYearLength(c.year), c.length) << c.year;
    }
    EXPECT_EQ(ArcMonthLength(4700, 10), 30);
    EXPECT_EQ(ArcMonthLength(4708, 10), 29);
    EXPECT_EQ(ArcMonthLength(4708, 13), -2);
    EXPECT_EQ(ArcMonthLength(4708, 0), -1);
    EXPECT_EQ(ArcMonthLength(4708, 14), -1);
}

TEST(ArcCal, Checks)
{
    struct Case {
        int32_t y, m, d;
        bool valid;
    };
    const Case cases[] = {
        {4708, 13, 1, false}, {4708, 2, 30, false}, {4700, 10, 30, true},  {4701, 10, 30, false},
        {4708, 1, 30, true},  {4708, 1, 31, false}, {4708, 1, 0, false},   {4708, 0, 1, false},
        {4708, 14, 1, false}, {4702, 13, 30, true}, {-2015, 1, 1, true},   {INT32_MAX, 1, 1, false},
        {INT32_MIN, 1, 1, false}, {6000000, 1, 1, false}, {-6000000, 1, 1, false},
    };
    for (const Case& c : cases) {
        EuroDate d = arc(c.y, c.m, c.d);
        // A nonzero day number placed in advance shows that a refused date resets jdn to 0 instead
        // of keeping stale data.
        d.jdn = 123;
        EXPECT_EQ(ArcDateToJdn(d), c.valid) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d.valid, c.valid ? 1 : 0);
        if (!c.valid) {
            EXPECT_EQ(d.jdn, 0);
        }
    }
}

// Far outside the supported range, over all int32 day numbers: still exact
// inverses.
TEST(ArcCal, InversesOverAllDayNumbers)
{
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 100000; ++i) {
        // The first four draws are forced to INT32_MIN, INT32_MIN + 1, INT32_MAX and INT32_MAX -
        // 1, so the extreme ends are always tested. The fixed seed keeps the other draws the same
        // on every run.
        const int32_t jdn = i < 4 ? (i < 2 ? INT32_MIN + i : INT32_MAX - (i - 2)) : any(rng);
        const EuroDate d = arcOfJdn(jdn);
        EuroDate back = arc(d.year, d.month, d.day);
        ASSERT_TRUE(ArcDateToJdn(back)) << jdn;
        ASSERT_EQ(back.jdn, jdn);
    }
}

TEST(ArcCal, Steps)
{
    struct Case {
        EuroDate from;
        bool month, forward;
        const char* to;
    };
    // Month and year steps keep the day but shorten it to the target month's length; for example,
    // 4708-11-30 becomes 4708-12-29 because month 12 has 29 days.
    const Case cases[] = {
        {arc(4708, 11, 30), true, true, "4708-12-29 ARC"},
        {arc(4708, 12, 29), true, true, "4709-01-29 ARC"},   // 4708 has 12 months
        {arc(4702, 12, 29), true, true, "4702-13-29 ARC"},
        {arc(4702, 13, 30), true, true, "4703-01-30 ARC"},
        {arc(4700, 9, 30), true, true, "4700-10-30 ARC"},    // long year
        {arc(4701, 9, 30), true, true, "4701-10-29 ARC"},
        {arc(4703, 1, 30), true, false, "4702-13-30 ARC"},
        {arc(4709, 1, 30), true, false, "4708-12-29 ARC"},
        {arc(4708, 3, 30), true, false, "4708-02-29 ARC"},
        {arc(4710, 13, 15), false, false, "4709-12-15 ARC"},
        {arc(4710, 13, 15), false, true, "4711-12-15 ARC"},  // 4711 has 12 months
        {arc(4699, 10, 30), false, true, "4700-10-30 ARC"},
        {arc(4700, 10, 30), false, true, "4701-10-29 ARC"},
        {arc(4700, 12, 29), false, true, "4701-12-29 ARC"},
    };
    for (const Case& c : cases) {
        EuroDate d = c.from;
        if (c.month)
            AddArcMonth(d, c.forward);
        else
            AddArcYear(d, c.forward);
        EXPECT_EQ(ArcDateText(d, 1), c.to) << ArcDateText(c.from, 1) << (c.month ? " month" : " year")
                                           << (c.forward ? " forward" : " back");
        EXPECT_TRUE(ArcDateToJdn(d));
    }
    // Stepping the largest year forward must leave the year unchanged; it must not wrap around to
    // a negative year.
    EuroDate top = arc(INT32_MAX, 12, 1);
    AddArcYear(top, true);  // stays inside int32
    EXPECT_EQ(top.year, INT32_MAX);
}

TEST(ArcCal, NamesAndTexts)
{
    const EuroDate d = arcOfJdn(2455263);
    EXPECT_EQ(ArcDateText(d, 1), "4708-01-22 ARC");
    EXPECT_EQ(ArcDateText(d, 2), "4708-01-22 ARC (Mercury Day, Apollo 22, 4708)");
    EXPECT_EQ(ArcDateText(d, 4), "The 22nd day of Apollo in the year 4708");
    // Only text styles 1, 2 and 4 produce text here; styles 0 and 3 give an empty string.
    EXPECT_EQ(ArcDateText(d, 3), "");
    EXPECT_EQ(ArcDateText(d, 0), "");
    EXPECT_EQ(ArcDateText(arc(-502, 13, 3), 1), "-502-13-03 ARC");
    EXPECT_EQ(ArcDateText(arc(4710, 13, 11), 4), "The 11th day of Persephone in the year 4710");
    EXPECT_EQ(ArcDayName(22), "Mercury Day");
    EXPECT_EQ(ArcDayName(25), "Mars Day");
    EXPECT_EQ(ArcDayName(30), "Pluto Day");
    EXPECT_EQ(ArcDayName(1), "Sun Day");
    // As the cases 1, 11 and 21 show, day names repeat every ten days of a month.
    EXPECT_EQ(ArcDayName(11), "Sun Day");
    EXPECT_EQ(ArcDayName(21), "Sun Day");
    EXPECT_EQ(ArcDayName(0), "");
    EXPECT_EQ(ArcMonthName(1), "Apollo");
    EXPECT_EQ(ArcMonthName(8), "Prometheus");
    EXPECT_EQ(ArcMonthName(13), "Persephone");
    EXPECT_EQ(ArcMonthName(0), "");
    EXPECT_EQ(ArcMonthName(14), "");
}

// A typed ARC date goes through DatePr2's ParseDate with letter 'R', then the
// check of ArcCal.
TEST(ArcCal, TypedDates)
{
    struct Case {
        const char* text;
        int16_t parse;
        bool valid;
        // A jdn of 0 means the expected day is not checked, as with the case 4700-10-30.
        int32_t jdn = 0;
    };
    // ParseDate returns 1 for parsed text, 0 for text it does not accept, and -1 for out-of-range
    // fields. A date can parse and still fail the calendar check, as 4708-13-01 does.
    const Case cases[] = {
        {"4708-01-22 ARC", 1, true, 2455263}, {"4708-13-01", 1, false}, {"4700-10-30", 1, true, 0},
        {"4708-14-01", -1, false},            {"4708/01/22", 0, false}, {"99999999999-1-1", -1, false},
    };
    for (const Case& c : cases) {
        EuroDate d{0, 0, 0, kLetterArchetypes, 0, 0};
        EXPECT_EQ(ParseDate(c.text, d), c.parse) << c.text;
        EXPECT_EQ(d.calendar, kLetterArchetypes);
        const bool valid = c.parse == 1 && ArcDateToJdn(d);
        EXPECT_EQ(valid, c.valid) << c.text;
        if (valid && c.jdn != 0) {
            EXPECT_EQ(d.jdn, c.jdn);
        }
    }
}

// Random and malformed texts never crash or hang the ARC path, and every
// date accepted converts back to itself.
TEST(ArcCal, ParserSurvivesRandomTexts)
{
    std::mt19937 rng(4708);
    const std::string alphabet = "-0123456789-- ARCxyz/.+9";
    int accepted = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        if (i % 2 == 0) {  // 2..4 numbers of 0..5 digits, sometimes a sign or junk
            const int fields = 2 + static_cast<int>(rng() % 3);
            if (rng() % 3 == 0)
                text += '-';
            for (int f = 0; f < fields; ++f) {
                if (f > 0)
                    text += '-';
                // The first field may have up to five digits, and later fields up to two, so many
                // texts land near real months and days.
                const int digits = static_cast<int>(rng() % (f == 0 ? 6 : 3));
                for (int k = 0; k < digits; ++k)
                    text += static_cast<char>('0' + rng() % (f > 0 && k == 0 ? 4 : 10));
            }
            if (rng() % 3 == 0)
                text.insert(rng() % (text.size() + 1), 1, alphabet[rng() % alphabet.size()]);
        } else {
            const int length = static_cast<int>(rng() % 40);
            for (int k = 0; k < length; ++k)
                text += alphabet[rng() % alphabet.size()];
        }
        // The starting year is random, so a year the parser leaves untouched would not pass the
        // round trip by chance.
        EuroDate d{static_cast<int32_t>(rng() % 2000), 0, 0, kLetterArchetypes, 0, 0};
        if (ParseDate(text, d) == 1 && ArcDateToJdn(d)) {
            const EuroDate again = arcOfJdn(d.jdn);
            ASSERT_EQ(again.year, d.year) << text;
            ASSERT_EQ(again.month, d.month) << text;
            ASSERT_EQ(again.day, d.day) << text;
            ++accepted;
        }
    }
    std::cout << "accepted " << accepted << " of 5000 random texts\n";
    // Requires that a meaningful share of texts is accepted, so the round-trip assertions above
    // actually run and the test does not pass without checking anything.
    EXPECT_GT(accepted, 100);
}
