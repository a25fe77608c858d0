#pragma once
// Helpers for windows laid out with Qt layouts over a model form.
//
// LaidOut: the widget of a model control (made by FormBinder) is placed by
// a Qt layout from now on; the model keeps receiving the widget's position
// and size (in its scale units, relative to its container's widget), so
// code that reads a control's place from the model stays right.
// SetMnemonic: a button's Alt+letter key, shown underlined.
// MakeKeyboardLink: a clickable label that Tab reaches and Enter, Return
// or Space click, with a dotted frame while it has the focus.
#include "gui/FormWindow.h"
#include "platform/ui/Ui.h"

#include <QChar>

class QWidget;

namespace lunavex::gui {

class FormBinder;

// Binds c when it has no widget yet; returns its widget, marked as laid out.
QWidget* LaidOut(FormBinder& binder, ui::Control& c);

void SetMnemonic(FormWindow& window, ui::Control& button, QChar letter);

void MakeKeyboardLink(FormWindow& window, ui::Label& label);

} // namespace lunavex::gui
