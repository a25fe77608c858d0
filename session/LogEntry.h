#pragma once
// Log entries: every operation that sets a new instant hands its result to
// the log. With logging on the entry is appended at once to the log text
// (CR LF line ends); with logging off the latest result is held back for
// "Log this result". The entry repeats the texts the display panel has just
// shown (s.shown), in the calendars and format of the log preferences
// (s.log.preferences).
//
// Entry layout, every line ending in CR LF: the heading; the result; the
// calendar items (when a calendar is taken); the Moon items and "." (when
// a Moon box is ticked); the extra text (when not empty); an empty line.
// The first entry of a log is preceded by the header: the window title,
// the maker's home page and an empty line.
#include "session/SessionServices.h"

#include <string>

namespace lunavex {

// Appends the entry for (result, heading, extra) to s.log.text, or holds it
// back while logging is off (then "Log this result" becomes usable). An
// empty result with logging on adds nothing. Messages it can show:
//  - "Log is full.  Clear log?" (Yes/No) when the entry would take the log
//    beyond s.log.capacity: nothing of the entry is written, the entry is
//    held back for "Log this result", and Yes runs ClearLog (which asks its
//    own question);
//  - the description of a failure while composing (a date or Moon line that
//    lacks the text an item is cut at), titled "Error when adding log
//    entry.": the entry keeps what was composed before the failure and is
//    closed with its empty line.
// Ends with the view's ShowLog ("View log" usable exactly when the log
// holds text). Appending costs the entry's length, never the log's.
void AddLogEntry(Session& s, const SessionServices& services, const std::string& result, const std::string& heading,
                 const std::string& extra);

// "Log this result": logs the held-back result as if logging were on, and
// leaves logging as it was. The held-back strings are moved, not copied.
void LogThisResult(Session& s, const SessionServices& services);

// The clear operation of the log: asks "Erase all data in the log?" (OK,
// Cancel, title "Clear log"); on OK empties the log, tells the view
// (ShowLog, LogCleared) and returns true. Without a dialogs service nothing
// can be confirmed and nothing is cleared.
bool ClearLog(Session& s, const SessionServices& services);

// One entry (without the header) for the shown display, and the
// description of the failure that cut it short ("" when none).
struct LogEntryComposition {
    std::string text;
    std::string failure;
};
LogEntryComposition ComposeLogEntry(const Session& s, const std::string& result, const std::string& heading,
                                    const std::string& extra);

// The text of one entry (without the header): ComposeLogEntry's text.
std::string LogEntryText(const Session& s, const std::string& result, const std::string& heading,
                         const std::string& extra);

// The header that opens a log: title, CR LF, the maker's home page, CR LF, CR LF.
std::string LogHeaderText();

} // namespace lunavex
