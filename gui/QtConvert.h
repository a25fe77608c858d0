#pragma once
// Conversions between the window toolkit's values and Qt's: colours,
// fonts (with the program's font choices), key codes, and character
// positions (the toolkit counts Unicode characters, Qt UTF-16 units).
#include "platform/ui/Colour.h"
#include "platform/ui/Control.h"

#include <QColor>
#include <QFont>
#include <QString>

class QKeyEvent;

namespace lunavex::gui {

QColor toQColor(ui::Colour c);
ui::Colour fromQColor(const QColor& c);

// The font the binding shows for a model font: DejaVu families replace the
// face names the models use (Courier New -> DejaVu Sans Mono, anything
// else -> DejaVu Sans); sizes below kMinPointSize are raised to it.
inline constexpr double kMinPointSize = 9.0;
QFont toQFont(const ui::Font& f);

// The toolkit key code of a Qt key event (0 when it has none) and the
// shift mask of its modifiers.
int toKeyCode(const QKeyEvent& e);
int toShiftMask(const QKeyEvent& e);

QString toQString(const std::string& utf8);
std::string fromQString(const QString& s);

// Character index (code points) <-> UTF-16 index within s.
int utf16IndexOfChar(const QString& s, int charIndex);
int charIndexOfUtf16(const QString& s, int utf16Index);

} // namespace lunavex::gui
