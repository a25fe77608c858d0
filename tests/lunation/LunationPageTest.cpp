// The calendar page of one lunation: the cells, the visibility rule, the
// day numbers, the calendar and Common Era lines, the title from day 15,
// the year-and-month line, today's cell, the lunar week calendar's 06:00
// day start, and one time scale for the first day and the length.
#include "lunation/LunationPage.h"

#include "astro/MoonGateway.h"
#include "calendars/DatePr2.h"
#include "session/TimeScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace lunavex;

namespace {

const PageTimeScale kGreenwich{true, 0};

LunationPage PageOf(int32_t n, int16_t calendar, const PageTimeScale& scale = kGreenwich, int32_t today = 0)
{
    return ComputeLunationPage(n, FirstDayOfLunation(n, calendar, scale), calendar, scale, today);
}

// The first lunation from `from` on whose page has `length` days.
int32_t LunationOfLength(int16_t length, int32_t from = 0)
{
    for (int32_t n = from; n < from + 40; ++n)
        if (PageOf(n, MonthCalendarARC).length == length) return n;
    ADD_FAILURE() << "no lunation of " << length << " days";
    return from;
}

// UT hours of lunation n's new moon.
double NewMoonHourUT(int32_t n)
{
    const double cjd = PhaseInstantUT(n, kPhaseNewMoon).jd + 0.5;
    return (cjd - std::floor(cjd)) * 24.0;
}

} // namespace

TEST(LunationPage, CellsOfA29And30DayLunation)
{
    struct Case {
        int16_t length;
        int visibleCells;
        std::array<int, 4> rowCells;
        bool cell31;
    };
    for (const Case& c : {Case{29, 29, {7, 8, 7, 7}, false}, Case{30, 30, {7, 8, 7, 8}, true}}) {
        SCOPED_TRACE(c.length);
        const LunationPage page = PageOf(LunationOfLength(c.length), MonthCalendarARC);
        ASSERT_EQ(page.length, c.length);
        ASSERT_EQ(static_cast<int>(page.cells.size()), c.visibleCells);
        std::array<int, 4> rows{};
        for (const LunationCell& cell : page.cells) {
            ++rows[static_cast<size_t>(cell.row)];
            EXPECT_EQ(cell.cellIndex, cell.row * 8 + cell.column);
        }
        EXPECT_EQ(rows, c.rowCells);
        EXPECT_EQ(LunationCellVisible(31, page.length), c.cell31);
        EXPECT_TRUE(LunationCellVisible(15, page.length));
        EXPECT_FALSE(LunationCellVisible(7, page.length));
        EXPECT_FALSE(LunationCellVisible(23, page.length));
        // Days 1..7 in row 0, 8..15 in row 1, 16..22 in row 2, 23.. in row 3;
        // consecutive day numbers; the day number text padded to two places.
        for (size_t k = 0; k < page.cells.size(); ++k) {
            const LunationCell& cell = page.cells[k];
            EXPECT_EQ(cell.lunationDay, static_cast<int32_t>(k) + 1);
            EXPECT_EQ(cell.jdn, page.firstDay + static_cast<int32_t>(k));
            const int expectedRow = cell.lunationDay <= 7 ? 0 : cell.lunationDay <= 15 ? 1 : cell.lunationDay <= 22 ? 2 : 3;
            EXPECT_EQ(cell.row, expectedRow) << "day " << cell.lunationDay;
            EXPECT_EQ(cell.dayNumberText.size(), 2u);
        }
        EXPECT_EQ(page.cells[14].cellIndex, 15);
        EXPECT_EQ(page.cells.back().lunationDay, c.length);
    }
}

