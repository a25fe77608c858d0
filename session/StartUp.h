#pragma once
// The start of a session: the modules' tables loaded and the session's
// start values, then, when no saved state was restored, the present shown
// in the computer's time zone. The window runs these from its start-up
// (with the restore between them); lunavex-cli runs them on a fresh session.
#include "session/SessionServices.h"

namespace lunavex {

// The lunation base of the astronomy interface and the equinox table of
// the lunar week calendar; the search memory forgotten, the now mode off,
// the display blank, local time, forward, next, plus, not repeated, not
// logged, the Common Era as entry calendar.
void PrepareSession(Session& s);

// No saved state was restored: the time zone nearest the computer's, the
// choices shown, "Now", and the save button usable.
void StartAtNow(Session& s, const SessionServices& services);

} // namespace lunavex
