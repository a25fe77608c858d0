// frmMain: the log's buttons. "Log this result" logs the held-back result,
// "Set log preferences" shows the preferences window beside the main
// window, "View log" shows the log viewer under the lunar week row. The
// box "Log results" is handled with the other boxes (frmMain.cpp).
#include "main/frmMain.h"

#include "session/LogEntry.h"

namespace lunavex {

void frmMain::ConnectLogHandlers()
{
    cmdLogThisResult.onClick = [this] { cmdLogThisResult_Click(); };
    cmdLogPreferences.onClick = [this] { cmdLogPreferences_Click(); };
    cmdViewLog.onClick = [this] { cmdViewLog_Click(); };
}

void frmMain::cmdLogThisResult_Click()
{
    LogThisResult(session_, sessionServices_);
    SetTheFocus();
}

void frmMain::cmdLogPreferences_Click()
{
    logPreferencesWindow_.show(ui::ShowMode::Modeless);
}

void frmMain::cmdViewLog_Click()
{
    if (session_.log.text.empty()) {
        app().msgBox("Log is empty", "View Log", ui::MsgBoxButtons::OK, ui::MsgBoxIcon::Information);
        SetTheFocus();
        return;
    }
    const bool minimised = logWindow_.windowState() == ui::WindowState::Minimized;
    if (minimised)
        logWindow_.setWindowState(ui::WindowState::Normal);
    // An open viewer stays where it is and comes to the front; a hidden or
    // minimised one goes under the row (unless it has a remembered place).
    const bool place = !logWindow_.visible() || minimised;
    if (place && !logWindow_.keepsPlace() && logWindow_.windowState() == ui::WindowState::Normal) {
        // Under the lunar week row of the display panel.
        const ui::Label& row = lblQuorinLWCDate.heading();
        const int rowTop = (row.container() ? row.container()->top() : 0) + row.top();
        logWindow_.move(left(), top() + rowTop + 800);
    }
    logWindow_.show(ui::ShowMode::Modeless);
}

void frmMain::LogCleared()
{
    // The viewer closes as its "Close" does.
    logWindow_.cmdClose_Click();
}

} // namespace lunavex
