#pragma once
// The export of a range to one iCalendar file (RFC 5545 text, written by
// platform/ics): the window's "Export…" dialog and `lunavex-cli export`
// run this one operation.
//
// What it holds:
//   - phases: the four principal phases, timed in UTC at the instants the
//     search lands on (PhaseInstantUT, the instant of SyzygyUT), summary
//     "Full moon", description "Full moon, lunation 333";
//   - eclipses: every eclipse whose greatest eclipse lies in the range
//     (the instant the search lands on), timed from first to last contact:
//     a lunar eclipse from its penumbral first contact (P1) to its last
//     (P4); a solar eclipse, seen from the whole Earth, at its greatest
//     eclipse (the engine keeps no contacts of the penumbra with the
//     Earth). With a place, the eclipses visible from it
//     (sky::findVisibleEclipse): a solar one from c1 to c4 at the place, a
//     lunar one from P1 to P4, with the local circumstances in the
//     description; the others are left out;
//   - month starts of the lunar calendars (ARC, VK, LLT, DVG, QLW): the first
//     day of every month (the calendar table's monthStart and Month step) as
//     an all-day event on the civil day it begins, titled with the month's
//     name and the date line of that day ("Dionysus: 4724-11-01 ARC").
// Every event has a UID made of what it is (kind, lunation, calendar and
// day number, place), never of when it was exported, so a calendar program
// that imports the file again updates its events instead of doubling them.
//
// The range: instants from..to (UT, both included) for phases and
// eclipses, and the local civil days fromDay..toDay for month starts.
// iCalendar writes four-digit years: a range whose first local day is
// before 0001-01-01 CE is refused; one whose first day begins in year 0 UT
// (east of Greenwich) starts at 0001-01-01 00:00 UT instead, the events
// before that instant left out (the program's range ends at 6000-01-01 CE).
// Solar eclipses run from the penumbra's first to last touch of the Earth.
#include "astronomy/Place.h"
#include "platform/ics/ICalendar.h"
#include "platform/shell/NumberSettings.h"
#include "session/Session.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lunavex {

struct ExportWhat {
    bool phases = false;
    bool eclipses = false;
    std::vector<int16_t> monthCalendars;   // calendar indexes with a lunation page (CalARC, ...)
    bool any() const { return phases || eclipses || !monthCalendars.empty(); }
};

// Reads "phases,eclipses,months:arc,months:qlw" (letter case ignored, no
// repeats needed): false with a message for an unknown word.
bool ParseExportWhat(std::string_view text, ExportWhat& what, std::string& message);

struct ExportRequest {
    ExportWhat what;
    double fromAjdUT = 0;
    double toAjdUT = 0;
    int32_t fromDay = 0;        // civil day number of the range's first local day
    int32_t toDay = 0;          // and of its last
    std::optional<sky::Place> place;
    bool greenwich = true;      // times in descriptions: UT, or the zone's local time
    int16_t zoneMinutes = 0;
    ics::CivilDateTime stamp;   // DTSTAMP: the export's own UTC instant
};

enum class ExportStatus {
    Ok,
    NothingChosen,    // no kind of event asked for
    Reversed,         // to before from
    BeforeYearOne,    // the range begins before 0001-01-01 CE
    OutOfRange,       // beyond the program's range
    PlaceRefused,     // the place is off the Earth
    NotWritable,      // an event the format cannot hold
    Cancelled,        // the progress callback asked to stop
};

struct ExportCounts {
    int64_t phases = 0;
    int64_t eclipses = 0;
    int64_t monthStarts = 0;
};

struct ExportResult {
    ExportStatus status = ExportStatus::Ok;
    std::string message;    // why, when not Ok
    std::string text;       // the calendar, when Ok
    ExportCounts counts;
};

// Called now and then with the share done (0..1); false stops the export.
using ExportProgress = std::function<bool(double fraction)>;

// The message of a range that begins before 0001-01-01 CE.
std::string ExportBeforeYearOneMessage();

// The range of two entries read as the entry box reads them in session s
// (its zone, time scale, entry calendar): fills the request's instants and
// days, or returns false with the entry's message (or the range's).
bool ReadExportRange(const Session& s, std::string_view fromText, std::string_view toText,
                     const shell::NumberSeparators& separators, ExportRequest& request, std::string& message);

// The export itself. Reads nothing else.
ExportResult ExportCalendar(const ExportRequest& request, const ExportProgress& progress = {});

// The UTC date and time, to the nearest second, of a UT instant (AJD), and
// the civil (proleptic Gregorian) date of a day number.
ics::CivilDateTime CivilOfAjdUT(double ajdUT);
ics::CivilDateTime CivilOfDay(int32_t dayNumber);
// The UTC date and time of a clock's seconds since 1970-01-01 00:00 UTC
// (the DTSTAMP of an export).
ics::CivilDateTime CivilOfUnixSeconds(int64_t seconds);

} // namespace lunavex
