/*
 * Builds a history entry from the result text, the shown time and the chosen scale and zone, and
 * appends it to s.history unless it repeats the newest entry, dropping the oldest when the list is
 * full; the view shows the list and enables saving either way.
 */
#include "session/History.h"

#include "calendars/StrProc.h"

namespace lunavex {

std::string HistoryEntryText(const Session& s, const std::string& resultText)
{
    std::string text = resultText;
    if (!IsJulianNumberCalendar(s.EntryCalendarIndex))
        text.append(" ").append(s.shown.timeLine, 0, 5);
    text += s.Greenwich ? " (Greenwich; local = " : " (local = ";
    text += RemoveSpaces(TimeZoneEntryText(s.TimeZoneIndex));
    text += ")";
    return text;
}

std::string AddHistoryEntry(Session& s, const SessionServices& services, const std::string& resultText,
                            int16_t eclipseType)
{
    History& h = s.history;
    const std::string text = HistoryEntryText(s, resultText);
    std::string added;
    {
        // The flag stays raised through ShowHistory, so a selection the list fires meanwhile is
        // ignored by RestoreFromHistory.
        const FlagScope adding(h.AddingHistoryEntry);
        if (h.entries.empty() || h.entries.back().text != text) {
            // At HistorySizeValue entries the oldest is erased first, keeping the list at that
            // size.
            if (h.entries.size() >= static_cast<size_t>(HistorySizeValue))
                h.entries.erase(h.entries.begin());
            h.entries.push_back({text, eclipseType});
            h.LastHistoryIndex = static_cast<int16_t>(h.entries.size() - 1);
            added = text;
        }
        services.view->ShowHistory(s);
    }
    services.view->EnableSaveState();
    return added;
}

} // namespace lunavex