TEST(LunationPage, CalendarLinesOfEachCalendar)
{
    // Lunation 24: new moon 2001-12-14 20:47 UT; day 18 is 2001-12-31.
    struct Case {
        int16_t calendar;
        int32_t lunationDay;
        const char* line;
        const char* commonEra;
    };
    const Case cases[] = {
        {MonthCalendarVK, 18, "Messier 17", "Mon Dec 31"},     // 86-41-13-17 VK
        {MonthCalendarLLT, 18, "Zoe 6 Amethes", "Mon Dec 31"},    // 105-11-06-2 LLT
        {MonthCalendarARC, 1, "", "Fri Dec 14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calendar);
        const LunationPage page = PageOf(24, c.calendar);
        const LunationCell& cell = page.cells[static_cast<size_t>(c.lunationDay - 1)];
        EXPECT_EQ(cell.commonEraLine, c.commonEra);
        if (*c.line) {
            EXPECT_EQ(cell.calendarLine, c.line);
        }
    }
    // The shapes: "<month> <day>", "<day name> <triday> <short month>",
    // "Day<n>|<name> W<week> <short month>".
    std::string line, bracket;
    CalendarLineOfDay(MonthCalendarDVG, CivilToJdn(1901, 8, 14), line, bracket);   // 1-1-01-01 DVG
    EXPECT_EQ(line, "Athena 1");
    EXPECT_EQ(bracket, "Athena");
    CalendarLineOfDay(MonthCalendarLLT, 2415110, line, bracket);   // cycle 0, year 1, month 1, triday 1, day 1
    EXPECT_EQ(line, "Sophie 1 Armedon");
    EXPECT_EQ(bracket, "Armedon");
    CalendarLineOfDay(7, 2451545, line, bracket);
    EXPECT_EQ(line, "Undefined calendar");
    EXPECT_EQ(bracket, "");
    for (int32_t j = 2451545; j < 2451545 + 40; ++j) {
        CalendarLineOfDay(MonthCalendarQLW, j, line, bracket);
        const bool numbered = line.rfind("Day", 0) == 0 && line.size() > 3 && line[3] >= '1' && line[3] <= '5';
        const bool named = line.rfind("Moonday", 0) == 0 || line.rfind("Freeday", 0) == 0 ||
                           line.rfind("Herday", 0) == 0 || line.rfind("9day", 0) == 0;
        EXPECT_TRUE(numbered || named) << line;
        EXPECT_NE(line.find(" W"), std::string::npos) << line;
        EXPECT_EQ(line.find("Nineday"), std::string::npos) << line;
    }
}

TEST(LunationPage, TitleNamesTheMonthOfDay15)
{
    // In the lunar week calendar the new moon's day ends the old month: day 1
    // and day 15 lie in different months, and the title follows day 15.
    for (int32_t n : {24, 100, 318}) {
        const LunationPage page = PageOf(n, MonthCalendarQLW);
        const LunationCell& day15 = page.cells[14];
        ASSERT_EQ(day15.lunationDay, 15);
        EXPECT_EQ(page.title, "Lunation " + std::to_string(n) + " (" + day15.bracketText + ")");
        EXPECT_NE(page.cells[0].bracketText, day15.bracketText) << "lunation " << n;
    }
    EXPECT_EQ(PageOf(-5, MonthCalendarVK).title.rfind("Lunation -5 (", 0), 0u);
}

TEST(LunationPage, YearAndMonthLine)
{
    struct Case {
        int32_t first, last;
        const char* text;
    };
    const Case cases[] = {
        {CivilToJdn(2001, 12, 14), CivilToJdn(2002, 1, 12), "December 2001 - January 2002"},
        {CivilToJdn(2022, 1, 2), CivilToJdn(2022, 1, 31), "January 2022"},
        {CivilToJdn(2026, 3, 19), CivilToJdn(2026, 4, 16), "March-April 2026"},
        {CivilToJdn(-1, 12, 20), CivilToJdn(0, 1, 18), "December -1 - January 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YearAndMonthLine(c.first, c.last), c.text);
    EXPECT_EQ(PageOf(24, MonthCalendarARC).yearAndMonth, "December 2001 - January 2002");
}

TEST(LunationPage, TodayIsFramedOnlyInsideItsLunation)
{
    const int32_t n = 24;
    const int32_t first = FirstDayOfLunation(n, MonthCalendarARC, kGreenwich);
    const int16_t length = PageOf(n, MonthCalendarARC).length;
    struct Case {
        int32_t today;
        int cell;   // -1: none
    };
    const Case cases[] = {{first - 1, -1}, {first, 0}, {first + 7, 8}, {first + 14, 15}, {first + length - 1, length == 30 ? 31 : 30},
                          {first + length, -1}};
    for (const Case& c : cases) {
        const LunationPage page = PageOf(n, MonthCalendarARC, kGreenwich, c.today);
        EXPECT_EQ(page.todayCell, c.cell) << "today " << c.today - first;
        int framed = 0;
        for (const LunationCell& cell : page.cells) framed += cell.today ? 1 : 0;
        EXPECT_EQ(framed, c.cell < 0 ? 0 : 1);
    }
}

TEST(LunationPage, WeekendsAreSaturdayAndSunday)
{
    const LunationPage page = PageOf(24, MonthCalendarARC);
    for (const LunationCell& cell : page.cells) {
        const bool weekend = cell.commonEraLine.rfind("Sat", 0) == 0 || cell.commonEraLine.rfind("Sun", 0) == 0;
        EXPECT_EQ(cell.weekend, weekend) << cell.commonEraLine;
    }
}

TEST(LunationPage, LunarWeekPageBeginsTheDayBeforeANewMoonBefore0600)
{
    // Lunations whose new moon falls between 00:00 and 06:00 UT, and one after.
    std::optional<int32_t> early, late;
    for (int32_t n = 0; n < 60 && (!early || !late); ++n) {
        const double h = NewMoonHourUT(n);
        if (h > 4.0 && h < 6.0 && !early) early = n;
        if (h > 6.5 && h < 12.0 && !late) late = n;
    }
    ASSERT_TRUE(early && late);
    const int32_t civil = static_cast<int32_t>(std::floor(PhaseInstantUT(*early, kPhaseNewMoon).jd + 0.5));
    EXPECT_EQ(FirstDayOfLunation(*early, MonthCalendarARC, kGreenwich), civil);
    EXPECT_EQ(FirstDayOfLunation(*early, MonthCalendarQLW, kGreenwich), civil - 1);
    for (int16_t other : {MonthCalendarVK, MonthCalendarDVG, MonthCalendarLLT})
        EXPECT_EQ(FirstDayOfLunation(*early, other, kGreenwich), civil);
    EXPECT_EQ(FirstDayOfLunation(*late, MonthCalendarQLW, kGreenwich),
              FirstDayOfLunation(*late, MonthCalendarARC, kGreenwich));
}

TEST(LunationPage, OneTimeScaleForFirstDayAndLength)
{
    // New moons near Greenwich noon are near midnight in GMT+12:00 and
    // GMT-12:00: the local day differs from the Greenwich day, and the page
    // length must be counted in the same local days.
    std::optional<int32_t> n;
    for (int32_t k = 0; k < 200 && !n; ++k) {
        const double h = NewMoonHourUT(k);
        if (h > 11.0 && h < 13.0) n = k;
    }
    ASSERT_TRUE(n);
    for (int16_t zone : {int16_t(720), int16_t(-720)}) {
        SCOPED_TRACE(zone);
        const PageTimeScale local{false, zone};
        for (int32_t k = *n - 2; k <= *n + 2; ++k) {
            const double cjd = AjdToCjdWith(PhaseInstantUT(k, kPhaseNewMoon).jd, false, zone);
            const LunationPage page = PageOf(k, MonthCalendarARC, local);
            EXPECT_EQ(page.firstDay, static_cast<int32_t>(std::floor(cjd)));
            const int32_t nextFirst = FirstDayOfLunation(k + 1, MonthCalendarARC, local);
            EXPECT_EQ(page.firstDay + page.length, nextFirst) << "lunation " << k;
        }
    }
}
