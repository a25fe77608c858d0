// frmMain: the date entry boxes, "Convert", "Clear" and the history list.
// Each handler writes what the user typed or chose into the session and
// calls its operation (session/Convert.h, session/HistoryRestore.h).
#include "main/frmMain.h"

#include "session/Convert.h"
#include "session/DisplayTexts.h"
#include "session/HistoryRestore.h"

namespace lunavex {

void frmMain::ConnectConvertHandlers()
{
    cmdCompute.onClick = [this] { cmdCompute_Click(); };
    cmdClearDate.onClick = [this] { cmdClearDate_Click(); };
    txbDate.onKeyDown = [this](int keyCode, int shift) { txbDate_KeyDown(keyCode, shift); };
    txbPlusMinus.onKeyDown = [this](int keyCode, int shift) { txbPlusMinus_KeyDown(keyCode, shift); };
    txbDate.onLostFocus = [this] { txbDate_LostFocus(); };
    cboHistory.onClick = [this] { cboHistory_Click(); };
}

void frmMain::cmdCompute_Click()
{
    session_.EntryText = txbDate.text();
    session_.PlusMinusText = txbPlusMinus.text();
    Convert(session_, sessionServices_);
}

void frmMain::cmdClearDate_Click()
{
    session_.EntryText.clear();
    session_.PlusMinusText.clear();
    ShowEntry(session_);
    FocusDateEntry();
}

// Enter converts (the key goes no further): in the date box when it holds
// text, in the day-count box when both boxes do.
void frmMain::txbDate_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == ui::key::kReturn && !txbDate.text().empty())
        cmdCompute_Click();
}

void frmMain::txbPlusMinus_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == ui::key::kReturn && !txbDate.text().empty() && !txbPlusMinus.text().empty())
        cmdCompute_Click();
}

void frmMain::txbDate_LostFocus()
{
    const std::string trimmed = TrimBlanks(txbDate.text());
    if (trimmed != txbDate.text()) {
        session_.EntryText = trimmed;
        txbDate.setText(trimmed);
    }
}

void frmMain::cboHistory_Click()
{
    if (showingChoices_)
        return;   // the list is being redrawn from the session
    RestoreFromHistory(session_, sessionServices_, static_cast<int16_t>(cboHistory.listIndex()));
}

void frmMain::ShowEntryCalendar(const Session& /*s*/)
{
    HighlightEntryCalendar();
}

} // namespace lunavex
