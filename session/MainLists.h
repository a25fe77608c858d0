#pragma once
// Contents of the main window's five drop-down lists. The order of every list
// is part of the saved-state format: the file stores list indexes.
#include "session/SearchTarget.h"

#include <cstdint>
#include <string>
#include <string_view>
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
inline constexpr int16_t MonthCalendarDefaultIndex = 0;

// Entry k (0..48) of the time-zone list: (k - 24) half hours from Greenwich,
// "GMT - 12:00" .. "GMT" .. "GMT + 12:00".
std::string TimeZoneEntryText(int k);

std::vector<ListEntry> TimeZoneEntries();
std::vector<ListEntry> MoveStepEntries();
std::vector<ListEntry> RefreshPeriodEntries();
// The target list: one entry per row, the phase targets with their phase
// number as item data, the separators blank.
std::vector<ListEntry> TargetEntries();
// The number of rows of the target list (the saved state stores a row).
int16_t TargetListRowCount();
// The target of a row of the target list; none for a separator or a row
// outside the list.
TargetChoice TargetOfListRow(int row);
// The row of the target list that shows `target`; for none, the first
// separator row.
int16_t ListRowOfTarget(TargetChoice target);
// The name of a target as its row shows it ("Full moon").
std::string_view SearchTargetName(SearchTarget target);
std::vector<ListEntry> MonthCalendarEntries();

} // namespace lunavex
