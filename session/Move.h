#pragma once
// Move: the click of "Move": the instant stepped forward or back by one of
// the twenty units of the step list (session/MoveStep.h), once, or
// repeatedly on the clock (session/RepeatedMove.h).
//
// Reads from the session: EntryText (a date typed there is where the move
// starts, when it differs from the instant by 0.0007 day or more),
// MoveStepIndex (0..19), MoveBack, Repeatedly, the time scale and zone.
// Changes: the instant (UT), the entry calendar (the unit's calendar for
// calendar units), the entry box (the result's date), the eclipse report
// and the search memory (cleared), the now mode (off); a single move ends
// with one history entry and one log entry headed "Move forward 1 day."
// ("Move back 1 VK month repeatedly." for a run).
//
// Messages (one box each; nothing changes unless stated):
//   the date entry's messages, for a typed entry it cannot read or that is
//   outside the supported range;
//   "Earliest date exceeded." / "Latest date exceeded." (title "Out of
//   range") for a step that would leave -3200-01-01 .. 6000-01-01 CE: the
//   step is not taken, the instant stays at the last one inside, a run
//   stops, and the history and log entries are made for that instant.
#include "session/MoveStep.h"
#include "session/SessionServices.h"

#include <string>

namespace lunavex {

enum class MoveOutcome {
    Moved,        // a single move made its step (history and log entries made)
    Running,      // a repeated move runs on the clock
    EntryError,   // the typed entry was refused: nothing changed
    OutOfRange,   // the step would leave the range: not taken, entries made
};

struct MoveResult {
    MoveOutcome outcome = MoveOutcome::EntryError;
    std::string message;   // the message shown, "" when none
    std::string heading;   // the log heading
    std::string history;   // the history entry made ("" for none, and while running)
};

// The click of "Move".
MoveResult Move(Session& s, const SessionServices& services);

} // namespace lunavex
