#pragma once
// Log entries: every operation that sets a new instant hands its result to
// the log. With logging on the entry is appended at once to the log text
// (CR LF line ends); with logging off the latest result is held back for
// "Log this result". The entry repeats the texts the display panel has just
// shown (s.shown), in the calendars and format of the log preferences.
#include "session/SessionServices.h"

#include <string>

namespace lunavex {

// Appends the entry (after the header: title, the maker's home page and an
// empty line, when the log is empty) for (result, heading, extra), or holds it back while
// logging is off. An empty result with logging on adds nothing.
void AddLogEntry(Session& s, const SessionServices& services, const std::string& result, const std::string& heading,
                 const std::string& extra);

// "Log this result": logs the held-back result as if logging were on.
void LogThisResult(Session& s, const SessionServices& services);

// The text of one entry (without the header) for the shown display.
std::string LogEntryText(const Session& s, const std::string& result, const std::string& heading,
                         const std::string& extra);

} // namespace lunavex
