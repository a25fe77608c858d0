#pragma once
// The main window's calls into modules that are built on their own: each is
// one hook, empty until that module plugs itself in. An empty hook does
// nothing (or reports "not available"), so the window runs with what exists.
#include <cstdint>
#include <functional>
#include <string>

#include "main/DisplayTexts.h"

namespace lunavex {

using DateLineHook = std::function<DateLineTexts(int32_t dayNumber)>;

struct LaterParts {
    // Date lines of the Archetypes, solilunar, triday and goddess calendars
    // (from the civil day number floor(cjd)) and of the lunar week calendar
    // (from its own day number floor(cjd - 0.25)).
    DateLineHook arcLine;
    DateLineHook vkLine;
    DateLineHook lltLine;
    DateLineHook dvgLine;
    DateLineHook qlwLine;

    // Module initialisations run by start-up after the Common Era core, in
    // this order: astronomy lunation base, solilunar and triday constants,
    // equinox table, goddess names, lunar week calendar.
    std::function<void()> initialiseModules;

    // The Moon lines and picture for the current instant, on this background colour.
    std::function<void(int32_t backgroundColour)> displayMoonData;

    // Delta T in minutes for an instant (universal time AJD).
    std::function<double(double ajd)> deltaTForDate;

    // History: records the result text with the eclipse kind and returns the
    // history text ("" when nothing new was added).
    std::function<std::string(const std::string& resultText, int16_t eclipseKind)> addHistoryEntry;

    // Log writer: history text, heading naming the operation, eclipse text.
    std::function<void(const std::string& historyText, const std::string& heading, const std::string& eclipseText)>
        addLogEntry;
    // Whether the log holds any text ("View log" is enabled only then).
    std::function<bool()> logHasText;
    // Hides the log window when it is open (closing the main window).
    std::function<void()> hideLogWindow;

    // Restore of the saved state at start-up. Returns true when it succeeded
    // and has shown the restored instant; false sends start-up to "Now".
    std::function<bool()> restoreSavedState;

    // Repeated move: whether a run is going on, stopping it as "Stop" does,
    // and marking the next step as due on a clock tick.
    std::function<bool()> isRepeating;
    std::function<void()> stopRepeatedMove;
    std::function<void()> markStepDue;

    // The help window (shown, or restored when minimised).
    std::function<void()> showHelp;

    // Opening a web page with the report of a failure; when empty the
    // window opens the page through the platform's opener itself.
    std::function<void(const std::string& address)> openWebPage;

    // Full path of the saved-state file, computed at start-up (the folder
    // is created when missing); empty while saving is not available.
    std::function<std::string()> stateFilePath;
};

} // namespace lunavex
