#pragma once
// Layouts of the log windows: the log preferences and the log viewer, each
// its own top-level window beside the main window.
namespace lunavex {
class frmLog;
class frmLogPreferences;
} // namespace lunavex

namespace lunavex::gui {

class FormWindow;

// Creates and places the widgets of the preferences window. Call once.
void LayoutLogPreferencesWindow(FormWindow& window, frmLogPreferences& form);

// Creates the widgets of the log viewer at the places its model gives
// them (the model moves them when the window is resized), and gives
// "Save as…" the desktop's file dialog. Call once.
void LayoutLogWindow(FormWindow& window, frmLog& form);

} // namespace lunavex::gui
