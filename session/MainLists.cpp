/*
 * Builds the entries of the main window's drop-down lists: time zones from a half-hour formula,
 * move steps and refresh periods as fixed lists, search targets from a constant row table, and
 * month calendars from the calendar table. The target table is the one source for lookups both
 * ways: TargetOfListRow reads a row's target, ListRowOfTarget searches back for a target's row,
 * and SearchTargetName reads a row's text through that search. Separator rows carry no target and
 * appear as blank entries.
 */
#include "session/MainLists.h"

#include "calendars/CalendarTable.h"

#include <cstdlib>
#include <iterator>

namespace lunavex {

std::string TimeZoneEntryText(int k)
{
    // k counts half hours east of GMT - 12:00, so k = 5 gives n = -19, nineteen half hours west.
    const int n = k - 24;                 // half hours, -24..24
    if (n == 0)
        return "GMT";
    // Worked example: k = 5 gives halfHours 19, hours 9, and text "GMT - " + "0" + "9" + ":30" =
    // "GMT - 09:30"; k = 48 gives "GMT + 12:00".
    const int halfHours = std::abs(n);    // 1..24
    const int hours = halfHours / 2;      // 0..12, truncating
    std::string text = n < 0 ? "GMT - " : "GMT + ";
    // Pads the hours to two digits.
    if (hours < 10)
        text += '0';
    text += std::to_string(hours);
    text += (halfHours % 2 != 0) ? ":30" : ":00";
    return text;
}

std::vector<ListEntry> TimeZoneEntries()
{
    std::vector<ListEntry> entries;
    // Each zone gets item data 0; only the list index tells zones apart, with GMT at index
    // TimeZoneGmtIndex.
    for (int k = 0; k < TimeZoneCount; ++k)
        entries.push_back({TimeZoneEntryText(k), 0});
    return entries;
}

std::vector<ListEntry> MoveStepEntries()
{
    // The order matches the MoveUnit enum, and MoveUnitOf compares typed text with these strings
    // lower-cased, so a changed string changes the text it accepts; each item data stays 0.
    return {{"1 minute"}, {"1 hour"}, {"1 day"}, {"1 CE month"}, {"1 CE year"},
            {"1 CE century"}, {"1 ARC month"}, {"1 ARC year"}, {"1 VK month"}, {"1 VK year"},
            {"1 VK cycle"}, {"1 DVG month"}, {"1 DVG year"}, {"1 DVG cycle"}, {"1 LLT month"},
            {"1 LLT year"}, {"1 LLT cycle"}, {"1 QLW week"}, {"1 QLW month"}, {"1 QLW year"}};
}

std::vector<ListEntry> RefreshPeriodEntries()
{
    // Index 2, "1", is RefreshPeriodDefaultIndex.
    return {{"0.2"}, {"0.5"}, {"1"}, {"2"}, {"5"}};
}

namespace {

// The target list, row by row. Its order is that of the saved state: add a
// target at the end.
struct TargetRow {
    std::string_view text;
    // std::nullopt marks a separator row.
    TargetChoice target;   // none for a separator
};

constexpr TargetRow kTargetRows[] = {
    {"Full moon", SearchTarget::FullMoon},
    {"Dark moon", SearchTarget::DarkMoon},
    {"Half moon (1st quarter)", SearchTarget::FirstQuarter},
    {"Half moon (last quarter)", SearchTarget::LastQuarter},
    {"Quarter", SearchTarget::Quarter},
    {"", std::nullopt},
    {"Lunar or solar eclipse", SearchTarget::Eclipse},
    {"Lunar eclipse", SearchTarget::LunarEclipse},
    {"Total lunar eclipse", SearchTarget::TotalLunarEclipse},
    {"Total or partial lunar eclipse", SearchTarget::UmbralLunarEclipse},
    {"Solar eclipse", SearchTarget::SolarEclipse},
    {"Total solar eclipse", SearchTarget::TotalSolarEclipse},
    {"Annular solar eclipse", SearchTarget::AnnularSolarEclipse},
    {"Eclipse in same saros series", SearchTarget::SameSaros},
    {"", std::nullopt},
    {"Coincidence of 1sts of month", SearchTarget::Coincidence},
    // Seen from the user's place (the session's place).
    {"Next solar eclipse visible here", SearchTarget::SolarEclipseVisibleHere},
    {"Next lunar eclipse visible here", SearchTarget::LunarEclipseVisibleHere},
};

// Counts the rows, separators included (18 as listed), as an int16_t to match the row type the
// saved state uses.
constexpr auto kTargetRowCount = static_cast<int16_t>(std::size(kTargetRows));

} // namespace

std::vector<ListEntry> TargetEntries()
{
    std::vector<ListEntry> entries;
    for (const TargetRow& row : kTargetRows) {
        // A separator gets -1 here; any negative phase is stored as item data 0, so only phase
        // targets carry a nonzero value.
        const int16_t phase = row.target ? PhaseOfTarget(*row.target) : int16_t{-1};
        entries.push_back({std::string(row.text), phase < 0 ? 0 : phase});
    }
    return entries;
}

int16_t TargetListRowCount()
{
    return kTargetRowCount;
}

TargetChoice TargetOfListRow(int row)
{
    // A row read back from saved state may be out of bounds; it is refused here instead of
    // indexing past the table.
    if (row < 0 || row >= kTargetRowCount)
        return std::nullopt;
    return kTargetRows[row].target;
}

int16_t ListRowOfTarget(TargetChoice target)
{
    // Linear search, first match wins; a none target equals the separator's nullopt, so it finds
    // the first separator row.
    for (int16_t row = 0; row < kTargetRowCount; ++row) {
        if (kTargetRows[row].target == target)
            return row;
    }
    // A target absent from the table falls back to row 0.
    return 0;   // every target has its row (SearchTargetRows test)
}

std::string_view SearchTargetName(SearchTarget target)
{
    // The name comes through ListRowOfTarget, so it is the text of the first row that holds
    // target.
    return kTargetRows[ListRowOfTarget(target)].text;
}

std::vector<ListEntry> MonthCalendarEntries()
{
    std::vector<ListEntry> entries;
    // One entry per lunation-list index, taking the lunation title of the calendar that index maps
    // to; item data stays 0.
    for (int16_t k = 0; k < LunationListCount; ++k)
        entries.push_back({std::string(CalendarRowOf(CalendarOfLunationListIndex(k)).lunationTitle)});
    return entries;
}

} // namespace lunavex
