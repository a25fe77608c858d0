// The lunar week calendar: the March equinox against the USNO table, the year
// start against the equinox and the new moons, the edge cases of weeks, months
// and years, texts, names, parsing and steps.
#include "calendars/QLWC.h"

#include "astro/MoonGateway.h"
#include "calendars/DatePr2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <string>

namespace lunavex {
namespace {

// Extremes of int32_t, used below to check that the conversions, steps and texts reject or survive
// overflowing input.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Day number of a phase: floor(jd + 0.25) puts a phase at jd 2451550.3 on day 2451550 and one at
// 2451550.8 on day 2451551. The day boundary therefore falls where the fraction of jd is .75.
int32_t phaseDayOf(int32_t lunation, int16_t phase)
{
    EclipseInfo info{};
    return static_cast<int32_t>(std::floor(SyzygyUT(lunation, phase, info) + 0.25));
}

// Converts a day number and fails the test, though it still returns, when JdnToQlwDate reports no
// date (0).
QlwDate qlwOfJdn(int32_t jdn)
{
    QlwDate d;
    d.jdn = jdn;
    EXPECT_GT(JdnToQlwDate(d), 0) << jdn;
    return d;
}

// Builds a date from its four fields and leaves jdn unset, as input for QlwDateToJdn or the steps.
QlwDate qlw(int32_t year, int32_t month, int32_t week, int32_t day)
{
    QlwDate d;
    d.year = year;
    d.month = month;
    d.week = week;
    d.day = day;
    return d;
}

// Takes the date by copy, so the caller's date keeps its fields; only the status code is returned.
int16_t statusOf(QlwDate d)
{
    int16_t status = 99;
    QlwDateToJdn(d, status);
    return status;
}

// The new moon nearest the instant t, found by looking at three lunations.
void nearestNewMoonByHand(double t, double& time, int32_t& lunation)
{
    // Candidates run from n - 1 to n + 2 around the lunation containing t, so the nearest new moon
    // is found whether it lies before or after t.
    const int32_t n = LunationOf(t);
    // Starting at infinity lets the first finite candidate win the first comparison.
    time = std::numeric_limits<double>::infinity();
    for (int32_t k = n - 1; k <= n + 2; ++k) {
        EclipseInfo info{};
        const double m = SyzygyUT(k, kPhaseNewMoon, info);
        // Strictly closer wins; on an equal distance the later new moon (m > time) wins. The tie
        // test in NearestNewMoon relies on this rule.
        if (std::fabs(m - t) < std::fabs(time - t) || (std::fabs(m - t) == std::fabs(time - t) && m > time)) {
            time = m;
            lunation = k;
        }
    }
}

TEST(QLWC, MarchEquinoxAgreesWithUsnoSeasons)
{
    // Lines are read from a USNO seasons table; only those of the form "YYYY-MM-DDTHH:MMZ Name"
    // with name Equinox in March are used.
    std::ifstream in(std::string(LUNAVEX_TEST_DATA) + "/astronomy-engine/usno_seasons_1800_2100.txt");
    ASSERT_TRUE(in.good());
    std::string line;
    int count = 0;
    double largestMinutes = 0.0;
    int32_t worstYear = 0;
    while (std::getline(in, line)) {
        int y = 0, mo = 0, d = 0, h = 0, mi = 0;
        char name[32] = {};
        // %31s leaves room for the terminator in name[32]; a line with fewer than six fields is
        // skipped.
        if (std::sscanf(line.c_str(), "%d-%d-%dT%d:%dZ %31s", &y, &mo, &d, &h, &mi, name) != 6 ||
            std::string(name) != "Equinox" || mo != 3)
            continue;
        // CivilToJdn(y, mo, d) - 0.5 is the JD of midnight UT starting that day; a time of 12:30
        // adds 750 / 1440 = 0.5208 d.
        const double usno = CivilToJdn(y, mo, d) - 0.5 + (h * 60 + mi) / 1440.0;
        const double errorMinutes = std::fabs(MarchEquinox(y) - usno) * 1440.0;
        if (errorMinutes > largestMinutes) {
            largestMinutes = errorMinutes;
            worstYear = y;
        }
        ++count;
    }
    // 1800..2100 inclusive is 301 years, one March equinox each.
    EXPECT_EQ(count, 301);
    std::cout << "March equinox vs USNO 1800-2100: largest error " << largestMinutes << " min (in " << worstYear
              << "), tolerance 3 min\n";
    EXPECT_LT(largestMinutes, 3.0);
}

TEST(QLWC, MarchEquinoxIsSmoothOverTheWholeRange)
{
    // The two polynomials meet at year 1000 and every year is a tropical year
    // after the one before (within the periodic terms' and delta T's play).
    double largestStepError = 0.0;
    // Stopping at y < kQlwLastCeYear keeps y + 1 within the supported years.
    for (int32_t y = kQlwFirstCeYear; y < kQlwLastCeYear; ++y) {
        const double step = MarchEquinox(y + 1) - MarchEquinox(y);
        largestStepError = std::max(largestStepError, std::fabs(step - 365.2422));
    }
    std::cout << "largest deviation of one year's equinox step from 365.2422 d: " << largestStepError << " d\n";
    EXPECT_LT(largestStepError, 0.1);
    // The step across years 999 and 1000 gets a tighter bound, 0.05 d, than the 0.1 d allowed
    // elsewhere.
    EXPECT_NEAR(MarchEquinox(999) + 365.2422, MarchEquinox(1000), 0.05);
}

TEST(QLWC, NearestNewMoon)
{
    for (int32_t y = 1990; y <= 2040; ++y) {
        const double e = MarchEquinox(y);
        double time = 0, expectedTime = 0;
        int32_t lunation = 0, expectedLunation = 0;
        // NearestNewMoon must agree exactly, in time and lunation, with the four-candidate search
        // above.
        ASSERT_TRUE(NearestNewMoon(e, time, lunation));
        nearestNewMoonByHand(e, expectedTime, expectedLunation);
        EXPECT_EQ(lunation, expectedLunation) << y;
        EXPECT_EQ(time, expectedTime) << y;
        // No new moon can be further than half a month (29.6 / 2 d) from the nearest one.
        EXPECT_LE(std::fabs(time - e), 29.6 / 2) << y;
    }
    // Exactly on a new moon, and at the exact midpoint (a tie goes to the later one).
    EclipseInfo info{};
    const double a = SyzygyUT(100, kPhaseNewMoon, info);
    const double b = SyzygyUT(101, kPhaseNewMoon, info);
    double time = 0;
    int32_t lunation = 0;
    ASSERT_TRUE(NearestNewMoon(a, time, lunation));
    EXPECT_EQ(lunation, 100);
    // Calls 0.001 d either side of the midpoint test both sides of the switch from lunation 100 to
    // 101.
    const double middle = a + (b - a) / 2;
    ASSERT_TRUE(NearestNewMoon(middle - 0.001, time, lunation));
    EXPECT_EQ(lunation, 100);
    EXPECT_EQ(time, a);
    ASSERT_TRUE(NearestNewMoon(middle + 0.001, time, lunation));
    EXPECT_EQ(lunation, 101);
    EXPECT_EQ(time, b);
    ASSERT_TRUE(NearestNewMoon(middle, time, lunation));
    // The computed middle may not be exactly equidistant in floating point, so the expected
    // lunation follows whichever distance is larger, and the later one on a true tie.
    EXPECT_EQ(lunation, b - middle > middle - a ? 100 : 101);   // an exact tie goes to the later one
    // A NaN, an out-of-range instant and 0.0 must each make NearestNewMoon return false.
    EXPECT_FALSE(NearestNewMoon(std::numeric_limits<double>::quiet_NaN(), time, lunation));
    EXPECT_FALSE(NearestNewMoon(1.0e300, time, lunation));
    EXPECT_FALSE(NearestNewMoon(0.0, time, lunation));
}

// 2000-2030: the year starts the day after the day of the new moon nearest the
// March equinox; that day itself closes the previous year.
TEST(QLWC, YearStartsTheDayAfterTheNewMoonNearestTheEquinox)
{
    for (int32_t y = 2000; y <= 2030; ++y) {
        double time = 0;
        int32_t lunation = 0;
        nearestNewMoonByHand(MarchEquinox(y), time, lunation);
        // Same rounding as phaseDayOf, so newMoonDay is the day the new moon falls on.
        const int32_t newMoonDay = static_cast<int32_t>(std::floor(time + 0.25));
        const QlwDate first = qlwOfJdn(newMoonDay + 1);
        EXPECT_EQ(first.year, y + 3000) << y;
        EXPECT_EQ(first.month, 1) << y;
        EXPECT_EQ(first.week, 1) << y;
        EXPECT_EQ(first.day, 1) << y;
        const QlwDate last = qlwOfJdn(newMoonDay);
        EXPECT_EQ(last.year, y + 2999) << y;
        EXPECT_TRUE(last.month == 12 || last.month == 13) << y;
        EXPECT_EQ(last.week, 4) << y;
        EXPECT_EQ(QlwDayNameOf(last), "Moonday") << y;
        // The year before has 13 months exactly when 13 lunations separate the two year starts.
        double previousTime = 0;
        int32_t previousLunation = 0;
        nearestNewMoonByHand(MarchEquinox(y - 1), previousTime, previousLunation);
        // The month count of the closing year equals the lunations between its start and this
        // year's start; 13 lunations give a month 13.
        EXPECT_EQ(last.month, lunation - previousLunation) << y;
    }
}

// A day on which a phase falls ends its week and is its Moonday; the next day
// is Dayone of the next week.
TEST(QLWC, PhaseDaysEndTheWeeks)
{
    for (int32_t lunation = 300; lunation < 312; ++lunation) {
        for (int16_t phase = 1; phase <= 4; ++phase) {
            // Phase 4 is taken as the next lunation's new moon, the same mapping as n + k / 4 and
            // k % 4 in referenceJdnToQlwDate.
            const int32_t day = phase == 4 ? phaseDayOf(lunation + 1, kPhaseNewMoon) : phaseDayOf(lunation, phase);
            const QlwDate end = qlwOfJdn(day);
            EXPECT_EQ(end.week, phase) << lunation;
            // The phase day is the last day of its week, so its day number equals the week length.
            EXPECT_EQ(end.day, end.weekLength);
            EXPECT_EQ(QlwDayNameOf(end), "Moonday");
            const QlwDate next = qlwOfJdn(day + 1);
            EXPECT_EQ(next.week, phase == 4 ? 1 : phase + 1);
            EXPECT_EQ(next.day, 1);
            EXPECT_EQ(QlwDayNameOf(next), "Dayone");
        }
    }
}

TEST(QLWC, DayNamesFollowTheWeekLength)
{
    // names holds nine entries; shorter lengths leave the tail null, and only the first length
    // entries are read.
    struct Case { int16_t length; const char* names[9]; };
    const Case cases[] = {
        {6, {"Dayone", "Daytwo", "Daythree", "Dayfour", "Dayfive", "Moonday"}},
        {7, {"Dayone", "Daytwo", "Daythree", "Dayfour", "Dayfive", "Freeday", "Moonday"}},
        {8, {"Dayone", "Daytwo", "Daythree", "Dayfour", "Dayfive", "Herday", "Freeday", "Moonday"}},
        {9, {"Dayone", "Daytwo", "Daythree", "Dayfour", "Dayfive", "Nineday", "Herday", "Freeday", "Moonday"}},
    };
    // Find a week of each length in the months after 2000-01-06 and name its days.
    int found[10] = {};
    // 3000 consecutive days are enough to meet weeks of all four lengths 6..9; found is indexed by
    // length, which fits its 10 slots.
    for (int32_t jdn = 2451551; jdn < 2451551 + 3000; ++jdn) {
        QlwDate d = qlwOfJdn(jdn);
        const int16_t length = static_cast<int16_t>(d.weekLength);
        ASSERT_GE(length, 6);
        ASSERT_LE(length, 9);
        // cases is ordered by length, so length - 6 selects the row; the asserts above keep the
        // index in 0..3.
        const Case& c = cases[length - 6];
        EXPECT_EQ(QlwDayNameOf(d), c.names[d.day - 1]) << jdn;
        ++found[length];
    }
    for (int16_t length = 6; length <= 9; ++length)
        EXPECT_GT(found[length], 0) << "no week of " << length << " days";
    // Day 0 and day weekLength + 1 lie outside the week and must give an empty name.
    QlwDate outside = qlwOfJdn(2451551);
    outside.day = 0;
    EXPECT_EQ(QlwDayNameOf(outside), "");
    outside.day = outside.weekLength + 1;
    EXPECT_EQ(QlwDayNameOf(outside), "");
}

TEST(QLWC, TwelveAndThirteenMonthYears)
{
    int thirteen = 0, twelve = 0;
    for (int32_t y = 2000; y <= 2030; ++y) {
        double t = 0;
        int32_t g = 0, f = 0;
        // g and f are the lunations of consecutive year starts; f - g is the month count of QLW
        // year y + 3000.
        ASSERT_TRUE(NearestNewMoon(MarchEquinox(y), t, g));
        ASSERT_TRUE(NearestNewMoon(MarchEquinox(y + 1), t, f));
        QlwDate month13 = qlw(y + 3000, 13, 1, 1);
        if (f - g == 13) {
            ++thirteen;
            EXPECT_EQ(statusOf(month13), kQlwOk) << y;
        } else {
            ++twelve;
            EXPECT_EQ(f - g, 12);
            EXPECT_EQ(statusOf(month13), kQlwBadMonth) << y;
        }
    }
    // Over 31 years both kinds must occur often: more than 8 thirteen-month and more than 15
    // twelve-month years.
    EXPECT_GT(thirteen, 8);
    EXPECT_GT(twelve, 15);
}

TEST(QLWC, StatusCodesOfTheConversion)
{
    struct Case { QlwDate date; int16_t status; };
    // Each case pairs a date with the status QlwDateToJdn must give.
    const Case cases[] = {
        {qlw(5001, 1, 1, 1), kQlwOk},
        {qlw(5001, 0, 1, 1), kQlwBadMonth},   {qlw(5001, 14, 1, 1), kQlwBadMonth},
        {qlw(5001, 1, 0, 1), kQlwBadWeek},    {qlw(5001, 1, 5, 1), kQlwBadWeek},
        {qlw(5001, 1, 1, 0), kQlwBadDay},     {qlw(5001, 1, 1, 10), kQlwBadDay},
        {qlw(kMax, 1, 1, 1), kQlwWrongShape}, {qlw(kMin, 1, 1, 1), kQlwWrongShape},
        {qlw(kMin, kMin, kMin, kMin), kQlwBadMonth},
        {qlw(kQlwLastCeYear + 3000, 1, 1, 1), kQlwWrongShape},   // needs the year after the last
    };
    for (const Case& c : cases) {
        QlwDate d = c.date;
        int16_t status = 99;
        // 4321 marks jdn so that a rejected date can be shown to keep its day number.
        d.jdn = 4321;
        const int32_t result = QlwDateToJdn(d, status);
        EXPECT_EQ(status, c.status) << QlwDateText(c.date, 1);
        if (status == kQlwOk) {
            EXPECT_EQ(d.valid, 1);
            EXPECT_EQ(result, d.jdn);
        } else {
            EXPECT_EQ(d.valid, 0);
            EXPECT_EQ(result, 0);
            EXPECT_EQ(d.jdn, 4321);
        }
    }
    // The last day of every week of 5001 (2001 CE) exists, the day after it does not.
    for (int32_t month = 1; month <= 12; ++month) {
        for (int32_t week = 1; week <= 4; ++week) {
            QlwDate first = qlw(5001, month, week, 1);
            int16_t status = 99;
            const int32_t jdn = QlwDateToJdn(first, status);
            ASSERT_EQ(status, kQlwOk);
            // The week length comes from converting the week's first day back, so the day limit
            // tested is the calendar's own.
            const int16_t length = static_cast<int16_t>(qlwOfJdn(jdn).weekLength);
            EXPECT_EQ(statusOf(qlw(5001, month, week, length)), kQlwOk);
            if (length < 9) {
                EXPECT_EQ(statusOf(qlw(5001, month, week, length + 1)), kQlwBadDay);
            }
        }
    }
}

TEST(QLWC, Parser)
{
    struct Case { const char* text; int16_t status; int32_t year, month, week, day; };
    const Case cases[] = {
        {"5001-01-3-7", kQlwOk, 5001, 1, 3, 7},
        {" 5001 - 1 - 3 - 7 ", kQlwOk, 5001, 1, 3, 7},
        {"-5-01-3-7", kQlwOk, -5, 1, 3, 7},          // four "-": year -5 (2995 BCE... CE year -3005)
        {"5001-01-3", kQlwWrongShape, 0, 0, 0, 0},
        {"5001-01-5-1", kQlwBadWeek, 0, 0, 0, 0},
        {"5001-01-1-0", kQlwBadDay, 0, 0, 0, 0},
        {"5001-00-1-1", kQlwBadMonth, 0, 0, 0, 0},
        {"5001-99999999999999-1-1", kQlwBadMonth, 0, 0, 0, 0},
        {"", kQlwEmptyText, 0, 0, 0, 0},
        {"   ", kQlwEmptyText, 0, 0, 0, 0},
        {"-5-01-3", kQlwWrongShape, 0, 0, 0, 0},
        {"5001-01-3-7-1", kQlwWrongShape, 0, 0, 0, 0},
        {"5001--3-7", kQlwWrongShape, 0, 0, 0, 0},
        {"5001-01-3-", kQlwWrongShape, 0, 0, 0, 0},
        {"5001-0x-3-7", kQlwWrongShape, 0, 0, 0, 0},
        {"5001/01/3/7", kQlwWrongShape, 0, 0, 0, 0},
        {"--5-01-3-7", kQlwWrongShape, 0, 0, 0, 0},
        {"99999999999-01-3-7", kQlwWrongShape, 0, 0, 0, 0},   // no such year
    };
    for (const Case& c : cases) {
        // Each case starts from a valid date with valid = 1, so a failed parse has to clear valid
        // itself.
        QlwDate d = qlw(1, 1, 1, 1);
        d.valid = 1;
        EXPECT_EQ(ParseQlwDate(c.text, d), c.status) << '"' << c.text << '"';
        EXPECT_EQ(d.valid, c.status == kQlwOk ? 1 : 0) << c.text;
        if (c.status == kQlwOk) {
            EXPECT_EQ(d.year, c.year);
            EXPECT_EQ(d.month, c.month);
            EXPECT_EQ(d.week, c.week);
            EXPECT_EQ(d.day, c.day);
            const QlwDate back = qlwOfJdn(d.jdn);
            // A parsed date must print the same as the date read back from its day number.
            EXPECT_EQ(QlwDateText(back, 1), QlwDateText(d, 1));
        }
    }
}

TEST(QLWC, ParserSurvivesRandomAndMalformedTexts)
{
    // A fixed seed makes the 3000 texts the same on every run.
    std::mt19937 rng(5001);
    // '-' appears three times in the 24 characters, so one character in eight drawn is a
    // separator.
    const std::string alphabet = "0123456789--- +.,/:QLW\t";
    int parsed = 0;
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        if (n % 2 == 0) {
            const int length = static_cast<int>(rng() % 30);
            for (int i = 0; i < length; ++i)
                text += (n % 6 == 0) ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
        } else {
            // A valid text of a year 1600..2400 CE, then edited.
            text = std::to_string(4600 + rng() % 800) + "-" + std::to_string(1 + rng() % 13) + "-" +
                   std::to_string(1 + rng() % 4) + "-" + std::to_string(1 + rng() % 9);
            // Zero to two edits; each erases or inserts one character at a random place in the
            // text.
            const int edits = static_cast<int>(rng() % 3);
            for (int e = 0; e < edits && !text.empty(); ++e) {
                const std::size_t at = rng() % text.size();
                if (rng() % 2)
                    text.erase(at, 1);
                else
                    text.insert(at, 1, alphabet[rng() % alphabet.size()]);
            }
        }
        QlwDate d;
        const int16_t status = ParseQlwDate(text, d);
        // Any status outside kQlwBadDay..0 fails the test, whatever the text.
        ASSERT_TRUE(status <= 0 && status >= kQlwBadDay) << text;
        if (status == kQlwOk) {
            ++parsed;
            ASSERT_EQ(d.valid, 1);
            const QlwDate back = qlwOfJdn(d.jdn);
            ASSERT_EQ(QlwDateText(back, 1), QlwDateText(d, 1)) << text;
        }
    }
    std::cout << "random QLW texts parsed: " << parsed << " of 3000\n";
    EXPECT_GT(parsed, 300);
}

TEST(QLWC, TextsAndNames)
{
    QlwDate d = qlwOfJdn(2451560);
    const std::string shortText = QlwDateText(d, 1);
    char expected[64];
    // The short text is year, two-digit month, week and day joined by '-', then " QLW".
    std::snprintf(expected, sizeof expected, "%d-%02d-%d-%d QLW", d.year, d.month, d.week, d.day);
    EXPECT_EQ(shortText, expected);
    EXPECT_EQ(QlwDateText(d, 2), QlwDayNameOf(d) + " in " + QlwWeekNameOf(d.week) + " of " + QlwMonthNameOf(d.month) +
                                     ", " + std::to_string(d.year));
    EXPECT_EQ(QlwDateText(qlw(5001, 1, 3, 7), 1), "5001-01-3-7 QLW");
    EXPECT_EQ(QlwDateText(qlw(-5, 12, 4, 9), 1), "-5-12-4-9 QLW");
    // Styles 0, 3 and 4 give no text.
    EXPECT_EQ(QlwDateText(d, 0), "");
    EXPECT_EQ(QlwDateText(d, 3), "");
    EXPECT_EQ(QlwDateText(d, 4), "");   // the line has no tooltip
    const std::string initials = "ABCDEFGHIJKLM";
    for (int32_t m = 1; m <= 13; ++m) {
        // Month names start with successive letters, A for month 1 through M for month 13.
        EXPECT_EQ(QlwMonthNameOf(m)[0], initials[m - 1]);
        EXPECT_LE(QlwMonthShortNameOf(m).size(), 7u);
        // rfind(x, 0) == 0 holds only when the short name is a prefix of the full name.
        EXPECT_EQ(QlwMonthNameOf(m).rfind(QlwMonthShortNameOf(m), 0), 0u) << m;   // a prefix
    }
    EXPECT_EQ(QlwMonthShortNameOf(2), "Blackwo");
    EXPECT_EQ(QlwMonthShortNameOf(12), "Lindqvi");
    EXPECT_EQ(QlwMonthNameOf(0), "");
    EXPECT_EQ(QlwMonthNameOf(14), "");
    EXPECT_EQ(QlwWeekNameOf(3), "Weekthree");
    EXPECT_EQ(QlwWeekNameOf(5), "");
}

// Months and years in 2000-2030: a week step from week 4 of a year's last month
// gives week 1 of month 1 of the next year, the day clamped to that week.
TEST(QLWC, StepsAcrossYearEnds)
{
    for (int32_t y = 5000; y <= 5030; ++y) {
        // Tries month 13 first and falls back to 12 when the year has no thirteenth month.
        QlwDate last = qlw(y, 13, 4, 1);
        if (statusOf(last) != kQlwOk)
            last.month = 12;
        // Day 9 followed by ClampQlwDay gives the last day of that week, whatever its length.
        last.day = 9;
        ClampQlwDay(last);
        ASSERT_EQ(statusOf(last), kQlwOk) << y;
        const int32_t lastDay = last.day;
        QlwDate stepped = last;
        AddQlwWeek(stepped, true);
        EXPECT_EQ(stepped.year, y + 1);
        EXPECT_EQ(stepped.month, 1);
        EXPECT_EQ(stepped.week, 1);
        int16_t status = 99;
        const int32_t jdn = QlwDateToJdn(stepped, status);
        ASSERT_EQ(status, kQlwOk);
        // Stepping keeps the day number of the week, cut down to the next week's length: day 8
        // into a 7-day week gives day 7.
        EXPECT_EQ(stepped.day, std::min<int32_t>(lastDay, qlwOfJdn(jdn).weekLength)) << y;
        // And back: week 1 of month 1 steps back to week 4 of the last month.
        AddQlwWeek(stepped, false);
        EXPECT_EQ(stepped.year, y);
        EXPECT_EQ(stepped.month, last.month);
        EXPECT_EQ(stepped.week, 4);
        // Month steps: month 1 back is the last month of the year before.
        QlwDate first = qlw(y + 1, 1, 2, 3);
        // Stepping back from month 1 crosses into the previous year and lands on its last month,
        // 12 or 13.
        AddQlwMonth(first, false);
        EXPECT_EQ(first.year, y);
        EXPECT_EQ(first.month, last.month);
        AddQlwMonth(first, true);
        EXPECT_EQ(first.year, y + 1);
        EXPECT_EQ(first.month, 1);
        // Year step from month 13 into a 12-month year gives month 12.
        QlwDate thirteen = qlw(y, 13, 2, 1);
        if (statusOf(thirteen) == kQlwOk) {
            QlwDate next = thirteen;
            AddQlwYear(next, true);
            EXPECT_EQ(next.year, y + 1);
            // Month 13 stays 13 only if the next year has a thirteenth month; otherwise it becomes
            // 12.
            EXPECT_EQ(next.month, statusOf(qlw(y + 1, 13, 2, 1)) == kQlwOk ? 13 : 12);
            EXPECT_EQ(statusOf(next), kQlwOk);
        }
    }
}

// Every week of 2000-2010: stepping a week forward and back keeps week and month in
// step with the conversions, the day clamped to the new week.
TEST(QLWC, WeekStepsFollowTheCalendar)
{
    // Every fifth day across 3653 days, about ten years.
    for (int32_t jdn = 2451545; jdn < 2451545 + 3653; jdn += 5) {
        QlwDate d = qlwOfJdn(jdn);
        QlwDate next = d;
        AddQlwWeek(next, true);
        int16_t status = 99;
        const int32_t nextJdn = QlwDateToJdn(next, status);
        ASSERT_EQ(status, kQlwOk) << jdn;
        // Day d of the next week: the end of this week plus min(day, length of the next week).
        const int32_t endOfWeek = jdn - d.day + d.weekLength;
        const QlwDate nextWeekStart = qlwOfJdn(endOfWeek + 1);
        EXPECT_EQ(nextJdn, endOfWeek + std::min<int32_t>(d.day, nextWeekStart.weekLength)) << jdn;
    }
}

TEST(QLWC, ExtremeInputsAreHarmless)
{
    // None of these day numbers has a date; the conversion must return 0 and leave the other
    // fields alone.
    for (int32_t jdn : {kMin, -1, 0, 1, 500000, 4000000, kMax}) {
        QlwDate d = qlw(7, 7, 7, 7);
        d.jdn = jdn;
        EXPECT_EQ(JdnToQlwDate(d), 0) << jdn;
        EXPECT_EQ(d.year, 7);
    }
    // The steps, clamp and text are only called on absurd fields: the test passes if nothing
    // crashes.
    for (int32_t a : {kMin, -1, 0, 1, 4, 5, 9, 13, 14, kMax}) {
        for (int32_t year : {kMin, 2000, 5001, kMax}) {
            for (bool forward : {false, true}) {
                QlwDate d = qlw(year, a, a, a);
                AddQlwWeek(d, forward);
                AddQlwMonth(d, forward);
                AddQlwYear(d, forward);
                ClampQlwDay(d);
                QlwDateText(d, 2);
            }
        }
    }
    // MarchEquinox is called at both int32_t extremes; only its returning is checked.
    MarchEquinox(kMin);   // arithmetic only: no range to keep
    MarchEquinox(kMax);
}

} // namespace
} // namespace lunavex
