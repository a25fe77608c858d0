#pragma once
// frmLog: the log viewer. It shows the session's log text (s.log.text, CR
// LF line ends) as the log grows, following the newest entry; the user may
// edit it, copy the whole log or the selection to the clipboard (with the
// platform's line ends), clear it (after a question), save it to a file of
// his choice ("Save as…", UTF-8, never half a file) or close the window.
// Closing it, by "Close" or by the title-bar close box, only hides it: the
// log stays. It is shown without blocking the main window.
//
// The window reads the main window's title, position and width; the main
// window (main/frmMainLog.cpp) opens it with "View log".
#include "session/Session.h"
#include "session/SessionServices.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lunavex {

class frmLog : public ui::Form {
public:
    // session, services and mainWindow must outlive the window.
    frmLog(ui::Application& app, Session& session, const SessionServices& services, const ui::Form& mainWindow);

    ui::CommandButton cmdCopyToClipboard{*this, "cmdCopyToClipboard"};
    ui::CommandButton cmdClear{*this, "cmdClear"};
    ui::CommandButton cmdSaveAs{*this, "cmdSaveAs"};
    ui::CommandButton cmdClose{*this, "cmdClose"};
    ui::TextBox txbText{*this, "txbText"};

    // Widths of the copy button (twips) for its two captions.
    static constexpr int CopyWidthShort = 3270;   // "Copy to clipboard"
    static constexpr int CopyWidthLong = 4425;    // "Copy selected text to clipboard"

    // Asks the user for the file "Save as…" writes: returns its path, or ""
    // when he cancels. The program sets a file dialog; tests set their own.
    // While it is empty "Save as…" is disabled.
    std::function<std::string(const std::string& suggestedName)> chooseSaveFile;

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_Unload();
    void cmdCopyToClipboard_Click();
    void cmdClear_Click();
    void cmdSaveAs_Click();
    // "Save as…" without the focus change: asks for the file and writes the
    // log to it. True when the log was written (the log then counts as
    // saved); false when the user cancelled, the writing failed (after its
    // message) or there is no way to ask for a file.
    bool SaveLogAs();
    void cmdClose_Click();
    void txbText_MouseUp(int button, int shift, int x, int y);

    // Shows the session's log: appends only what is new when the log has
    // only grown since it was last shown, else shows the whole text. The
    // caret follows the newest entry unless the user has a selection or
    // has moved the caret away from the end.
    void ShowLogText();

private:
    // The clear button's place for the copy button's caption (+500 for the
    // short one, +1000 for the long one).
    void PlaceClearButton(int offset);
    void ShowShortCopyCaption();

    Session& session_;
    const SessionServices& services_;
    const ui::Form& mainWindow_;
    bool showingText_ = false;        // the text box is set from the log
    std::size_t shownBytes_ = 0;      // bytes of the log the text box was told of
    uint32_t shownRewrites_ = 0;      // s.log.rewrites when it was shown
};

} // namespace lunavex
