#pragma once
// The desktop program's windows together: the main window with its menu bar
// and status line, the log and its preferences, the lunation page and its
// waiting window, help and credits. What holds for all of them is set here:
// Ctrl+Q quits from any window (asking about an unsaved log first), Escape
// closes the log, the log preferences and the lunation page (help and
// credits have it already); the log, lunation and help windows open where
// the user had them in an earlier run (gui/WindowPlaceKeeper.h; the main
// window through MainServices::placeWindow), and savePlaces() keeps the
// places of all four for the next run.
//
//     gui::HelpWindows help(app);
//     frmMain form(app, session, services);
//     gui::Desktop desktop(form, help, &qtServices.dialogs);
//     form.load();
#include "gui/FormWindow.h"
#include "gui/HelpWindows.h"
#include "gui/MainMenu.h"
#include "gui/WindowPlaceKeeper.h"

namespace lunavex {
class frmMain;
}

namespace lunavex::gui {

class QtDialogs;

class Desktop {
public:
    // form and help must outlive the desktop. dialogs: the message boxes
    // whose notes go to the status line (may be null).
    // places: the remembered places (may be null: none are used or kept).
    Desktop(frmMain& form, HelpWindows& help, QtDialogs* dialogs = nullptr, WindowPlaceKeeper* places = nullptr);

    // Writes the places of the main, log, lunation and help windows (those
    // shown in this run; the others as they were read). False when there
    // is no keeper or the write failed.
    bool savePlaces();

    frmMain& form;
    HelpWindows& help;
    FormWindow main;
    FormWindow logPreferences;
    FormWindow log;
    FormWindow loading;
    FormWindow calendar;
    FormWindow place;   // the place dialog (modal)
    MainMenu menu;

private:
    WindowPlaceKeeper* places_;
};

} // namespace lunavex::gui
