#pragma once
// The lunation calendar window and its waiting window as Qt windows, and
// the calendar page drawn offscreen into a PNG file by the same window
// (lunavex-cli lunation --png). No Qt header here: lunavex-cli includes it.
#include <string>

class QPrintDialog;

namespace lunavex {
class frmCalendar;
class frmMsgNowLoading;
} // namespace lunavex

namespace lunavex::gui {

class FormWindow;

// Creates the widgets of the calendar window (pictures, title lines,
// buttons) at the places its model gives them (the model places them at
// every activation) and tells the model the usable size of the screen.
// Call once.
void LayoutCalendarWindow(FormWindow& window, frmCalendar& form);
// "Print…" of the calendar window (a button of the Qt window, above the
// page's top right corner): opens the print dialog over window without
// blocking, and prints the page as lunavex-cli lunation --png draws it
// (gui/LunationPng.h) when the dialog is accepted. The dialog is returned
// (it deletes itself when it closes).
QPrintDialog* OpenPrintDialog(FormWindow& window, frmCalendar& form);

// The waiting window: its one label. Call once.
void LayoutLoadingWindow(FormWindow& window, frmMsgNowLoading& form);

// Draws the calendar window of `form` (loaded, laid out and drawn by its
// model) in a Qt window that is never shown on a screen, at the given
// device pixel ratio (1 or 2), as the bytes of a PNG file. Makes a
// QApplication on the offscreen platform when none exists.
bool EncodeCalendarPng(frmCalendar& form, double scale, std::string& png, std::string* error);
// The same written to path by the atomic writer (platform/shell/AtomicFile.h):
// a failure leaves what was at path as it was. False, with "cannot write
// PATH (reason)" in *error, when the file is not written.
bool SaveCalendarPng(frmCalendar& form, const std::string& path, double scale, std::string* error);

} // namespace lunavex::gui
