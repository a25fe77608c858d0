#include "session/StartUp.h"

#include "astro/MoonGateway.h"
#include "calendars/QLWC.h"
#include "platform/shell/Clock.h"
#include "session/SavedState.h"
#include "session/TimeOps.h"

namespace lunavex {

void PrepareSession(Session& s)
{
    s.blnStartUpCompleted = false;
    s.search = SearchMemory{};
    s.ClockRunning = false;
    // The lunation base of the astronomy interface, computed once here so
    // that no operation pays for it (the calendars' tables are constants).
    InitLunationBase();
    s.shown = DisplayState{};
    s.AppliedTimeZoneMinutes = TimeZoneMinutes(s);
    s.Greenwich = false;
    s.MoveBack = false;
    s.SearchPrevious = false;
    s.Minus = false;
    s.Repeatedly = false;
    s.blnLogResults = false;
    s.EntryCalendarIndex = DefaultEntryCalendar;
}

void StartAtNow(Session& s, const SessionServices& services)
{
    s.RestoringState = false;
    // The clock runs in the computer's zone: start in the list's nearest
    // one, so that the first instant shown is the present.
    s.TimeZoneIndex = NearestTimeZoneIndex(services.clock->utcOffsetMinutes());
    s.AppliedTimeZoneMinutes = TimeZoneMinutes(s);
    services.view->ShowChoices(s);
    Now(s, services);
    services.view->EnableSaveState();
}

} // namespace lunavex
