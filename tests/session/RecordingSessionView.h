#pragma once
// A display for the operations without any window: it records what it is
// asked to show, in order, and keeps the last texts; with a set clock,
// English number settings, fake message boxes and a timer that only
// remembers whether it runs. And a display that draws nothing, for callers
// that read the session (a test overrides what it wants to see).
#include "session/NullView.h"
#include "session/SessionServices.h"

#include "platform/shell/NumberSettings.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <string>
#include <vector>

namespace lunavex::testing {

// The program's own display that shows nothing (lunavex-cli's).
using QuietSessionView = NullView;

class RecordingSessionView : public SessionView, public ClockTimer {
public:
    std::vector<std::string> calls;
    std::string entryBox, plusMinusBox, eclipseLabel;
    int focusCalls = 0;
    bool clockRunning = false;

    void ShowTimeLine(const std::string& text) override { calls.push_back("time " + text); }
    void ShowDates(const Session& s) override { calls.push_back("dates " + s.shown.lines[CalCE].shortText); }
    void ShowEntry(const Session& s) override
    {
        entryBox = s.EntryText;
        plusMinusBox = s.PlusMinusText;
        calls.push_back("entry " + s.EntryText);
    }
    void ShowMoonData(const Session&) override { calls.push_back("moon"); }
    void ShowDeltaT(const std::string& text) override { calls.push_back("deltaT " + text); }
    void ShowEclipseReport(const std::string& text) override
    {
        eclipseLabel = text;
        calls.push_back("eclipse " + text);
    }
    void ShowNowMode(bool on) override { calls.push_back(on ? "now on" : "now off"); }
    void ShowHistory(const Session&) override { calls.push_back("history"); }
    void ShowLog(const Session& s) override { calls.push_back("log " + s.log.strPendingLogHeading); }
    void ShowChoices(const Session&) override { calls.push_back("choices"); }
    void EnableSaveState() override { calls.push_back("save enabled"); }
    void OperationDone() override
    {
        ++focusCalls;
        calls.push_back("focus");
    }
    void ShowEntryCalendar(const Session& s) override { calls.push_back("calendar " + std::to_string(s.EntryCalendarIndex)); }

    void ShowRepeatedMove(const Session&, RepeatedMoveChange change) override
    {
        static const char* const names[] = {"started", "paused", "period chosen", "resumed", "stopped", "finished"};
        calls.push_back(std::string("run ") + names[static_cast<int>(change)]);
    }

    int clockPeriodMs = 0;   // of the last start
    void StartClock(int seconds) override
    {
        clockRunning = true;
        clockPeriodMs = seconds * 1000;
    }
    void StartClockMilliseconds(int periodMs) override
    {
        clockRunning = true;
        clockPeriodMs = periodMs;
    }
    void StopClock() override { clockRunning = false; }

    // Index of the first call that begins with prefix, -1 when none.
    int IndexOf(const std::string& prefix) const
    {
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].rfind(prefix, 0) == 0)
                return static_cast<int>(i);
        }
        return -1;
    }
};

// A session shown at an instant, with the view and the services around it.
struct SessionBench {
    RecordingSessionView view;
    ui::FakeDialogs dialogs;
    shell::FakeClock clock{shell::LocalDateTime{2000, 1, 1, 12, 0, 0}};
    shell::FixedNumberSettings numbers;
    Session session;
    SessionServices services{&view, &dialogs, &clock, &numbers, nullptr, nullptr, &view};
};

} // namespace lunavex::testing
