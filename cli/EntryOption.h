#pragma once
// A date entry given on the command line (convert's ENTRY, a --from option
// of other commands), read as a fresh session of the window reads the
// entry box: the time scale (local unless --greenwich), the zone (GMT
// unless --zone), the entry calendar (CE unless --entry-calendar) and the
// user's number settings.
#include "session/DateEntry.h"
#include "session/MainLists.h"
#include "session/Session.h"

#include <cstdint>
#include <string_view>

namespace lunavex::cli {

struct EntryScale {
    int16_t zoneIndex = TimeZoneGmtIndex;   // 0..48
    bool greenwich = false;
    int16_t entryCalendarIndex = DefaultEntryCalendar;     // supplies the tag when none is typed
};

// The reading of text: message is "" when the entry is accepted and within
// the supported range, else the window's message (print it as
// "lunavex-cli COMMAND: message" and exit with 1).
inline DateEntryReading ReadEntryOption(std::string_view text, const EntryScale& scale,
                                        const shell::NumberSeparators& separators)
{
    Session fresh;
    fresh.TimeZoneIndex = scale.zoneIndex;
    fresh.AppliedTimeZoneMinutes = TimeZoneMinutes(fresh);
    fresh.Greenwich = scale.greenwich;
    fresh.EntryCalendarIndex = scale.entryCalendarIndex;
    return ReadDateEntry(fresh, text, separators);
}

// Index 0..8 of a calendar tag (letter case ignored), -1 for none.
inline int16_t CalendarIndexOfOption(std::string_view tag)
{
    for (size_t i = 0; i < CalendarTable.size(); ++i) {
        const std::string_view t = CalendarTable[i].tag;
        if (t.size() != tag.size())
            continue;
        bool same = true;
        for (size_t k = 0; k < t.size(); ++k) {
            const char c = tag[k] >= 'a' && tag[k] <= 'z' ? static_cast<char>(tag[k] - 'a' + 'A') : tag[k];
            same = same && c == t[k];
        }
        if (same)
            return static_cast<int16_t>(i);
    }
    return -1;
}

} // namespace lunavex::cli
