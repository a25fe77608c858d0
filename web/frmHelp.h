#pragma once
// frmHelp: the help window, and frmCredits, the credits window it opens.
// Both show a fixed text (web/HelpText.h) in a read-only box and are shown
// without blocking the main window; closing either only hides it.
//
// The main window opens the help with "Help" or F1 (ShowHelp: a minimised
// help window is restored, a hidden one shown); "Credits" in the help
// window opens the credits the same way.
#include "platform/ui/Ui.h"

namespace lunavex {

class frmCredits : public ui::Form {
public:
    explicit frmCredits(ui::Application& app);

    ui::TextBox txbText{*this, "txbText"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // Shows the window, or restores it when it is minimised.
    void ShowCredits();
    void cmdClose_Click();
};

class frmHelp : public ui::Form {
public:
    explicit frmHelp(ui::Application& app);

    ui::TextBox txbText{*this, "txbText"};
    ui::CommandButton cmdCredits{*this, "cmdCredits"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    void ShowHelp();
    void cmdCredits_Click();
    void cmdClose_Click();

    frmCredits& CreditsWindow() { return credits_; }

private:
    frmCredits credits_;
};

} // namespace lunavex
