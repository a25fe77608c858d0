#include "session/TimeOps.h"

#include "platform/shell/Clock.h"
#include "session/Redraw.h"
#include "session/RepeatedMove.h"
#include "session/TimeScale.h"

namespace lunavex {

double AjdOfNow(const shell::Clock& clock)
{
    constexpr double kUnixEpochAjd = 2440587.5;   // 1970-01-01 00:00 UTC
    return kUnixEpochAjd + static_cast<double>(clock.utcSeconds()) / 86400.0;
}

namespace {

// The present instant taken: eclipse report cleared, the clock's instant
// set (not yet drawn).
void TakePresent(Session& s, const SessionServices& services)
{
    s.shown.eclipseReport.clear();
    services.view->ShowEclipseReport("");
    s.instant.jd = AjdOfNow(*services.clock);
}

// The present instant on the display (a tick of the running clock).
void ShowPresent(Session& s, const SessionServices& services)
{
    TakePresent(s, services);
    RedrawInstant(s, services);
}

} // namespace

void Now(Session& s, const SessionServices& services)
{
    s.EntryText.clear();
    s.PlusMinusText.clear();
    services.view->ShowEntry(s);
    s.search.lunation = NoSearchMemory;
    // A repeated move ends first, as "Stop" ends it: its history and log
    // entry for the instant where it stopped come before those of "Now".
    StopRepeatedMove(s, services);
    s.ClockRunning = true;
    services.view->ShowNowMode(true);

    TakePresent(s, services);
    InstantChange change;
    change.heading = "Now";
    change.logOnlyNewEntry = true;
    ShowNewInstant(s, services, change);

    if (services.timer)
        services.timer->StartClock(ClockPeriodSecondsValue);
    if (s.Target == SearchTarget::SameSaros) {
        s.Target = SearchTarget::Eclipse;   // no eclipse is shown any more
        services.view->ShowChoices(s);
    }
    services.view->EnableSaveState();
    services.view->OperationDone();
}

void ClockTick(Session& s, const SessionServices& services)
{
    if (s.ClockRunning)
        ShowPresent(s, services);
    else if (s.Repeating)
        RunMovePassWithStepDue(s, services);   // the step the clock asked for
}

void ChangeTimeZone(Session& s, const SessionServices& services, int16_t zoneIndex)
{
    s.TimeZoneIndex = zoneIndex;
    if (s.RestoringState)
        return;
    s.shown.eclipseReport.clear();
    services.view->ShowEclipseReport("");
    const int16_t z = TimeZoneMinutes(s);
    if (s.ClockRunning) {
        // In the now mode the instant is the clock's, in every zone.
        s.instant.jd = AjdOfNow(*services.clock);
        s.AppliedTimeZoneMinutes = z;
    } else if (z != s.AppliedTimeZoneMinutes) {
        // The local reading stays, the instant moves: a time typed for the
        // wrong zone is corrected by choosing the right zone afterwards.
        s.instant.jd += (s.AppliedTimeZoneMinutes - z) / 1440.0;   // |difference| <= 1440 minutes
        s.AppliedTimeZoneMinutes = z;
    }
    InstantChange change;
    change.heading = "Timezone changed.";
    change.logOnlyNewEntry = true;
    change.addHistory = !s.RestoringFromHistory;
    ShowNewInstant(s, services, change);
    services.view->OperationDone();
}

void ChangeTimeScale(Session& s, const SessionServices& services, bool greenwich)
{
    s.Greenwich = greenwich;
    if (s.RestoringFromHistory)
        return;
    RedrawTimeLine(s, services);
    RedrawDates(s, services);
    RedrawSky(s, services);   // its times follow the scale shown
    services.view->OperationDone();
}

void ShowInstant(Session& s, const SessionServices& services, double ajd)
{
    StopNowMode(s, services);
    s.instant.jd = ajd;
    RedrawInstant(s, services);
}

} // namespace lunavex
