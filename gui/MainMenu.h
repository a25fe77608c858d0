#pragma once
// The main window's menu bar and status line, over the same operations as
// its buttons:
//   File: Save state, Save log as…, Export… (not yet available), Quit (Ctrl+Q)
//   View: Log, Lunation page, Log preferences
//   Go:   Now (Ctrl+N), Move (Ctrl+M), Search (Ctrl+F)
//   Help: Help (F1), Credits, About Lunavex
// An action is usable when the button it stands for is. The status line
// shows "Searching ..." while a search runs and the notes that need no
// answer (gui/QtServices.h, QtDialogs::note) while the main window is the
// active one.
//
//     gui::MainMenu menu(window, form, help);   // after LayoutMainWindow
#include <QObject>

#include <utility>
#include <vector>

class QAction;
class QMenuBar;
class QStatusBar;

namespace lunavex {
namespace ui {
class Control;
}
class frmMain;
class frmHelp;
} // namespace lunavex

namespace lunavex::gui {

class FormWindow;
class QtDialogs;

class MainMenu {
public:
    // Adds the menu bar above the window's layout and the status line
    // under it (the window grows by their height). dialogs, when given,
    // sends its notes to the status line.
    MainMenu(FormWindow& window, frmMain& form, frmHelp& help, QtDialogs* dialogs = nullptr);
    ~MainMenu();
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    QMenuBar* menuBar() const { return bar_; }
    QStatusBar* statusLine() const { return status_; }
    // The File menu's "Export…": left disabled here; the export dialog
    // connects it.
    QAction* exportAction() const { return export_; }
    // How long a note stays on the status line.
    static constexpr int kNoteMilliseconds = 15000;

private:
    void syncEnabled();
    FormWindow& window_;
    frmMain& form_;
    QtDialogs* dialogs_;
    QMenuBar* bar_ = nullptr;
    QStatusBar* status_ = nullptr;
    QAction* export_ = nullptr;
    QAction* saveLog_ = nullptr;
    QObject* guard_ = nullptr;   // owns the connections to the menus
    std::vector<std::pair<ui::Control*, int>> watched_;   // the buttons' change listeners
    int searchingId_ = 0;
};

} // namespace lunavex::gui
