#pragma once
// Session: everything the program knows of the user's session, as one plain
// value. The window's controls render from it and write the user's choices
// into it; the operations (session/TimeOps.h, Convert.h, Move.h, Search.h
// and the other files beside it) read and change it. Nothing here knows a window.
//
// Instants are astronomical Julian dates in universal time (days from
// Greenwich noon); time-zone offsets are minutes east of Greenwich.
#include "astronomy/TimeScales.h"
#include "session/DisplayState.h"
#include "session/MainLists.h"
#include "session/PlaceFile.h"
#include "session/SessionState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lunavex {

// The last eclipse a search found, so that the next search does not find it
// again. Start-up, "Now", Move and Convert forget it.
struct SearchMemory {
    int32_t lunation = NoSearchMemory;
    int16_t phase = 0;
    bool wasLunar = false;
};

// One entry of the history list: its text and the eclipse type of the result
// that made it (0 for none).
struct HistoryEntry {
    std::string text;
    int16_t eclipseType = 0;
};

// The history list: at most HistorySizeValue entries, the oldest first.
struct History {
    std::vector<HistoryEntry> entries;
    int16_t LastHistoryIndex = -1;      // entry last added or restored, -1 for none
    bool AddingHistoryEntry = false;    // true while an entry is being added (a FlagScope)
};

// What the log entries hold: the nine calendars (in table order), the Moon
// items and the format (0 "calendar=date", 1 "date calendar,").
struct LogPreferences {
    std::array<bool, 9> calendars{true, true, true, true, true, true, true, true, true};
    bool phaseAndIllumination = true;
    bool lunationAndAge = true;
    int16_t format = 0;
};

// Bytes the log holds at most: some 40,000 entries, more than a day's work.
inline constexpr std::size_t LogCapacityBytes = 16u * 1024u * 1024u;

// The log: its text (CR LF line ends), the result held back while logging
// is off, and the preferences.
struct LogState {
    std::string text;
    std::string strPendingLogResult;
    std::string strPendingLogHeading;
    std::string strPendingLogExtra;
    LogPreferences preferences;
    // "Log this result" is usable (a result is held back).
    bool LogThisResultEnabled = false;
    // The log is full when an entry would take the text beyond this.
    std::size_t capacity = LogCapacityBytes;
    // Counts every change of the text other than an entry appended (the
    // clear, the user's edits in the viewer), so a viewer that has shown
    // the text can append only what is new.
    uint32_t rewrites = 0;
    // The text as it was last written to a file ("Save as…"): the log holds
    // unsaved entries while the text differs from it.
    std::string savedText;
    bool hasUnsavedEntries() const { return !text.empty() && text != savedText; }
};

// A move under way (session/Move.h): a single move lasts one call, a
// repeated move many clock ticks. Its end makes one history entry and one
// log entry from these.
struct MoveInProgress {
    bool active = false;
    std::string heading;        // the log heading ("Move forward 1 day.")
    std::string resultText;     // the entry calendar's date text of the last redraw
};

// Raises a flag of an operation in progress (Session::RestoringState,
// RestoringFromHistory, StepDue, History::AddingHistoryEntry) for the life
// of the guard, or lowers it (value false); the flag gets its earlier value
// back on every way out.
class [[nodiscard]] FlagScope {
public:
    explicit FlagScope(bool& flag, bool value = true) : flag_(flag), before_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = before_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

struct Session {
    // ---- the instant and the time scale ----
    InstantUT instant{0.0};                         // the instant shown (AJD, universal time)
    int16_t TimeZoneIndex = TimeZoneGmtIndex;       // chosen entry of the zone list, 0..48
    int16_t AppliedTimeZoneMinutes = 0;             // the zone the instant was last read in
    bool Greenwich = false;                         // Greenwich shown (else local time)
    int16_t EntryCalendarIndex = DefaultEntryCalendar;             // 0..8
    bool ClockRunning = false;                      // the now mode
    bool blnExact = false;                          // the instant is a phase instant

    // ---- flags of operations in progress (raised by a FlagScope) ----
    bool RestoringState = false;
    bool RestoringFromHistory = false;
    bool blnStartUpCompleted = false;
    bool Repeating = false;                         // a repeated move is running
    bool Paused = false;                            // ... and is paused
    bool StepDue = false;                           // ... and the clock asked for the next step (raised for one pass)
    MoveInProgress move;                            // the move under way

    // ---- what the user typed and chose ----
    std::string EntryText;                          // the date entry box
    std::string PlusMinusText;                      // the day count box
    bool Minus = false;                             // "minus" chosen (else "plus")
    int16_t MoveStepIndex = MoveStepDefaultIndex;
    bool MoveBack = false;
    bool Repeatedly = false;
    int16_t RefreshPeriodIndex = RefreshPeriodDefaultIndex;
    TargetChoice Target = DefaultSearchTarget;   // none: a separator row chosen
    bool SearchPrevious = false;
    int16_t MonthCalendarIndex = MonthCalendarDefaultIndex;
    bool blnLogResults = false;
    // Where the sky is seen from (its own file, session/PlaceFile.h; never
    // part of the saved state); none: the display shows no sky.
    std::optional<PlaceRecord> place;

    // ---- memories of the operations ----
    SearchMemory search;
    History history;
    LogState log;

    // ---- what the display shows (computed by the redraw, session/Redraw.h) ----
    DisplayState shown;
};

// Offset in minutes of the chosen time-zone entry (-720..720).
int16_t TimeZoneMinutes(const Session& s);
// The chronological Julian date of the displayed scale for ajd, and back.
double AjdToCjd(const Session& s, double ajd);
double CjdToAjd(const Session& s, double cjd);

} // namespace lunavex
