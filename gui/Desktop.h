#pragma once
// The desktop program's windows together: the main window with its menu bar
// and status line, the log and its preferences, the lunation page and its
// waiting window, help and credits. What holds for all of them is set here:
// Ctrl+Q quits from any window (asking about an unsaved log first), Escape
// closes the log, the log preferences and the lunation page (help and
// credits have it already).
//
//     gui::HelpWindows help(app);
//     frmMain form(app, session, services);
//     gui::Desktop desktop(form, help, &qtServices.dialogs);
//     form.load();
#include "gui/FormWindow.h"
#include "gui/HelpWindows.h"
#include "gui/MainMenu.h"

namespace lunavex {
class frmMain;
}

namespace lunavex::gui {

class QtDialogs;

class Desktop {
public:
    // form and help must outlive the desktop. dialogs: the message boxes
    // whose notes go to the status line (may be null).
    Desktop(frmMain& form, HelpWindows& help, QtDialogs* dialogs = nullptr);

    frmMain& form;
    HelpWindows& help;
    FormWindow main;
    FormWindow logPreferences;
    FormWindow log;
    FormWindow loading;
    FormWindow calendar;
    MainMenu menu;
};

} // namespace lunavex::gui
