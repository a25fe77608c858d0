// "Move" and the repeated move through the window's controls, the clock
// driven by the fake scheduler: the first step at once, one per period, no
// step while paused, the period chosen while paused, Stop during a pause,
// the controls of the run, one history entry and one log entry at the end,
// "Now" and the end of the range stopping a run.
#include "MainFixture.h"

#include "session/MainLists.h"
#include "session/Move.h"

#include <array>
#include <cmath>

using namespace lunavex;
using namespace lunavex::testing;

namespace {

constexpr double kStart = 2451545.0;   // 2000-01-01 12:00 GMT

class MoveWindow : public MainFixture {
protected:
    frmMain& StartAt(double ajd)
    {
        frmMain& f = Start();
        ShowInstant(ajd);
        f.txbDate.setText("");
        return f;
    }

    // The controls a run disables, in the order of SetOperationControlsEnabled,
    // then the history group and "Quit".
    std::array<ui::Control*, 13> RunControls(frmMain& f)
    {
        return {&f.fraMove, &f.cmdMove, &f.fraConvert, &f.cmdCompute, &f.cmdClearDate, &f.fraSearch, &f.cmdSearch,
                &f.cmdHelp, &f.cmdReset, &f.cmdViewLog, &f.cmdLogThisResult, &f.fraHistory, &f.cmdQuit};
    }

    int StepsSince(double ajd) const { return static_cast<int>(std::lround(session.instant.jd - ajd)); }
};

} // namespace

TEST_F(MoveWindow, ASingleMoveStepsOnceAndRecordsIt)
{
    frmMain& f = StartAt(kStart);
    const size_t entries = session.history.entries.size();
    f.cboMoveStep.setListIndex(UnitCeMonth);
    f.txbDate.setText("2001-01-31 CE 15:00");
    f.cmdMove.click();
    EXPECT_EQ(f.txbDate.text(), "2001-02-28 CE 15:00");
    EXPECT_EQ(Value(CalCE).substr(0, 13), "2001-02-28 CE");
    EXPECT_EQ(session.history.entries.size(), entries + 1);
    EXPECT_EQ(LastLogHeading(), "Move forward 1 CE month.");
    EXPECT_FALSE(f.fraStopPauseResume.visible());
    EXPECT_TRUE(f.cmdMove.hasFocus());
    EXPECT_FALSE(f.Clock.running());
    // Back, from the entry box as the step left it.
    f.optMoveDirection[1].setValue(true);
    f.cmdMove.click();
    EXPECT_EQ(f.txbDate.text(), "2001-01-28 CE 15:00");
    EXPECT_EQ(LastLogHeading(), "Move back 1 CE month.");
}

TEST_F(MoveWindow, RunPauseChooseAPeriodResumeAndStopDuringAPause)
{
    frmMain& f = StartAt(kStart);
    const size_t entries = session.history.entries.size();
    f.chkLog.setValue(1);   // logging on: the run's entry goes into the log text
    ASSERT_TRUE(session.log.text.empty());
    f.cboMoveStep.setListIndex(UnitDay);
    f.cboRefreshPeriod.setListIndex(0);   // "0.2"
    f.chkRepeatedly.setValue(1);
    f.cmdMove.click();

    // The run is on: the first step at once, the controls of a run.
    EXPECT_EQ(StepsSince(kStart), 1);
    EXPECT_TRUE(session.Repeating);
    EXPECT_TRUE(f.fraStopPauseResume.visible());
    EXPECT_EQ(f.cmdPauseResume.caption(), "Pause");
    EXPECT_TRUE(f.cmdStop.hasFocus());
    EXPECT_FALSE(f.cboRefreshPeriod.enabled());
    EXPECT_FALSE(f.lblRefreshPeriod.enabled());
    for (ui::Control* c : RunControls(f))
        EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_TRUE(f.cmdNow.enabled());
    EXPECT_EQ(f.Clock.interval(), 200);

    // Five steps in all at 0.2 s: four more in 0.8 s.
    scheduler.advance(799);
    EXPECT_EQ(StepsSince(kStart), 4);
    scheduler.advance(1);
    EXPECT_EQ(StepsSince(kStart), 5);
    EXPECT_EQ(session.history.entries.size(), entries);   // nothing recorded during the run

    // Pause: no step however long; the period list is usable.
    f.cmdPauseResume.click();
    EXPECT_TRUE(session.Paused);
    EXPECT_EQ(f.cmdPauseResume.caption(), "Resume");
    EXPECT_TRUE(f.cboRefreshPeriod.enabled());
    EXPECT_TRUE(f.lblRefreshPeriod.enabled());
    EXPECT_TRUE(f.cmdPauseResume.hasFocus());
    scheduler.advance(10000);
    EXPECT_EQ(StepsSince(kStart), 5);

    // "5" chosen while paused, then Resume: one step every five seconds.
    f.cboRefreshPeriod.setListIndex(4);
    EXPECT_TRUE(f.cmdPauseResume.hasFocus());
    EXPECT_EQ(StepsSince(kStart), 5);
    f.cmdPauseResume.click();
    EXPECT_EQ(f.cmdPauseResume.caption(), "Pause");
    EXPECT_FALSE(f.cboRefreshPeriod.enabled());
    EXPECT_TRUE(f.cmdStop.hasFocus());
    EXPECT_EQ(f.Clock.interval(), 5000);
    scheduler.advance(4999);
    EXPECT_EQ(StepsSince(kStart), 5);
    scheduler.advance(1);
    EXPECT_EQ(StepsSince(kStart), 6);
    scheduler.advance(5000);
    EXPECT_EQ(StepsSince(kStart), 7);

    // Pause again and stop during the pause.
    f.cmdPauseResume.click();
    f.cmdStop.click();
    EXPECT_FALSE(session.Repeating);
    EXPECT_FALSE(session.Paused);
    EXPECT_FALSE(f.fraStopPauseResume.visible());
    EXPECT_FALSE(f.Clock.running());
    scheduler.advance(20000);
    EXPECT_EQ(StepsSince(kStart), 7);

    // One history entry and one log entry, for the instant where it ended.
    ASSERT_EQ(session.history.entries.size(), entries + 1);
    EXPECT_EQ(session.history.entries.back().text.substr(0, 19), "2000-01-08 CE 12:00");
    const std::string heading = "Move forward 1 day repeatedly.";
    const size_t at = session.log.text.find(heading);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(session.log.text.find(heading, at + 1), std::string::npos);
    EXPECT_NE(session.log.text.find(heading + "\r\n" + session.history.entries.back().text), std::string::npos);

    // The controls are back; "View log" because the log holds text.
    for (ui::Control* c : RunControls(f)) {
        if (c != &f.cmdLogThisResult) {
            EXPECT_TRUE(c->enabled()) << c->name();
        }
    }
    EXPECT_FALSE(f.cmdLogThisResult.enabled());   // nothing held back: logging is on
    EXPECT_TRUE(f.cmdMove.hasFocus());

    // The next run starts with "Pause", at the period chosen last.
    f.cmdMove.click();
    EXPECT_EQ(f.cmdPauseResume.caption(), "Pause");
    EXPECT_EQ(f.Clock.interval(), 5000);
    f.cmdStop.click();
    EXPECT_EQ(session.history.entries.size(), entries + 2);
}

