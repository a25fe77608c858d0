#pragma once
// A click on the time line: the shown time of day goes into the entry box
// after the typed date, replacing a time already typed there.
#include "session/Session.h"

#include <string>
#include <string_view>

namespace lunavex {

// True when the entry is read as a chronological or astronomical Julian
// date, as the date entry parser reads it: its text (blanks and commas
// aside, any case) holds the tag CJD or AJD, or it holds no tag at all and
// the entry calendar is CJD or AJD.
bool IsJulianDateEntry(const Session& s, std::string_view entry);

// The entry after a click on the time line: unchanged when it holds two
// characters or fewer, or is a Julian date (which takes no time of day);
// otherwise the entry without a time it ends with, one blank and the time
// line's time of day.
std::string EntryAfterTimeLineClick(const Session& s, std::string_view entry);

} // namespace lunavex
