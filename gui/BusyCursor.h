#pragma once
// The busy cursor of a long piece of work: while a model control that says
// so (the main window's "Searching ..." label) is visible, the whole
// application shows the wait cursor; it goes back when the control hides.
class QWidget;

namespace lunavex::ui {
class Control;
}

namespace lunavex::gui {

// Ties the wait cursor to indicator's visibility for as long as owner lives.
void ShowBusyCursorWhileVisible(QWidget& owner, ui::Control& indicator);

} // namespace lunavex::gui
