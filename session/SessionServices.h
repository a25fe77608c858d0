#pragma once
// What the operations over the session take from around them: the display
// they redraw (SessionView), message boxes, the computer clock, the number
// settings, the clipboard, the web-page opener and the 5-second clock
// timer. The window passes its own controls and the platform's services;
// lunavex-cli passes its headless window and services that print to
// stderr and never block; tests pass fakes.
#include "session/Session.h"

#include <string>

namespace lunavex {

namespace ui {
class Dialogs;
class Clipboard;
} // namespace ui

namespace shell {
class Clock;
class NumberSettings;
class Launcher;
} // namespace shell

// The changes of a repeated move that the window shows.
enum class RepeatedMoveChange {
    Started,        // the run begins: operations disabled, Stop/Pause shown
    Paused,         // "Resume" caption, refresh period list usable
    PeriodChosen,   // a refresh period chosen while paused
    Resumed,        // "Pause" caption, refresh period list disabled
    Stopped,        // the run is over: the Stop/Pause group hidden
    Finished,       // the move has made its history and log entries: operations enabled again
};

// The display the operations redraw, in the order they call it. Every call
// shows what it is given; none reads anything back.
class SessionView {
public:
    virtual ~SessionView() = default;
    virtual void ShowTimeLine(const std::string& text) = 0;
    // The nine date lines (short forms, long forms, tooltips) and the
    // highlighted entry calendar.
    virtual void ShowDates(const Session& s) = 0;
    // The entry box's text (s.EntryText) and the day count box.
    virtual void ShowEntry(const Session& s) = 0;
    // The Moon lines and picture of s.shown (the age line always; the
    // phase line and the picture from s.shown.moon when its phase is known).
    virtual void ShowMoonData(const Session& s) = 0;
    virtual void ShowDeltaT(const std::string& text) = 0;
    // The sky from the user's place (s.shown.sky); a view without it shows nothing.
    virtual void ShowSky(const Session& /*s*/) {}
    virtual void ShowEclipseReport(const std::string& text) = 0;
    // The now mode's indicator.
    virtual void ShowNowMode(bool on) = 0;
    // The history list after an entry was offered (added or not).
    virtual void ShowHistory(const Session& s) = 0;
    // The log text or its pending result changed.
    virtual void ShowLog(const Session& s) = 0;
    // The log was cleared on the user's word (the viewer closes).
    virtual void LogCleared() {}
    // The choices of the lists and options (after an operation changed one).
    virtual void ShowChoices(const Session& s) = 0;
    // The save button becomes usable (the shown state changed).
    virtual void EnableSaveState() = 0;
    // ... or not (the window shows exactly the saved state).
    virtual void DisableSaveState() {}
    // An operation has ended (done or refused): the window puts the
    // keyboard focus where it wants it and redraws the time line. The
    // operations never move the focus themselves.
    virtual void OperationDone() = 0;
    // The entry calendar changed (a parsed entry): its heading is highlighted.
    virtual void ShowEntryCalendar(const Session&) {}
    // "Searching ..." shown (and the window marked busy) while a search
    // walks lunations or months; hidden again when it ends.
    virtual void ShowSearching(bool /*on*/) {}
    // A repeated move changed state (session/RepeatedMove.h): the window
    // shows, hides and enables the Stop/Pause group and the operations'
    // controls as the change says; s.Repeating and s.Paused are already set.
    virtual void ShowRepeatedMove(const Session& /*s*/, RepeatedMoveChange /*change*/) {}
};

// The 5-second clock that drives the now mode (and paces repeated moves).
class ClockTimer {
public:
    virtual ~ClockTimer() = default;
    virtual void StartClock(int periodSeconds) = 0;
    virtual void StopClock() = 0;
    // Starts (or restarts) the clock with a period in milliseconds (the
    // repeated move's refresh period, 200 ms and up). A timer that counts
    // whole seconds only rounds it up.
    virtual void StartClockMilliseconds(int periodMs) { StartClock(periodMs <= 1000 ? 1 : (periodMs + 999) / 1000); }
};

// Not owned; view, clock and numbers are never null. The others may be
// null where a caller has none (the operation then does without).
struct SessionServices {
    SessionView* view = nullptr;
    ui::Dialogs* dialogs = nullptr;
    shell::Clock* clock = nullptr;
    shell::NumberSettings* numbers = nullptr;
    ui::Clipboard* clipboard = nullptr;
    shell::Launcher* web = nullptr;
    ClockTimer* timer = nullptr;
    // The Moon of an instant; null for ComputeMoonState (tests fix it).
    MoonStateFunction moon = nullptr;
};

} // namespace lunavex
