#include "session/TimeOps.h"

#include "calendars/DatePr2.h"
#include "platform/shell/Clock.h"
#include "session/History.h"
#include "session/LogEntry.h"
#include "session/Redraw.h"
#include "session/RepeatedMove.h"
#include "session/TimeScale.h"

namespace lunavex {

double AjdOfNow(const Session& s, const shell::Clock& clock)
{
    const shell::LocalDateTime now = clock.now();
    const int32_t jdn = TodayJdn(now.year, now.month, now.day);
    return AjdOfClockReading(jdn, now.hour, now.minute, now.second, TimeZoneMinutes(s));
}

namespace {

// The present instant on the display: eclipse report cleared, the clock's
// instant taken and redrawn. Returns the entry calendar's
// date text.
std::string ShowPresent(Session& s, const SessionServices& services)
{
    s.shown.eclipseReport.clear();
    services.view->ShowEclipseReport("");
    s.dblCurrentAJDate = AjdOfNow(s, *services.clock);
    return RedrawInstant(s, services);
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

    const std::string result = ShowPresent(s, services);
    const std::string history = AddHistoryEntry(s, services, result, 0);
    if (!history.empty())
        AddLogEntry(s, services, history, "Now", "");

    if (services.timer)
        services.timer->StartClock(ClockPeriodSecondsValue);
    if (s.TargetIndex == TargetSameSarosIndex) {
        s.TargetIndex = TargetEclipseIndex;   // no eclipse is shown any more
        services.view->ShowChoices(s);
    }
    services.view->EnableSaveState();
    services.view->SetTheFocus();
}

void ClockTick(Session& s, const SessionServices& services)
{
    if (s.ClockRunning)
        ShowPresent(s, services);
    else if (s.Repeating) {
        s.StepDue = true;
        RunMovePass(s, services);   // the step the clock asked for
    }
}

void StopNowMode(Session& s, const SessionServices& services)
{
    s.ClockRunning = false;
    services.view->ShowNowMode(false);
}

void ChangeTimeZone(Session& s, const SessionServices& services, int16_t zoneIndex)
{
    s.TimeZoneIndex = zoneIndex;
    if (s.RestoringState)
        return;
    s.shown.eclipseReport.clear();
    services.view->ShowEclipseReport("");
    const int16_t z = TimeZoneMinutes(s);
    if (z != s.AppliedTimeZoneMinutes) {
        // The local reading stays, the instant moves: a time typed for the
        // wrong zone is corrected by choosing the right zone afterwards.
        s.dblCurrentAJDate += (s.AppliedTimeZoneMinutes - z) / 1440.0;   // |difference| <= 1440 minutes
        s.AppliedTimeZoneMinutes = z;
    }
    InstantChange change;
    change.heading = "Timezone changed.";
    change.logOnlyNewEntry = true;
    change.addHistory = !s.RestoringFromHistory;
    ShowNewInstant(s, services, change);
    services.view->SetTheFocus();
}

void ChangeTimeScale(Session& s, const SessionServices& services, bool greenwich)
{
    s.Greenwich = greenwich;
    if (s.RestoringFromHistory)
        return;
    RedrawTimeLine(s, services);
    RedrawDates(s, services);
    services.view->SetTheFocus();
}

void ShowInstant(Session& s, const SessionServices& services, double ajd)
{
    StopNowMode(s, services);
    s.dblCurrentAJDate = ajd;
    RedrawInstant(s, services);
}

} // namespace lunavex
