#pragma once
// A display that shows nothing and a clock timer that never fires: for
// running the operations where nobody looks (lunavex-cli). What the
// operations computed stays in the session (Session::shown).
#include "session/SessionServices.h"

namespace lunavex {

class NullView : public SessionView, public ClockTimer {
public:
    void ShowTimeLine(const std::string&) override {}
    void ShowDates(const Session&) override {}
    void ShowEntry(const Session&) override {}
    void ShowMoonData(const Session&) override {}
    void ShowDeltaT(const std::string&) override {}
    void ShowEclipseReport(const std::string&) override {}
    void ShowNowMode(bool) override {}
    void ShowHistory(const Session&) override {}
    void ShowLog(const Session&) override {}
    void ShowChoices(const Session&) override {}
    void EnableSaveState() override {}
    void OperationDone() override {}

    void StartClock(int) override {}
    void StopClock() override {}
};

} // namespace lunavex
