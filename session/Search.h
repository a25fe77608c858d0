#pragma once
// Search: from the current instant (or the instant typed in the entry box),
// the next or previous lunar phase, eclipse of a kind, eclipse of the same
// saros series as the one displayed, or day on which the solilunar,
// Archetypes, triday and goddess calendars all begin a month (a triday for
// the triday calendar); the result becomes the current instant.
//
// Reads from the session: EntryText, Target (session/SearchTarget.h),
// SearchPrevious, the instant, the search memory, whether an eclipse report
// is shown (shown.eclipseReport) and, for the eclipses visible here, the
// place (s.place: an eclipse of the kind with some part above the horizon
// there, astronomy/LocalEclipse.h).
// Changes, on success: the instant (UT), blnExact, the search memory (after
// an eclipse), the eclipse report, the entry box (the result's date), the
// now mode (off, clock stopped); then the redraw, a history entry with the
// eclipse type of the syzygy found and a log entry headed
// "Search for next total lunar eclipse." with the report for eclipse targets.
//
// Messages (each in one box; nothing changes unless stated):
//   "Please specify target for search." (title "Search") for no target
//    (a separator row chosen);
//   "Eclipse date must be displayed in order to search for the next or
//    previous eclipse in the same saros series." (title "No eclipse
//    displayed"), after the entry box and the report were cleared and the
//    now mode ended;
//   "Error<p> when calling GetPhase() in cmdSearch_Click()." (title "Error"),
//    likewise after the clears;
//   an eclipse visible here without a place: NoPlaceMessage (title "Search");
//   a search that would leave -3200-01-01 .. 6000-01-01 CE, or a saros series
//   that has no further eclipse in that direction: the messages of
//   SearchRangeEndMessage and SarosEndMessage (title "Search").
#include "astro/MoonGateway.h"
#include "session/SearchTarget.h"
#include "session/SessionServices.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lunavex {

inline constexpr double SarosJumpDays = 6580.0;   // about five days short of one saros
inline constexpr int32_t SarosLunations = 223;

enum class SearchStatus {
    Found,
    NoTarget,          // no target chosen (a separator row)
    EntryError,        // the typed entry is out of range
    PhaseError,        // GetPhase failed
    NoEclipseShown,    // same saros series without an eclipse shown
    RangeEnd,          // nothing before the end of the supported range
    SarosEnd,          // the series has no further eclipse that way
    NoPlace,           // an eclipse visible here, and no place set
};

// The message of a search for an eclipse visible here without a place.
inline constexpr std::string_view NoPlaceMessage =
    "No place is set. An eclipse visible here is one seen from your place: choose it in the Place window "
    "(the window's context menu, or Ctrl+L), then search again.";

struct SearchResult {
    SearchStatus status = SearchStatus::NoTarget;
    double ajd = 0.0;               // the instant found (UT)
    int16_t eclipseType = 0;        // of the syzygy found (0 for none, and for coincidences)
    int32_t saros = 0;              // of the eclipse at the syzygy found (0 for none)
    std::string heading;            // the log heading
    std::string reportText;         // the eclipse report's one-line text ("" for none)
    std::string historyText;        // the history entry ("" when none was added)
    std::string message;            // the message shown, when not Found
};

// The log heading: "Search for next total lunar eclipse."
std::string SearchHeading(SearchTarget target, bool previous);

// The message of a search that stops at the end of the supported range.
std::string SearchRangeEndMessage(SearchTarget target, bool previous);
// The message of a same-saros search at the end of series `saros`.
std::string SarosEndMessage(bool lunar, int32_t saros, bool previous);

// Whether eclipse type `type` (1..10) is one the eclipse kind `target`
// (Eclipse .. AnnularSolarEclipse) looks for.
bool EclipseTypeMatchesTarget(SearchTarget target, int16_t type);

// The walk alone, with nothing changed: where a search for `target` from the UT instant `from` lands. status is Found,
// PhaseError, NoEclipseShown (same saros: no eclipse shown), RangeEnd or
// SarosEnd (with message). The same saros series is that of the eclipse
// whose report is shown (s.shown.reportEclipse), else of the eclipse
// whose greatest phase is within a day of `from`. Reads the search memory,
// the shown report, the time scale (for the coincidence's noon) and
// nothing else of the session.
struct SearchHit {
    SearchStatus status = SearchStatus::Found;
    double ajd = 0.0;              // UT
    int32_t lunation = 0;          // of the syzygy found
    int16_t phase = 0;
    EclipseInfo record{};          // of that syzygy (type 0 for a quarter or a coincidence)
    bool eclipse = false;          // an eclipse target: the memory and the report follow
    bool exact = false;            // GetPhase's flag at `from`
    std::string message;
};
SearchHit FindSearchTarget(const Session& s, SearchTarget target, bool previous, InstantUT from);

// The search (click of "Search for").
SearchResult Search(Session& s, const SessionServices& services);

} // namespace lunavex
