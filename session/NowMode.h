#pragma once
// The end of the now mode: the clock no longer drives the instant. Every
// operation that sets an instant of its own (Move, Convert, a search, a
// history pick) ends it first.
#include "session/SessionServices.h"

namespace lunavex {

// ClockRunning off and the indicator hidden; the instant stays.
void StopNowMode(Session& s, const SessionServices& services);

} // namespace lunavex
