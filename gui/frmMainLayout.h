#pragma once
// Layout of the main window: every control of frmMain in its frame, sized
// for a 1280 x 800 screen, with the readable fonts of the display panel.
namespace lunavex {
class frmMain;
}

namespace lunavex::gui {

class FormWindow;

// Creates the widgets of every control of form inside window and places
// them. Call once, before the form is loaded.
void LayoutMainWindow(FormWindow& window, frmMain& form);

} // namespace lunavex::gui
