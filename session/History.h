#pragma once
// The history list: the results of the last eight operations that set an
// instant, each as a date text the entry parser reads back, followed by the
// time of day and the time scale in force when it was made.
#include "session/SessionServices.h"

#include <cstdint>
#include <string>

namespace lunavex {

// The entry text for the result text r (the entry calendar's date with its
// tag): r, " hh:mm" of the shown time line unless the entry calendar is CJD
// or AJD, then " (Greenwich; local = " or " (local = ", the chosen zone
// without blanks, ")". Example: 2003-12-31 CE 15:55 (Greenwich; local = GMT+01:00).
std::string HistoryEntryText(const Session& s, const std::string& resultText);

// Adds the entry for resultText unless it equals the newest entry; the list
// keeps HistorySizeValue entries (the oldest goes). Returns the entry text,
// or "" when nothing was added. The view shows the list either way and the
// save button becomes usable.
std::string AddHistoryEntry(Session& s, const SessionServices& services, const std::string& resultText,
                            int16_t eclipseType);

} // namespace lunavex
