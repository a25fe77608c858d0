// The repeated move: a run paced by the clock, paused, resumed and stopped;
// and the end of every move.
#include "session/RepeatedMove.h"

#include "platform/ui/Services.h"
#include "session/History.h"
#include "session/LogEntry.h"
#include "session/MainLists.h"

#include <cmath>
#include <cstdlib>

namespace lunavex {

namespace {

// The run is over: flags cleared, the clock stopped, the group hidden.
// The move itself ends afterwards (FinishMove).
void EndRun(Session& s, const SessionServices& services)
{
    const bool wasRunning = s.Repeating;
    s.Repeating = false;
    s.Paused = false;
    if (services.timer)
        services.timer->StopClock();
    if (wasRunning)
        services.view->ShowRepeatedMove(s, RepeatedMoveChange::Stopped);
}

} // namespace

int RefreshPeriodMilliseconds(int16_t index)
{
    const std::vector<ListEntry> entries = RefreshPeriodEntries();
    if (index < 0 || static_cast<size_t>(index) >= entries.size())
        index = RefreshPeriodDefaultIndex;
    const double seconds = std::strtod(entries[static_cast<size_t>(index)].text.c_str(), nullptr);
    return static_cast<int>(std::lround(seconds * 1000.0));
}

void PrepareRepeatedMove(Session& s, const SessionServices& services)
{
    s.Repeating = true;
    s.Paused = false;
    services.view->ShowRepeatedMove(s, RepeatedMoveChange::Started);
    if (services.timer) {
        services.timer->StopClock();
        services.timer->StartClockMilliseconds(RefreshPeriodMilliseconds(s.RefreshPeriodIndex));
    }
}

MovePass RunMovePass(Session& s, const SessionServices& services)
{
    MovePass pass;
    if (!s.move.active)
        return pass;
    const bool due = s.StepDue && !s.Paused;
    // The step asked for is taken: a pass started during this one (from a
    // message box's events) finds none due.
    const FlagScope taken(s.StepDue, false);
    if (due) {
        const StepResult step = StepOnce(s, services);
        pass.stepped = true;
        pass.status = step.status;
        if (step.status != StepStatus::Stepped) {
            // The step would leave the range: the run stops at the last
            // instant inside, then the message.
            EndRun(s, services);
            pass.message = std::string(StepRangeMessage(step.status));
            if (services.dialogs)
                services.dialogs->msgBox(pass.message, std::string(OutOfRangeTitle), ui::MsgBoxButtons::OK,
                                         ui::MsgBoxIcon::Exclamation);
        }
    }
    if (!s.Repeating) {
        pass.history = FinishMove(s, services);
        pass.finished = true;
    }
    return pass;
}

MovePass RunMovePassWithStepDue(Session& s, const SessionServices& services)
{
    const FlagScope due(s.StepDue);
    return RunMovePass(s, services);
}

void PauseOrResumeRepeatedMove(Session& s, const SessionServices& services)
{
    if (!s.Repeating)
        return;
    if (!s.Paused) {
        s.Paused = true;
        if (services.timer)
            services.timer->StopClock();
        services.view->ShowRepeatedMove(s, RepeatedMoveChange::Paused);
    } else {
        s.Paused = false;
        services.view->ShowRepeatedMove(s, RepeatedMoveChange::Resumed);
        if (services.timer)
            services.timer->StartClockMilliseconds(RefreshPeriodMilliseconds(s.RefreshPeriodIndex));
    }
}

void ChooseRefreshPeriod(Session& s, const SessionServices& services, int16_t index)
{
    s.RefreshPeriodIndex = index;
    // While paused the clock is stopped: resuming starts it at this period.
    if (s.Repeating && s.Paused)
        services.view->ShowRepeatedMove(s, RepeatedMoveChange::PeriodChosen);
}

std::string StopRepeatedMove(Session& s, const SessionServices& services)
{
    if (!s.Repeating)
        return "";
    EndRun(s, services);
    return RunMovePass(s, services).history;
}

std::string FinishMove(Session& s, const SessionServices& services)
{
    if (!s.move.active)
        return "";
    s.move.active = false;
    const std::string history = AddHistoryEntry(s, services, s.move.resultText, 0);
    AddLogEntry(s, services, history, s.move.heading, "");
    if (services.timer)
        services.timer->StopClock();
    services.view->ShowRepeatedMove(s, RepeatedMoveChange::Finished);
    return history;
}

} // namespace lunavex
