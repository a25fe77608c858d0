#pragma once
// The repeated move: "Move" with "repeatedly" ticked makes its first step at
// once and then one step each time the clock (the window's one timer, set
// to the refresh period) ticks, so that the display animates through time.
// Nothing loops inside an operation: the clock's tick (ClockTick,
// session/TimeOps.h) marks the step due and runs one pass here, and the
// window's other events (Stop, Pause, Resume, the refresh period list) run
// between ticks.
//
// Session state: Repeating (a run is on), Paused, StepDue (a step is asked
// for: raised for one pass by RunMovePassWithStepDue), move (the heading
// and the last result, for the one history entry and log entry at the
// end), RefreshPeriodIndex.
//
// The run ends with Stop, with "Now", or when a step would leave the
// supported range; its end makes exactly one history entry and one log
// entry, for the instant where it ended, stops the clock and gives the
// operations' controls back (the window: RepeatedMoveChange::Finished).
#include "session/MoveStep.h"
#include "session/SessionServices.h"

#include <cstdint>
#include <string>

namespace lunavex {

// The refresh period of entry index (0..4 of "0.2", "0.5", "1", "2", "5")
// in milliseconds: 200, 500, 1000, 2000, 5000; the default entry's (1000)
// for any other index.
int RefreshPeriodMilliseconds(int16_t index);

// The run prepared before its first step: Repeating and not Paused, the
// window's controls as a run wants them (RepeatedMoveChange::Started), the
// clock restarted at the refresh period.
void PrepareRepeatedMove(Session& s, const SessionServices& services);

// What one pass of a move did.
struct MovePass {
    bool stepped = false;                     // a step was due and was tried
    StepStatus status = StepStatus::Stepped;  // of that step
    bool finished = false;                    // the move ended in this pass
    std::string history;                      // the history entry made at the end ("" for none)
    std::string message;                      // the range message shown, "" when none
};

// One pass of the move under way (nothing when no move is): the step when
// one is due and the run is not paused; a step refused at the range stops
// the run and shows its message; when no run goes on (a single move, or a
// stopped run) the move ends (FinishMove).
MovePass RunMovePass(Session& s, const SessionServices& services);

// One pass with a step due: the first step of a Move and each tick of a
// run. StepDue is raised for the pass alone and is down again on every way
// out of it.
MovePass RunMovePassWithStepDue(Session& s, const SessionServices& services);

// "Pause" (while running) or "Resume" (while paused). Pausing stops the
// clock and makes the refresh period list usable; resuming restarts the
// clock at the chosen period. Nothing while no run goes on.
void PauseOrResumeRepeatedMove(Session& s, const SessionServices& services);

// A refresh period entry chosen (0..4). While paused the run resumes at
// this period; otherwise it is only remembered.
void ChooseRefreshPeriod(Session& s, const SessionServices& services, int16_t index);

// "Stop" (and "Now", and the range): the run is over, the Stop/Pause group
// is hidden and the clock stopped; then the move ends with its history and
// log entries. Returns the history entry made ("" for none). Nothing while
// no run goes on.
std::string StopRepeatedMove(Session& s, const SessionServices& services);

// The end of a move: the history entry of the last result, the log entry
// with the move's heading, the clock stopped at its 5-second period, the
// operations' controls given back. Returns the history entry made.
std::string FinishMove(Session& s, const SessionServices& services);

} // namespace lunavex
