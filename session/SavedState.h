#pragma once
// The saved state: the instant and the main window's settings kept across
// runs in one small text file, "lunavex.usr" in the folder "Quorin Systems"
// of the user's data folder ($XDG_CONFIG_HOME or ~/.config). 27 items, one
// a line, each line ending in CR LF; numbers with "." decimals; options as
// -1 (selected) or 0; boxes as 0 or 1; texts in double quotes (item 13 may
// hold line breaks).
//
// Reading checks the whole file before anything is applied: a file that
// fails anywhere (missing, cut short, a value of the wrong kind or out of
// its range) changes nothing. Items are read by the file's reading rules:
// a quoted item runs to its closing quote, an unquoted one to the end of
// its line (the two text items may stand either way); items 11, 12 and
// 16..26 are texts whose leading number counts ("1 ", "0abc"; none is 0);
// item 11 is not used. Only a regular file is read, opened without
// blocking (a FIFO at the path is a file that cannot be read). Writing goes to a temporary file beside the
// old one, flushed to disk and renamed over it, so a failed save never
// destroys the last good file.
#include "session/SessionServices.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

inline constexpr std::string_view StateFileName = "lunavex.usr";
inline constexpr std::string_view StateFolderName = "Quorin Systems";
inline constexpr int SavedStateItemCount = 27;
// The longest item the reader takes (the eclipse report is a few hundred bytes).
inline constexpr size_t SavedStateItemMaxBytes = 4096;

// The 27 items, in file order.
struct SavedState {
    double ajd = 0;                    //  1 the instant (UT)
    int16_t entryCalendar = 0;         //  2 0..8
    bool forward = true;               //  3 "forward" selected
    bool plus = true;                  //  4 "plus" selected
    bool next = true;                  //  5 "next" selected
    bool greenwich = false;            //  6 "Greenwich" selected
    int16_t moveStep = 0;              //  7 0..19
    int16_t target = 0;                //  8 the target list row (session/MainLists.h)
    int16_t timeZone = 0;              //  9 0..48
    int16_t refreshPeriod = 0;         // 10 0..4
    int16_t repeatedly = 0;            // 11 written, never restored
    int16_t logResults = 0;            // 12 0 or 1
    std::string eclipseReport;         // 13 the eclipse report, possibly several lines
    std::string greeting;              // 14 "Looking for something?"
    bool logFormat0 = true;            // 15 format "calendar=date" selected
    // 16..26: CE, JC, ARC, VK, LLT, DVG, CJD, AJD, phase, age, QLW
    std::array<int16_t, 11> logBoxes{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int16_t monthCalendar = 0;         // 27 0..4
};

// The items of the session as it stands.
SavedState CaptureState(const Session& s);
// The file's bytes for the items.
std::string FormatSavedState(const SavedState& state);
// Reads and checks all 27 items; false (out untouched) when any fails.
bool ParseSavedState(std::string_view bytes, SavedState& out);

// Full path of the state file under the user's data folder, the folder
// created when missing; "" when there is no data folder or it cannot be
// created (then saving reports a failure and the restore fails silently).
// problem, when given, says then what is wrong with which path.
std::string UserDataFilePath(std::string* problem = nullptr);

// Start-up's restore: reads the file at path and, when it is good, applies
// it, shows the instant and records it ("Restore saved state on startup").
// False, with nothing changed, when the file is missing or not good: the
// caller then runs "Now".
bool RestoreSavedState(Session& s, const SessionServices& services, const std::string& path);

// "Save state": writes the file (atomically). On failure one message box,
// "Error when attempting to save the state: " and the reason, title "Save
// state". Returns true when the file was written. With no path,
// pathProblem (from UserDataFilePath) is the reason.
bool SaveState(Session& s, const SessionServices& services, const std::string& path,
               const std::string& pathProblem = "");

// "Reset": the entry calendar, options, boxes and lists back to their
// defaults (the time zone stays as it is), the log preferences too when the
// user says so, then "Now".
void ResetState(Session& s, const SessionServices& services);

// The zone list entry nearest to an offset from UTC in minutes.
int16_t NearestTimeZoneIndex(int offsetMinutes);

} // namespace lunavex
