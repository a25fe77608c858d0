/*
 * Ends the now mode by clearing the clock flag and hiding the view's indicator.
 */
#include "session/NowMode.h"

namespace lunavex {

void StopNowMode(Session& s, const SessionServices& services)
{
    s.ClockRunning = false;
    services.view->ShowNowMode(false);
}

} // namespace lunavex
