#pragma once
// Typed date entries: a date in any of the nine systems, with an optional
// time of day, read into an instant (AJD, universal time); the messages of
// what is wrong with a text; the check of the supported range.
//
// ParseDateEntryText is a pure function of the text and the reading
// settings (time scale, zone, entry calendar, number separators): no
// session, no window, no message. The window's parse (ParseDateEntry), the
// history restore and lunavex-cli (ReadDateEntry, for --from options) are
// built on it.
//
// Grammar, after blanks at both ends are trimmed and letters made upper case:
//   DATE [TAG [TIME]] [(anything)]   with blanks and "," ignored
//   TAG   CE JC ARC VK LLT DVG CJD AJD QLW; none: the entry calendar's tag
//         (only when the text holds no blank)
//   TIME  hh:mm or h:mm, 00:00 up to 23:59 (minutes above 59 carry: 12:75
//         is 13:15); none: 12:00. Not allowed with CJD and AJD.
//   DATE  the calendar's own form (digits and "-" only); for CJD and AJD a
//         decimal number written with the user's number settings
//         (2,451,545.5 with English settings, 2.451.545,5 with "1.234,5").
#include "platform/shell/NumberSettings.h"
#include "session/SessionServices.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

// Error codes of a date entry (0: accepted). Codes 14 and 19 are set by
// Convert, not by the parser.
enum DateEntryCode : int16_t {
    EntryOk = 0,
    EntryInvalid = 1,              // empty, control characters, not beginning with a digit or "-"
    EntryNoCalendar = 2,           // no tag where one is needed, or a tag followed by other letters
    EntryTimeWithJulianDate = 3,
    EntryBadTime = 4,
    EntryBadSeparator = 5,         // "." or "/" in a date of the seven calendars
    EntryBadCE = 6,
    EntryBadJC = 7,
    EntryBadARC = 8,
    EntryBadVK = 9,
    EntryBadLLT = 10,
    EntryBadDVG = 11,
    EntryBadJulianDate = 12,
    EntryParseError = 13,
    EntryBadPlusMinus = 14,
    EntryBadQLW = 15,
    EntryBadQlwMonth = 16,
    EntryBadQlwWeek = 17,
    EntryBadQlwDay = 18,
    EntryNoDate = 19,
};

// The message of a code, as the message box shows it ("Unknown error." for
// any code without one).
std::string_view DateEntryErrorMessage(int16_t code);
inline constexpr std::string_view DateEntryErrorTitle = "Invalid date/time entry";

// How a text is read.
struct DateEntrySettings {
    bool greenwich = false;          // the displayed time scale: Greenwich (else local)
    int16_t zoneMinutes = 0;         // the chosen zone, minutes east of Greenwich
    int16_t entryCalendarIndex = 0;  // supplies the tag when none is typed (0..8)
    bool restoringFromHistory = false;   // a time after CJD/AJD is accepted and ignored
    std::string thousandsSeparator = ",";   // the user's number settings (for CJD and AJD)
    std::string decimalSeparator = ".";
};

struct DateEntryParse {
    int16_t errorCode = EntryOk;
    double ajd = 0.0;                // the instant (UT); 0 on failure
    int16_t calendarIndex = -1;      // calendar of the tag read; -1 on failure
    // The entry box's text after the parse: trimmed and upper case, and the
    // entry calendar's tag appended when none was typed (code 0, and codes
    // after the tag step). The window writes it back unless restoring.
    std::string entryText;
};

// Reads text. Never reads past the text, whatever it holds.
DateEntryParse ParseDateEntryText(std::string_view text, const DateEntrySettings& settings);

// True when text holds nothing but blanks and commas (the parse of such a
// text fills the box with the current date first, when days are to be added).
bool IsBlankDateEntry(std::string_view text);

// The message of the range check, "" when EarliestAjdValue <= ajd <=
// LatestAjdValue. NaN counts as out of range (earlier).
std::string_view DateRangeMessage(double ajd);

// ---- over the session ------------------------------------------------------

// The settings of the session: its time scale, zone, entry calendar, the
// history flag, and the given number separators.
DateEntrySettings DateEntrySettingsOf(const Session& s, const shell::NumberSeparators& separators);

// The window's parse of text (the entry box or a history entry): an empty
// text (blanks and commas only) with days to add takes the current date of
// the entry calendar first (the entry box shows it). Unless restoring from
// the history, the entry box shows the text as read (upper case, tag
// appended). On success sets instant and EntryCalendarIndex, highlights the
// entry calendar and returns 0; otherwise returns the code, instant 0.
int16_t ParseDateEntry(Session& s, const SessionServices& services, std::string_view text, double& instant);

// The message box of a code: its message, title "Invalid date/time entry",
// exclamation icon, OK. The caller ends with OperationDone (the window puts the focus back).
void ShowDateEntryError(const SessionServices& services, int16_t code);

// Shows the range message ("Date out of range", exclamation icon) and
// returns true when ajd is out of range; false and nothing shown otherwise.
bool CheckDateRange(const SessionServices& services, double ajd);

// An entry text read as session s would read it, changing nothing and
// showing nothing (lunavex-cli's --from options read an entry in a fresh
// session this way). message is "" when the entry is accepted and within
// range, else the text the window would show.
struct DateEntryReading {
    int16_t errorCode = EntryOk;
    double ajd = 0.0;
    int16_t calendarIndex = -1;
    std::string message;
};
DateEntryReading ReadDateEntry(const Session& s, std::string_view text, const shell::NumberSeparators& separators);

} // namespace lunavex
