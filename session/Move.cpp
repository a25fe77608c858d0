// Move: the click of "Move": a typed start, the heading, the now mode
// ended, a run prepared, and the first step at once.
#include "session/Move.h"

#include "calendars/CalendarTable.h"
#include "session/DateEntry.h"
#include "session/DisplayTexts.h"
#include "session/NowMode.h"
#include "session/RepeatedMove.h"

#include <cmath>

namespace lunavex {

MoveResult Move(Session& s, const SessionServices& services)
{
    MoveResult result;
    SessionView& view = *services.view;
    if (s.move.active)
        return result;   // a run is under way; its controls are disabled

    // A date typed in the entry box is where the move starts.
    s.EntryText = TrimBlanks(s.EntryText);
    if (!s.EntryText.empty()) {
        double typed = 0.0;
        const int16_t code = ParseDateEntry(s, services, s.EntryText, typed);
        if (code != EntryOk) {
            ShowDateEntryError(services, code);
            view.OperationDone();
            result.message = std::string(DateEntryErrorMessage(code));
            return result;
        }
        if (std::fabs(typed - s.instant.jd) >= MoveSameInstantDays) {
            if (CheckDateRange(services, typed)) {
                view.OperationDone();
                result.message = std::string(DateRangeMessage(typed));
                return result;
            }
            s.instant.jd = typed;
        }
    }

    // No eclipse is shown any more; the search memory goes.
    s.shown.eclipseReport.clear();
    view.ShowEclipseReport("");
    s.search.lunation = NoSearchMemory;

    // The heading.
    result.heading = MoveHeading(s.MoveStepIndex, s.MoveBack, s.Repeatedly);
    s.move.active = true;
    s.move.heading = result.heading;
    s.move.resultText = IsCalendarIndex(s.EntryCalendarIndex)
                            ? s.shown.lines[static_cast<size_t>(s.EntryCalendarIndex)].shortText
                            : std::string();

    // The now mode ends; a run is prepared.
    s.Repeating = s.Repeatedly;
    StopNowMode(s, services);
    if (s.Repeating)
        PrepareRepeatedMove(s, services);

    // The first step at once; a run goes on with the clock.
    const MovePass pass = RunMovePassWithStepDue(s, services);
    result.message = pass.message;
    if (!pass.finished) {
        result.outcome = MoveOutcome::Running;
        return result;
    }
    result.history = pass.history;
    result.outcome = pass.status == StepStatus::Stepped ? MoveOutcome::Moved : MoveOutcome::OutOfRange;
    return result;
}

} // namespace lunavex
