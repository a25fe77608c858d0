#pragma once
// The redraw of a new instant and the one way every change of the instant
// ends: time line, nine date lines (which give back the entry calendar's
// date text), for Convert, Move and Search the copy of that text into the
// entry box, the Moon data, the delta T line; then a history entry and,
// as the log preferences say, a log entry.
#include "session/SessionServices.h"

#include <array>
#include <cstdint>
#include <string>

namespace lunavex {

// Everything the display panel shows for the session's instant and
// choices, computed without showing anything: the date lines, the time
// line, delta T and the Moon. The eclipse report is the session's (the
// operations set and clear it); a failed GetPhase keeps the phase line
// shown before.
DisplayState ComputeDisplayState(const Session& s, const DisplayContext& ctx);
// The context of the redraw: the user's separators, the clock (read only in
// the now mode) and the services' Moon.
DisplayContext DisplayContextOf(const Session& s, const SessionServices& services);

// The nine date lines of the instant with the given separators.
std::array<DateLineTexts, 9> DateLinesOf(const Session& s, std::string_view thousandsSeparator,
                                         std::string_view decimalSeparator);

// The nine date lines of the instant, computed into s.shown.lines; returns
// the entry calendar's short date text ("" when the entry calendar is not
// 0..8). AJD and CJD use the given separators.
std::string ComputeDateLines(Session& s, std::string_view thousandsSeparator, std::string_view decimalSeparator);

// The entry box text for date line calendarIndex: the CJD and AJD lines
// as shown (their fraction is the time of day), every other line's short
// form with the time of day of the displayed scale appended.
std::string EntryTextOfDateLine(const Session& s, int16_t calendarIndex);
// entry with its time of day replaced by the current instant's (texts of
// two or fewer characters stay as they are).
std::string EntryWithCurrentTime(const Session& s, std::string_view entry);

// The time line: the clock's hour and minute in the now mode, else the
// instant's time of day, each with its time-scale suffix.
std::string TimeLineText(const Session& s, const shell::Clock& clock);
// The same with the clock's UTC reading given (seconds since 1970; used in
// the now mode only).
std::string TimeLineText(const Session& s, int64_t clockUtcSeconds);

// The delta T line for deltaTMinutes: a duration rounded to the whole minute
// (halves to even), "More than 24 hours" above 1440 minutes, "" for NaN.
std::string DeltaTText(double deltaTMinutes);

// The display state computed into s.shown (ComputeDisplayState), then
// drawn through the view: time line, dates, (entry copy), Moon data, delta
// T, in that order; a failed GetPhase is reported through the dialogs after
// the Moon is drawn. Returns the entry calendar's date text.
std::string RedrawInstant(Session& s, const SessionServices& services, bool copyToEntry = false);

// The nine date lines computed (ComputeDateLines, with the user's number
// separators) and shown; returns the entry calendar's date text.
std::string RedrawDates(Session& s, const SessionServices& services);

// The sky from the user's place alone (after a change of the place or of
// the time scale): s.shown.sky computed and shown.
void RedrawSky(Session& s, const SessionServices& services);

// The time line alone (after a change of the time scale or the entry calendar).
void RedrawTimeLine(Session& s, const SessionServices& services);

// How an operation that set a new instant wants it recorded.
struct InstantChange {
    std::string heading;          // names the operation in the log ("Now", "Timezone changed.", ...)
    int16_t eclipseType = 0;      // of the result, for the history entry
    std::string eclipseText;      // the eclipse report, for the log
    bool copyToEntry = false;     // Convert, Move and Search copy the date into the entry box
    bool logOnlyNewEntry = false; // Now and the zone change log only when the history took an entry
    bool addHistory = true;       // false while restoring from the history
};

// The end of every change of the instant: the redraw above, then
// AddHistoryEntry and AddLogEntry. Returns the history text ("" when the
// history took no new entry).
std::string ShowNewInstant(Session& s, const SessionServices& services, const InstantChange& change);

} // namespace lunavex
