#pragma once
// LunationPage: one lunation laid out as a calendar page, as the lunation
// calendar window draws it and lunavex-cli prints it. Pure computation over
// the astronomy interface and the calendar modules; nothing here knows a
// window.
//
// Time scale: every day number of a page (its first day, its length and the
// first day of the pages before and after it) is taken in ONE scale, the
// chronological Julian date of the main window's choice (Greenwich, or the
// local time of the chosen zone). The lunar week calendar's day begins at
// 06:00, so for it the page begins on the day before when the new moon falls
// before 06:00.
//
// The grid: 4 rows x 8 columns, cell i in row i / 8, column i % 8. Visible:
// columns 0..6, cell 15 always, cell 31 only in a 30-day lunation; in cell
// order they hold lunation days 1..29 (or 30).
#include "astronomy/Constants.h"
#include "calendars/CalendarTable.h"   // the rows of the list "Display lunation with"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lunavex {

// The lunations a page can show (the supported instants' lunations).
inline constexpr int32_t EarliestLunationShown = kFirstLunation;
inline constexpr int32_t LatestLunationShown = kLastLunation;

inline constexpr int LunationGridRows = 4;
inline constexpr int LunationGridColumns = 8;
inline constexpr int LunationGridCells = 32;

// The displayed time scale: Greenwich, or local time zoneMinutes east of it.
struct PageTimeScale {
    bool greenwich = true;
    int16_t zoneMinutes = 0;
};

// Day number of the first day of lunation n: the day of its new moon in the
// scale (for the lunar week calendar, floor(cjd - 0.25)).
int32_t FirstDayOfLunation(int32_t lunation, int16_t calendarIndex, const PageTimeScale& scale);

// Cell i is shown in a page of `length` (29 or 30) days.
bool LunationCellVisible(int cellIndex, int16_t length);

struct LunationCell {
    int cellIndex = 0;              // 0..31
    int row = 0, column = 0;
    int32_t lunationDay = 0;        // 1..30
    int32_t jdn = 0;                // the day's number (the lunar week day number for QLW)
    std::string dayNumberText;      // " 5", "15"
    std::string calendarLine;       // "Apollo 22", "Sophie 6 Phaionios", "Day3 W2 Ashford"
    std::string commonEraLine;      // "Mon Dec 31"
    std::string bracketText;        // the calendar's month name of the day (the title's bracket)
    bool weekend = false;           // Saturday or Sunday
    bool today = false;
};

struct LunationPage {
    int32_t lunation = 0;
    int16_t calendarIndex = 0;
    int32_t firstDay = 0;           // day number of lunation day 1
    int16_t length = 29;            // 29 or 30
    std::vector<LunationCell> cells;   // the visible cells, in cell order
    std::string title;              // "Lunation 24 (Apollo)"
    std::string yearAndMonth;       // "December 2001 - January 2002"
    int todayCell = -1;             // cell index of today, -1 when today is not on the page
};

// The list text of a calendar ("Archetypes Calendar dates"...), "" outside 0..4.
std::string MonthCalendarTitle(int16_t calendarIndex);

// The page of lunation n starting on firstDay. Its length is the number of
// days from firstDay to the first day of lunation n + 1 in the same scale
// (30 when that is 30, else 29). todayJdn frames the cell of that day.
LunationPage ComputeLunationPage(int32_t lunation, int32_t firstDay, int16_t calendarIndex,
                                 const PageTimeScale& scale, int32_t todayJdn);

// The calendar line and the title's bracket text of day number j.
void CalendarLineOfDay(int16_t calendarIndex, int32_t jdn, std::string& line, std::string& bracket);
// "Mon Dec 31" for day number j.
std::string CommonEraLineOfDay(int32_t jdn);
// The year-and-month line from the first and last days' civil dates.
std::string YearAndMonthLine(int32_t firstJdn, int32_t lastJdn);

} // namespace lunavex
