#include "session/MainLists.h"

#include "calendars/CalendarTable.h"

#include <cstdlib>

namespace lunavex {

std::string TimeZoneEntryText(int k)
{
    const int n = k - 24;                 // half hours, -24..24
    if (n == 0)
        return "GMT";
    const int halfHours = std::abs(n);    // 1..24
    const int hours = halfHours / 2;      // 0..12, truncating
    std::string text = n < 0 ? "GMT - " : "GMT + ";
    if (hours < 10)
        text += '0';
    text += std::to_string(hours);
    text += (halfHours % 2 != 0) ? ":30" : ":00";
    return text;
}

std::vector<ListEntry> TimeZoneEntries()
{
    std::vector<ListEntry> entries;
    for (int k = 0; k < TimeZoneCount; ++k)
        entries.push_back({TimeZoneEntryText(k), 0});
    return entries;
}

std::vector<ListEntry> MoveStepEntries()
{
    return {{"1 minute"}, {"1 hour"}, {"1 day"}, {"1 CE month"}, {"1 CE year"},
            {"1 CE century"}, {"1 ARC month"}, {"1 ARC year"}, {"1 VK month"}, {"1 VK year"},
            {"1 VK cycle"}, {"1 DVG month"}, {"1 DVG year"}, {"1 DVG cycle"}, {"1 LLT month"},
            {"1 LLT year"}, {"1 LLT cycle"}, {"1 QLW week"}, {"1 QLW month"}, {"1 QLW year"}};
}

std::vector<ListEntry> RefreshPeriodEntries()
{
    return {{"0.2"}, {"0.5"}, {"1"}, {"2"}, {"5"}};
}

std::vector<ListEntry> TargetEntries()
{
    // The first four carry the phase number that Search looks for.
    return {{"Full moon", 2},
            {"Dark moon", 0},
            {"Half moon (1st quarter)", 1},
            {"Half moon (last quarter)", 3},
            {"Quarter"},
            {""},
            {"Lunar or solar eclipse"},
            {"Lunar eclipse"},
            {"Total lunar eclipse"},
            {"Total or partial lunar eclipse"},
            {"Solar eclipse"},
            {"Total solar eclipse"},
            {"Annular solar eclipse"},
            {"Eclipse in same saros series"},
            {""},
            {"Coincidence of 1sts of month"},
            // Seen from the user's place (the session's place; after the
            // rows above, whose numbers the saved state keeps).
            {"Next solar eclipse visible here"},
            {"Next lunar eclipse visible here"}};
}

std::vector<ListEntry> MonthCalendarEntries()
{
    std::vector<ListEntry> entries;
    for (int16_t k = 0; k < LunationListCount; ++k)
        entries.push_back({std::string(CalendarRowOf(CalendarOfLunationListIndex(k)).lunationTitle)});
    return entries;
}

} // namespace lunavex
