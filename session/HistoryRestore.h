#pragma once
// A pick from the history list: the entry's instant, time scale (Greenwich
// or local) and zone come back; when the instant is an eclipse (or the
// latest new or full moon reached at it is one) its report is shown; the
// pick is logged under "Selection from history".
#include "session/SessionServices.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

// The date part of an entry: the text before " (Greenwich;" or " (local"
// (the whole text when it holds neither), so that the zone's own "-" and
// ":" never reach the date parser.
std::string_view HistoryEntryDatePart(std::string_view entry);

// The time scale and the zone an entry names.
struct HistoryEntryScale {
    bool greenwich = false;    // "Greenwich;" in the entry
    int16_t zoneIndex = 24;    // 0..48: GMT+hh:mm / GMT-hh:mm to the nearest half hour, else GMT
};
HistoryEntryScale ScaleOfHistoryEntry(std::string_view entry);

enum class RestoreOutcome {
    Ignored,      // the list is being filled, or the entry is the one last added or restored
    Restored,
    Refused,      // the entry did not parse: scale, zone and instant unchanged
    PhaseFailed,  // the instant is shown, without report and log entry
};

// Restores entry `index` (0 the oldest) of s.history: the entry box and the
// day count emptied, the now mode and the clock stopped, scale and zone
// chosen, the instant shown (no copy into the entry box, no new history
// entry), the eclipse report, the log entry, the entry calendar of the
// entry. On a date the parser refuses shows "Error<code> when selecting from
// History." and leaves scale, zone and instant as they were.
RestoreOutcome RestoreFromHistory(Session& s, const SessionServices& services, int16_t index);

} // namespace lunavex
