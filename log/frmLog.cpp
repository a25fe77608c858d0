/*
 * The log viewer window: its text box is bound to the session's log text, ShowLogText tells the
 * box what changed since it was last shown, and the buttons copy, clear, save or hide the log.
 * shownBytes_ and shownRewrites_ record the log as the box last knew it, and both ShowLogText and
 * the box's onChange update them. showingText_ keeps the form's own updates from being counted as
 * user edits. Button places are in twips, and the clear button moves whenever the copy button's
 * caption changes.
 */
#include "log/frmLog.h"

#include "log/LogFile.h"
#include "session/LogEntry.h"

#include <algorithm>

namespace lunavex {

namespace {

constexpr int DesignWidth = 11880;
constexpr int DesignHeight = 5340;

} // namespace

frmLog::frmLog(ui::Application& app, Session& session, const SessionServices& services, const ui::Form& mainWindow)
    : ui::Form(app, "frmLog"), session_(session), services_(services), mainWindow_(mainWindow)
{
    cmdCopyToClipboard.setCaption("Copy to clipboard");
    cmdClear.setCaption("Clear log");
    cmdSaveAs.setCaption("Save as\u2026");
    cmdClose.setCaption("Close");
    for (ui::CommandButton* b : {&cmdCopyToClipboard, &cmdClear, &cmdSaveAs, &cmdClose})
        b->setFontName("Tahoma");
    txbText.setMultiLine(true);
    txbText.setVerticalScrollBar(true);
    txbText.setFontName("Courier New");

    // Design places in twips.
    move(0, 0, DesignWidth, DesignHeight);
    txbText.move(105, 630, 11565, 4005);
    cmdCopyToClipboard.move(105, 80, CopyWidthLong, 435);
    cmdClear.move(5775, 105, 2115, 435);
    cmdSaveAs.move(7500, 80, 1700, 435);
    cmdClose.move(9450, 80, 2220, 435);

    cmdCopyToClipboard.onClick = [this] { cmdCopyToClipboard_Click(); };
    cmdClear.onClick = [this] { cmdClear_Click(); };
    cmdSaveAs.onClick = [this] { cmdSaveAs_Click(); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
    txbText.onMouseUp = [this](int button, int shift, int x, int y) { txbText_MouseUp(button, shift, x, y); };
    // The text box shows the log's own text: one copy however long the log.
    txbText.bindText(&session_.log.text);
    // The user's edits are the log's text from now on (the box wrote them
    // into it).
    txbText.onChange = [this] {
        // Set while ShowLogText updates the box, so those changes do not count as a rewrite by the
        // user.
        if (showingText_)
            return;
        // A user edit counts as a rewrite, so the next ShowLogText replaces the whole text rather
        // than appending to it.
        ++session_.log.rewrites;
        shownBytes_ = session_.log.text.size();
        shownRewrites_ = session_.log.rewrites;
        services_.view->ShowLog(session_);
    };
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onResize = [this] { Form_Resize(); };
    onUnload = [this] { Form_Unload(); };
}

void frmLog::ShowLogText()
{
    const LogState& log = session_.log;
    showingText_ = true;
    // The box's text is the log itself (bound): it is told what changed.
    const bool onlyGrown = log.rewrites == shownRewrites_ && log.text.size() >= shownBytes_;
    if (onlyGrown) {
        if (log.text.size() > shownBytes_) {
            // Taken before the append, so the caret follows new text only when it sat at the end
            // with nothing selected.
            const bool atEnd = txbText.selLength() == 0 && txbText.selStart() == txbText.textLength();
            txbText.textAppended(shownBytes_);
            if (atEnd)
                txbText.setSelStart(txbText.textLength());
        }
    } else {
        txbText.textReplaced();
        txbText.setSelStart(txbText.textLength());
    }
    shownBytes_ = log.text.size();
    shownRewrites_ = log.rewrites;
    showingText_ = false;
}

void frmLog::Form_Load()
{
    if (!keepsPlace())   // a size the user gave it stays
        setWidth(mainWindow_.width());
    cmdCopyToClipboard.setEnabled(true);
    txbText.setLocked(false);
    ShowLogText();
}

void frmLog::PlaceClearButton(int offset)
{
    // Centres the button, then shifts it right: with the design width 11880 and a button width of
    // 2115, (11880 - 2115) / 2 + 500 = 5382.
    cmdClear.setLeft((width() - cmdClear.width()) / 2 + offset);
}

void frmLog::ShowShortCopyCaption()
{
    cmdCopyToClipboard.setWidth(CopyWidthShort);
    cmdCopyToClipboard.setCaption("Copy to clipboard");
    PlaceClearButton(500);
}

void frmLog::Form_Activate()
{
    setCaption("Log for " + mainWindow_.caption());
    // The newest entry in view.
    txbText.setSelStart(txbText.textLength());
    ShowShortCopyCaption();
    cmdCopyToClipboard.setEnabled(true);
    cmdClose.setLeft(width() - cmdClose.width() - 210);
    cmdSaveAs.setLeft(cmdClose.left() - cmdSaveAs.width() - 210);
    cmdSaveAs.setEnabled(static_cast<bool>(chooseSaveFile));
    cmdClose.setFocus();
}

void frmLog::Form_Resize()
{
    if (!visible() || windowState() == ui::WindowState::Minimized)
        return;
    const int w = width(), h = height();
    // Leaves 700 twips plus a button height for the row of buttons, and is clamped at 0 for a very
    // small window.
    txbText.setHeight(std::max(h - cmdClose.height() - 700, 0));
    txbText.setWidth(std::max(w - 300, 0));
    cmdClose.setLeft(w - cmdClose.width() - 210);
    cmdSaveAs.setLeft(cmdClose.left() - cmdSaveAs.width() - 210);
    // The copy button's width tells which caption it shows, so the clear button keeps the offset
    // that caption was given.
    PlaceClearButton(cmdCopyToClipboard.width() == CopyWidthLong ? 1000 : 500);
}

void frmLog::Form_Unload()
{
    // The title-bar close box closes as "Close" does: the log stays (the
    // window is loaded again, with the same text, the next time).
    services_.view->OperationDone();
}

void frmLog::txbText_MouseUp(int button, int /*shift*/, int /*x*/, int /*y*/)
{
    // Only a left-button release changes the caption, and only while copying is enabled.
    if (button != ui::key::kLeftButton || !cmdCopyToClipboard.enabled())
        return;
    if (txbText.selLength() > 0) {
        cmdCopyToClipboard.setWidth(CopyWidthLong);
        cmdCopyToClipboard.setCaption("Copy selected text to clipboard");
        PlaceClearButton(1000);
    } else {
        ShowShortCopyCaption();
    }
}

void frmLog::cmdCopyToClipboard_Click()
{
    if (!session_.log.text.empty()) {
        // A selection is copied as the box holds it, otherwise the whole log. An empty log copies
        // nothing and leaves the clipboard as it was.
        const std::string copied = txbText.selLength() > 0 ? txbText.selText() : session_.log.text;
        app().clipboard().clear();
        app().clipboard().setText(WithPlatformLineEnds(copied));
        ShowShortCopyCaption();
    }
    cmdClose.setFocus();
}

void frmLog::cmdClear_Click()
{
    // On OK the view hears LogCleared and closes this window.
    ClearLog(session_, services_);
}

void frmLog::cmdSaveAs_Click()
{
    if (!chooseSaveFile)
        return;
    SaveLogAs();
    cmdClose.setFocus();
}

bool frmLog::SaveLogAs()
{
    if (!chooseSaveFile)
        return false;
    const std::string path = chooseSaveFile("lunavex-log.txt");
    if (path.empty())
        return false;
    // Copied first, so savedText records the same text that was converted and written.
    const std::string text = session_.log.text;
    const std::string failure = SaveTextFile(path, WithPlatformLineEnds(text));
    if (!failure.empty()) {
        app().msgBox(failure, "Save log", ui::MsgBoxButtons::OK, ui::MsgBoxIcon::Exclamation);
        return false;
    }
    session_.log.savedText = text;
    return true;
}

void frmLog::cmdClose_Click()
{
    hide();
    services_.view->OperationDone();
}

} // namespace lunavex
