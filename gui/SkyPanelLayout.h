#pragma once
// The sky panel of the main window (main/SkyDisplay.h) laid out as a small
// table, Moon and Sun side by side, with the local eclipse lines under it;
// and the ways to the place dialog: the window's context menu "Place..."
// and Ctrl+L.
class QWidget;

namespace lunavex {
class frmMain;
}

namespace lunavex::gui {

class FormBinder;
class FormWindow;

// Lays out the panel's controls (bound already, or bound here) and returns
// its group, for the main window's layout to place. Hidden while no place
// is set, it takes no room.
QWidget* LayoutSkyPanel(FormWindow& window, FormBinder& binder, frmMain& form);

} // namespace lunavex::gui
