#pragma once
// Session constants and the calendar table of the main window. Everything here
// is fixed at start-up; the changing session values live in frmMain.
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

inline constexpr int16_t CalendarCountValue = 9;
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

// Calendar indexes, in the fixed order of the date lines.
enum CalendarIndexValue : int16_t {
    CalCE = 0, CalJC = 1, CalARC = 2, CalVK = 3, CalLLT = 4,
    CalDVG = 5, CalCJD = 6, CalAJD = 7, CalQLW = 8,
};

struct CalendarTableRow {
    std::string_view tag;          // calendar tag typed and shown after dates
    std::string_view lineName;     // name of the date line's label array
    std::string_view heading;      // caption of element 0
    std::string_view logBoxName;   // log preference box of this calendar
};

inline constexpr std::array<CalendarTableRow, 9> CalendarTable{{
    {"CE", "lblCommonEraDate", "Common Era:", "chkIncludeCE"},
    {"JC", "lblJulianCalendarDate", "Julian:", "chkIncludeJC"},
    {"ARC", "lblArchetypesDate", "Archetypes Calendar:", "chkIncludeARC"},
    {"VK", "lblVarnelKeshSLCDate", "Varnel-Kesh Solilunar:", "chkIncludeVK"},
    {"LLT", "lblLTCLunarDate", "Lunar Liberalia Triday:", "chkIncludeLLT"},
    {"DVG", "lblDVGDate", "Dorran-Varnel Goddess", "chkIncludeDVG"},
    {"CJD", "lblChronologicalJulianDate", "Chronological Julian date:", "chkIncludeCJD"},
    {"AJD", "lblAstronomicalJulianDate", "Astronomical Julian date:", "chkIncludeAJD"},
    {"QLW", "lblQuorinLWCDate", "Quorin Lunar Week:", "chkIncludeQLWC"},
}};

// Index 0..8 of the first calendar whose tag equals tag exactly (letter case
// matters), -1 when none does.
int16_t CalendarIndexOfTagIn(const std::array<std::string, 9>& tags, std::string_view tag);

} // namespace lunavex
