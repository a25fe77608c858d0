#pragma once
// Operations on the time scale: "Now" and the clock's now mode, the choice
// of time zone, and Greenwich or local time. Each is written once here and
// used by the window and by lunavex-cli.
#include "session/NowMode.h"
#include "session/SessionServices.h"

namespace lunavex {

// The instant of the computer clock: its UTC reading. The zone chosen in
// the list only decides how the instant is shown.
double AjdOfNow(const shell::Clock& clock);

// "Now": the entry boxes and the search memory cleared, a repeated move
// stopped as "Stop" stops it (its own history and log entry first), the
// now mode on (indicator shown, the clock ticking every
// ClockPeriodSecondsValue seconds), the clock's instant shown, recorded in
// the history and logged as "Now"; an "Eclipse in same saros series"
// target falls back to "Lunar or solar eclipse".
void Now(Session& s, const SessionServices& services);

// One tick of the clock: in the now mode the present instant is shown
// again (no history entry); during a repeated move the next step is due
// and is made (session/RepeatedMove.h).
void ClockTick(Session& s, const SessionServices& services);

// StopNowMode (the end of the now mode) is session/NowMode.h.

// A new zone entry chosen (0..48). The local reading stays and the instant
// moves by the difference to the zone last applied (in the now mode the
// instant stays the clock's); the display, the history ("Timezone
// changed." in the log) follow. Ignored while restoring the saved state.
void ChangeTimeZone(Session& s, const SessionServices& services, int16_t zoneIndex);

// Greenwich (true) or local time (false) chosen: the time line and the date
// lines are redrawn in the new scale; the instant does not move.
void ChangeTimeScale(Session& s, const SessionServices& services, bool greenwich);

// Shows ajd (universal time) as the instant without recording it: the now
// mode ends and the display is redrawn. For callers that set an instant
// directly (lunavex-cli show --ajd).
void ShowInstant(Session& s, const SessionServices& services, double ajd);

} // namespace lunavex
