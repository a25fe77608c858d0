#pragma once
// Session constants. Everything here is fixed at start-up; the changing
// session values live in the Session. The calendars come from the calendar
// table (calendars/CalendarTable.h).
#include "calendars/CalendarTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

// Platform colour value: red + 256 * green + 65536 * blue (0..16777215).
constexpr int32_t PlatformRgb(int32_t red, int32_t green, int32_t blue)
{
    return red + 256 * green + 65536 * blue;
}

inline constexpr int32_t NavyColour = PlatformRgb(0, 0, 128);        // window background
inline constexpr int32_t HighlightColourValue = PlatformRgb(255, 255, 255);
inline constexpr int32_t NormalColourValue = PlatformRgb(200, 200, 200);

inline constexpr int16_t HistorySizeValue = 8;
inline constexpr int16_t ClockPeriodSecondsValue = 5;
inline constexpr int16_t MoonPictureMax = 89;                       // intMaxX, intMaxY
inline constexpr double EarliestAjdValue = 552283.0;                // noon of -3201-12-31 UT
inline constexpr double LatestAjdValue = 3912515.0;                 // noon of 6000-01-01 UT
inline constexpr int32_t NoSearchMemory = -10000000;

// Product name and version shown in the window title ("Lunavex 1.02").
inline constexpr std::string_view ProductName = "Lunavex";
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 0;
std::string WindowTitleText();

// Messages of the range check of an instant (shared with the date entry).
inline constexpr std::string_view EarlierThanRangeMessage = "Resultng date is earlier than -3200-01-01 CE.";
inline constexpr std::string_view LaterThanRangeMessage = "Resulting date is later than 6000-01-01 CE.";
inline constexpr std::string_view DateOutOfRangeTitle = "Date out of range";

// The maker's pages opened by the two web labels.
inline constexpr std::string_view MakerHomePage = "https://quorin.example/";
inline constexpr std::string_view OnlineManualPage = "https://quorin.example/lunavex/manual.html";

// Index 0..8 of the first calendar whose tag equals tag exactly (letter case
// matters), -1 when none does.
int16_t CalendarIndexOfTagIn(const std::array<std::string, 9>& tags, std::string_view tag);

} // namespace lunavex
