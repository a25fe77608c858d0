#pragma once
// Contents of the main window's five drop-down lists. The order of every list
// is part of the saved-state format: the file stores list indexes.
#include <cstdint>
#include <string>
#include <vector>

namespace lunavex {

struct ListEntry {
    std::string text;
    int32_t itemData = 0;   // item value (the phase number for the first four search targets)
};

inline constexpr int16_t TimeZoneCount = 49;
inline constexpr int16_t TimeZoneGmtIndex = 24;
inline constexpr int16_t MoveStepDefaultIndex = 2;       // "1 day"
inline constexpr int16_t RefreshPeriodDefaultIndex = 2;  // "1"
inline constexpr int16_t TargetDefaultIndex = 0;         // "Full moon"
inline constexpr int16_t TargetEclipseIndex = 6;         // "Lunar or solar eclipse"
inline constexpr int16_t TargetSameSarosIndex = 13;      // "Eclipse in same saros series"
inline constexpr int16_t MonthCalendarDefaultIndex = 0;

// Entry k (0..48) of the time-zone list: (k - 24) half hours from Greenwich,
// "GMT - 12:00" .. "GMT" .. "GMT + 12:00".
std::string TimeZoneEntryText(int k);

std::vector<ListEntry> TimeZoneEntries();
std::vector<ListEntry> MoveStepEntries();
std::vector<ListEntry> RefreshPeriodEntries();
std::vector<ListEntry> TargetEntries();
std::vector<ListEntry> MonthCalendarEntries();

} // namespace lunavex