TEST_F(MoveWindow, ViewLogStaysDisabledWithAnEmptyLog)
{
    frmMain& f = StartAt(kStart);
    f.chkRepeatedly.setValue(1);
    f.cmdMove.click();
    scheduler.advance(3000);
    f.cmdStop.click();
    EXPECT_TRUE(session.log.text.empty());
    EXPECT_FALSE(f.cmdViewLog.enabled());
    EXPECT_TRUE(f.cmdLogThisResult.enabled());   // the run's result is held back for it
    EXPECT_EQ(LastLogHeading(), "Move forward 1 day repeatedly.");
    EXPECT_EQ(StepsSince(kStart), 4);   // at once, then at 1, 2 and 3 seconds
    EXPECT_FALSE(f.Clock.running());
    EXPECT_EQ(f.Clock.interval(), 5000);   // back at the now mode's period
}

TEST_F(MoveWindow, NowStopsARunAndRecordsItsEndFirst)
{
    frmMain& f = StartAt(kStart);
    f.chkLog.setValue(1);
    const size_t entries = session.history.entries.size();
    f.chkRepeatedly.setValue(1);
    f.cmdMove.click();
    scheduler.advance(2000);
    ASSERT_EQ(StepsSince(kStart), 3);
    f.cmdNow.click();
    EXPECT_FALSE(session.Repeating);
    EXPECT_FALSE(f.fraStopPauseResume.visible());
    EXPECT_TRUE(session.ClockRunning);
    EXPECT_EQ(f.Clock.interval(), 5000);
    EXPECT_TRUE(f.Clock.running());   // the now mode's clock
    ASSERT_EQ(session.history.entries.size(), entries + 2);
    EXPECT_EQ(session.history.entries[entries].text.substr(0, 13), "2000-01-04 CE");
    const size_t move = session.log.text.find("Move forward 1 day repeatedly.");
    const size_t now = session.log.text.find("Now\r\n", move);
    EXPECT_NE(move, std::string::npos);
    EXPECT_NE(now, std::string::npos);
    EXPECT_TRUE(f.cmdMove.enabled());
    EXPECT_TRUE(f.cmdQuit.enabled());
}

TEST_F(MoveWindow, ARunEndsAtTheStartOfTheRange)
{
    frmMain& f = StartAt(kStart);
    const size_t entries = session.history.entries.size();
    f.cboMoveStep.setListIndex(UnitCeCentury);
    f.optMoveDirection[1].setValue(true);
    f.cboRefreshPeriod.setListIndex(0);
    f.chkRepeatedly.setValue(1);
    f.cmdMove.click();
    scheduler.advance(60 * 200);
    EXPECT_FALSE(session.Repeating);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.last()->text, "Earliest date exceeded.");
    EXPECT_EQ(dialogs.last()->title, "Out of range");
    EXPECT_EQ(Value(CalCE).substr(0, 14), "-3200-01-01 CE");
    EXPECT_GE(session.instant.jd, EarliestAjdValue);
    ASSERT_EQ(session.history.entries.size(), entries + 1);
    EXPECT_EQ(session.history.entries.back().text.substr(0, 14), "-3200-01-01 CE");
    EXPECT_FALSE(f.fraStopPauseResume.visible());
    EXPECT_TRUE(f.cmdMove.enabled());
    EXPECT_FALSE(f.Clock.running());
}
