// frmMain: "Move" and the repeated move's group (Stop, Pause/Resume, the
// refresh period). Each handler writes what the user chose into the session
// and calls its operation (session/Move.h, session/RepeatedMove.h); the
// run's look (which controls are usable, the group shown or hidden, the
// focus) follows the changes the operations report.
#include "main/frmMain.h"

#include "session/Move.h"
#include "session/RepeatedMove.h"

namespace lunavex {

void frmMain::ConnectMoveHandlers()
{
    cmdMove.onClick = [this] { cmdMove_Click(); };
    cmdStop.onClick = [this] { cmdStop_Click(); };
    cmdPauseResume.onClick = [this] { cmdPauseResume_Click(); };
    cboRefreshPeriod.onClick = [this] { cboRefreshPeriod_Click(); };
    cboMoveStep.onClick = [this] {
        session_.MoveStepIndex = static_cast<int16_t>(cboMoveStep.listIndex());
        if (!showingChoices_)
            FocusMoveButton();
    };
}

void frmMain::cmdMove_Click()
{
    session_.EntryText = txbDate.text();
    Move(session_, sessionServices_);
}

void frmMain::cmdStop_Click()
{
    StopRepeatedMove(session_, sessionServices_);
}

void frmMain::cmdPauseResume_Click()
{
    PauseOrResumeRepeatedMove(session_, sessionServices_);
}

void frmMain::cboRefreshPeriod_Click()
{
    const auto index = static_cast<int16_t>(cboRefreshPeriod.listIndex());
    if (showingChoices_)
        session_.RefreshPeriodIndex = index;   // the list redrawn from the session
    else
        ChooseRefreshPeriod(session_, sessionServices_, index);
}

void frmMain::SetOperationControlsEnabled(bool enabled)
{
    for (ui::Control* c : std::array<ui::Control*, 11>{&fraMove, &cmdMove, &fraConvert, &cmdCompute, &cmdClearDate,
                                                       &fraSearch, &cmdSearch, &cmdHelp, &cmdReset, &cmdViewLog,
                                                       &cmdLogThisResult})
        c->setEnabled(enabled);
}

void frmMain::ShowRepeatedMove(const Session& s, RepeatedMoveChange change)
{
    switch (change) {
    case RepeatedMoveChange::Started:
        SetOperationControlsEnabled(false);
        fraHistory.setEnabled(false);
        cmdQuit.setEnabled(false);
        cmdPauseResume.setCaption("Pause");
        lblRefreshPeriod.setEnabled(false);
        cboRefreshPeriod.setEnabled(false);
        fraStopPauseResume.setVisible(true);
        cmdStop.setFocus();
        break;
    case RepeatedMoveChange::Paused:
        cmdPauseResume.setCaption("Resume");
        lblRefreshPeriod.setEnabled(true);
        cboRefreshPeriod.setEnabled(true);
        cmdPauseResume.setFocus();
        break;
    case RepeatedMoveChange::PeriodChosen:
        cmdPauseResume.setFocus();
        break;
    case RepeatedMoveChange::Resumed:
        cmdPauseResume.setCaption("Pause");
        lblRefreshPeriod.setEnabled(false);
        cboRefreshPeriod.setEnabled(false);
        cmdStop.setFocus();
        break;
    case RepeatedMoveChange::Stopped:
        fraStopPauseResume.setVisible(false);
        break;
    case RepeatedMoveChange::Finished:
        // The clock is left stopped, at the now mode's period.
        Clock.setEnabled(false);
        Clock.setInterval(ClockPeriodSecondsValue * 1000);
        SetOperationControlsEnabled(true);
        fraHistory.setEnabled(true);
        cmdQuit.setEnabled(true);
        cmdViewLog.setEnabled(!s.log.text.empty());
        // "Log this result" is usable while a result is held back.
        cmdLogThisResult.setEnabled(s.log.LogThisResultEnabled);
        FocusMoveButton();
        break;
    }
}

void frmMain::StartClockMilliseconds(int periodMs)
{
    Clock.setInterval(periodMs);
    Clock.setEnabled(true);
}

} // namespace lunavex
