#pragma once
// Session constants. Everything here is fixed; the changing values live in
// the Session (session/Session.h). The calendars come from the calendar
// table (calendars/CalendarTable.h).
#include "calendars/CalendarTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

inline constexpr int16_t HistorySizeValue = 8;
inline constexpr int16_t ClockPeriodSecondsValue = 5;
inline constexpr int16_t MoonPictureMax = 89;                       // largest pixel coordinate of the Moon picture
inline constexpr double EarliestAjdValue = 552283.0;                // noon of -3201-12-31 UT
inline constexpr double LatestAjdValue = 3912515.0;                 // noon of 6000-01-01 UT
inline constexpr int32_t NoSearchMemory = -10000000;

// Messages of the range check of an instant (shared with the date entry).
inline constexpr std::string_view EarlierThanRangeMessage = "Resultng date is earlier than -3200-01-01 CE.";
inline constexpr std::string_view LaterThanRangeMessage = "Resulting date is later than 6000-01-01 CE.";
inline constexpr std::string_view DateOutOfRangeTitle = "Date out of range";

// Index 0..8 of the first calendar whose tag equals tag exactly (letter case
// matters), -1 when none does.
int16_t CalendarIndexOfTagIn(const std::array<std::string, 9>& tags, std::string_view tag);

} // namespace lunavex
