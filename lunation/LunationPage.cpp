/*
 * Builds one lunation's calendar page from the astronomy and calendar modules. FirstDayOfLunation
 * turns a new moon into a day number in the page's scale. ComputeLunationPage walks the 32 grid
 * cells and gives each visible one the next day with its texts, while small helpers supply the
 * day's calendar, common-era and year-and-month lines. A page's length comes from the first day of
 * the following lunation, so both must use the same scale and calendar.
 */
#include "lunation/LunationPage.h"

#include "astro/MoonGateway.h"
#include "calendars/CalendarTable.h"
#include "calendars/DatePr2.h"
#include "session/TimeScale.h"

#include <cmath>

namespace lunavex {

namespace {

// Str() of a whole number: one leading blank before a number that has no sign.
std::string WithBlank(int32_t n)
{
    // 5 gives " 5" and -3 gives "-3".
    std::string text(n >= 0 ? 1 : 0, ' ');
    text += std::to_string(n);
    return text;
}

std::string FirstThree(std::string_view text)
{
    return std::string(text.substr(0, 3));
}

} // namespace

int32_t FirstDayOfLunation(int32_t lunation, int16_t calendarIndex, const PageTimeScale& scale)
{
    const double t = PhaseInstantUT(lunation, kPhaseNewMoon).jd;
    double d = AjdToCjdWith(t, scale.greenwich, scale.zoneMinutes);
    const int16_t calendar = CalendarOfLunationListIndex(calendarIndex);
    // Only a calendar of the list shifts the day start, and the shift is subtracted before
    // flooring: with dayStartDays 0.25, a new moon at d = 2452275.2 falls on day 2452274. An
    // unknown index keeps the plain day.
    if (calendar >= 0)
        d -= CalendarRowOf(calendar).dayStartDays;
    return static_cast<int32_t>(std::floor(d));
}

bool LunationCellVisible(int cellIndex, int16_t length)
{
    if (cellIndex < 0 || cellIndex >= LunationGridCells)
        return false;
    const int column = cellIndex % LunationGridColumns;
    if (column < 7)
        return true;
    // Columns 0 to 6 give 28 cells, cell 15 makes 29 and cell 31 adds the thirtieth day.
    return cellIndex == 15 || (cellIndex == 31 && length == 30);
}

std::string MonthCalendarTitle(int16_t calendarIndex)
{
    const int16_t calendar = CalendarOfLunationListIndex(calendarIndex);
    return calendar < 0 ? "" : std::string(CalendarRowOf(calendar).lunationTitle);
}

void CalendarLineOfDay(int16_t calendarIndex, int32_t jdn, std::string& line, std::string& bracket)
{
    const int16_t calendar = CalendarOfLunationListIndex(calendarIndex);
    if (calendar < 0) {
        bracket.clear();
        line = "Undefined calendar";
        return;
    }
    LunationDayTexts texts = CalendarRowOf(calendar).lunationDay(jdn);
    line = std::move(texts.line);
    bracket = std::move(texts.bracket);
}

std::string CommonEraLineOfDay(int32_t jdn)
{
    const EuroDate date = JdnToCivil(jdn, kLetterGregorian);
    return FirstThree(WeekdayNameOfJdn(jdn)) + " " + FirstThree(MonthNameOf(date.month)) + WithBlank(date.day);
}

std::string YearAndMonthLine(int32_t firstJdn, int32_t lastJdn)
{
    const EuroDate first = JdnToCivil(firstJdn, kLetterGregorian);
    const EuroDate last = JdnToCivil(lastJdn, kLetterGregorian);
    const std::string m1 = MonthNameOf(first.month), m2 = MonthNameOf(last.month);
    if (first.year != last.year)
        return m1 + " " + std::to_string(first.year) + " - " + m2 + " " + std::to_string(last.year);
    if (first.month == last.month)
        return m1 + " " + std::to_string(first.year);
    return m1 + "-" + m2 + " " + std::to_string(first.year);
}

LunationPage ComputeLunationPage(int32_t lunation, int32_t firstDay, int16_t calendarIndex,
                                 const PageTimeScale& scale, int32_t todayJdn)
{
    LunationPage page;
    page.lunation = lunation;
    page.calendarIndex = calendarIndex;
    page.firstDay = firstDay;
    // The length in the page's own scale: up to the next page's first day.
    const int32_t next = FirstDayOfLunation(lunation + 1, calendarIndex, scale);
    // Any difference other than 30 gives 29 days.
    page.length = next - firstDay == 30 ? 30 : 29;

    page.cells.reserve(30);
    // j and k advance only on visible cells, so the days run on without gaps across skipped cells.
    // Cell 15 comes after cells 0 to 6 and 8 to 14, so it holds day 15.
    int32_t j = firstDay - 1;
    int32_t k = 0;
    std::string bracket15;
    for (int i = 0; i < LunationGridCells; ++i) {
        if (!LunationCellVisible(i, page.length))
            continue;
        ++j;
        ++k;
        LunationCell cell;
        cell.cellIndex = i;
        cell.row = i / LunationGridColumns;
        cell.column = i % LunationGridColumns;
        cell.lunationDay = k;
        cell.jdn = j;
        // Days below 10 get a leading blank so one-digit and two-digit numbers line up.
        cell.dayNumberText.assign(k < 10 ? 1 : 0, ' ');
        cell.dayNumberText += std::to_string(k);
        cell.commonEraLine = CommonEraLineOfDay(j);
        const int16_t weekday = DayOfWeek(j);
        cell.weekend = weekday == 0 || weekday == 6;
        CalendarLineOfDay(calendarIndex, j, cell.calendarLine, cell.bracketText);
        if (j == todayJdn) {
            cell.today = true;
            page.todayCell = i;
        }
        if (i == 15)
            bracket15 = cell.bracketText;
        page.cells.push_back(std::move(cell));
    }
    page.title = "Lunation " + std::to_string(lunation) + " (" + bracket15 + ")";
    // The page always has at least 29 cells, so front and back exist.
    page.yearAndMonth = YearAndMonthLine(page.cells.front().jdn, page.cells.back().jdn);
    return page;
}

} // namespace lunavex
