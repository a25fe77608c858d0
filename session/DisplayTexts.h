#pragma once
// Text building of the display panel that needs no control: the number form
// of the AJD and CJD lines and the edits of the entry box text.
#include "calendars/CalendarTable.h"   // DateLineTexts, CivilDateLineTexts

#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

// value with exactly four decimals and its whole part grouped in threes:
// 2451545.0 with "," and "." gives 2,451,545.0000. An empty thousands
// separator gives no grouping.
std::string FormatJulianDateNumber(double value, std::string_view thousandsSeparator, std::string_view decimalSeparator);

// The short form inside a long date text: the text up to, and not including,
// the blank before its first "(" (the whole text when it holds no "(").
std::string ShortFormOfLineText(std::string_view lineText);

// The entry text with any time of day at its end removed and the time text
// appended after one blank ("2003-05-05 CE 09:30" + "14:28" gives
// "2003-05-05 CE 14:28"). Texts of two or fewer characters are returned
// unchanged. A ":" standing first or second is no time at the end: the
// whole text is kept and the time appended.
std::string EntryWithTime(std::string_view entry, std::string_view timeText);

// Text with white space (blanks, tabs, line ends) removed from both ends.
std::string TrimBlanks(std::string_view text);

} // namespace lunavex
