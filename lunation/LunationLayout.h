#pragma once
// The drawing of a lunation page in pixels: where the window's grid, cells,
// pictures and buttons stand. The lunation calendar window lays itself out
// with these, and lunavex-cli lunation --png draws the same page.
#include "lunation/LunationPage.h"

#include <cstdint>

namespace lunavex::lunation_layout {

inline constexpr int GridTop = 80;
inline constexpr int GridLeft = 20;
inline constexpr int RowHeight = 122;
inline constexpr int WideColumnWidth = 129;     // goddess and triday calendars
inline constexpr int NarrowColumnWidth = 110;
inline constexpr int CellTextGap = 8;           // free pixels between a cell's lines and the next column's
inline constexpr int DayNumberOffset = 52;
inline constexpr int CalendarLineOffset = 28;   // below the day number
inline constexpr int CommonEraLineOffset = 14;  // below the calendar line
inline constexpr int PictureSize = 52;
inline constexpr int ButtonHeight = 28;
inline constexpr int PreviousButtonWidth = 200;

// The width of a column for a lunation calendar (MonthCalendar* of session/MainLists.h).
constexpr int ColumnWidthOf(bool wideCalendar)
{
    return wideCalendar ? WideColumnWidth : NarrowColumnWidth;
}
// The page's size for a column width.
constexpr int PageWidth(int columnWidth)
{
    return 2 * GridLeft + LunationGridColumns * columnWidth;
}
constexpr int PageHeight()
{
    return LunationGridRows * RowHeight + GridTop + ButtonHeight + 60;
}

} // namespace lunavex::lunation_layout
