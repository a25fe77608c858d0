#pragma once
// Session constants and the calendar table. Everything here is fixed; the
// changing values live in the Session (session/Session.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

inline constexpr int16_t CalendarCountValue = 9;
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

// Calendar indexes, in the fixed order of the date lines.
enum CalendarIndexValue : int16_t {
    CalCE = 0, CalJC = 1, CalARC = 2, CalVK = 3, CalLLT = 4,
    CalDVG = 5, CalCJD = 6, CalAJD = 7, CalQLW = 8,
};

struct CalendarTableRow {
    std::string_view tag;          // calendar tag typed and shown after dates
    std::string_view heading;      // the heading of its date line
};

inline constexpr std::array<CalendarTableRow, 9> CalendarTable{{
    {"CE", "Common Era:"},
    {"JC", "Julian:"},
    {"ARC", "Archetypes Calendar:"},
    {"VK", "Varnel-Kesh Solilunar:"},
    {"LLT", "Lunar Liberalia Triday:"},
    {"DVG", "Dorran-Varnel Goddess"},
    {"CJD", "Chronological Julian date:"},
    {"AJD", "Astronomical Julian date:"},
    {"QLW", "Quorin Lunar Week:"},
}};

// Index 0..8 of the first calendar whose tag equals tag exactly (letter case
// matters), -1 when none does.
int16_t CalendarIndexOfTagIn(const std::array<std::string, 9>& tags, std::string_view tag);

} // namespace lunavex
