/*
 * Converts colours, fonts, key events, strings and character positions between the toolkit's
 * values and Qt's; each function stands alone and no state is shared between them.
 */
#include "gui/QtConvert.h"

#include "platform/ui/Keys.h"

#include <QKeyEvent>

#include <algorithm>

namespace lunavex::gui {

QColor toQColor(ui::Colour c)
{
    // A negative colour is shown as transparent.
    if (c < 0) return QColor(Qt::transparent);
    return QColor(ui::redOf(c), ui::greenOf(c), ui::blueOf(c));
}

ui::Colour fromQColor(const QColor& c)
{
    return ui::rgb(c.red(), c.green(), c.blue());
}

QFont toQFont(const ui::Font& f)
{
    // Names are matched case-insensitively; mono is tested before condensed, so a name containing
    // both gets the mono family.
    QString family = QStringLiteral("DejaVu Sans");
    const QString name = toQString(f.name).toLower();
    if (name.contains(QStringLiteral("courier")) || name.contains(QStringLiteral("mono")))
        family = QStringLiteral("DejaVu Sans Mono");
    else if (name.contains(QStringLiteral("condensed")))
        family = QStringLiteral("DejaVu Sans Condensed");
    QFont font(family);
    // A model font of 7.5 points is shown at 9.
    font.setPointSizeF(std::max(f.size, kMinPointSize));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

int toKeyCode(const QKeyEvent& e)
{
    namespace k = ui::key;
    const int q = e.key();
    // Keys in each of these consecutive runs map by their offset from the run's first key, so
    // Key_C gives kA + 2.
    if (q >= Qt::Key_F1 && q <= Qt::Key_F12) return k::kF1 + (q - Qt::Key_F1);
    if (q >= Qt::Key_A && q <= Qt::Key_Z) return k::kA + (q - Qt::Key_A);
    if (q >= Qt::Key_0 && q <= Qt::Key_9) return k::k0 + (q - Qt::Key_0);
    switch (q) {
    case Qt::Key_Backspace: return k::kBack;
    case Qt::Key_Tab: return k::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return k::kReturn;
    case Qt::Key_Shift: return k::kShift;
    case Qt::Key_Control: return k::kControl;
    case Qt::Key_Escape: return k::kEscape;
    case Qt::Key_Space: return k::kSpace;
    case Qt::Key_PageUp: return k::kPageUp;
    case Qt::Key_PageDown: return k::kPageDown;
    case Qt::Key_End: return k::kEnd;
    case Qt::Key_Home: return k::kHome;
    case Qt::Key_Left: return k::kLeft;
    case Qt::Key_Up: return k::kUp;
    case Qt::Key_Right: return k::kRight;
    case Qt::Key_Down: return k::kDown;
    case Qt::Key_Delete: return k::kDelete;
    // Any other key, including ones Qt reports as unknown, gives 0.
    default: return 0;
    }
}

int toShiftMask(const QKeyEvent& e)
{
    int mask = 0;
    // Only Shift, Control and Alt are mapped; other modifiers are dropped.
    if (e.modifiers() & Qt::ShiftModifier) mask |= ui::key::kShiftMask;
    if (e.modifiers() & Qt::ControlModifier) mask |= ui::key::kCtrlMask;
    if (e.modifiers() & Qt::AltModifier) mask |= ui::key::kAltMask;
    return mask;
}

QString toQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQString(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Walks from the start, counting a surrogate pair as one character of two units; for a, then a
// surrogate pair, then b, charIndex 2 gives 3, and an index past the end gives s.size().
int utf16IndexOfChar(const QString& s, int charIndex)
{
    int chars = 0;
    int i = 0;
    while (i < s.size() && chars < charIndex) {
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
        ++chars;
    }
    return i;
}

// An index inside a pair counts that whole pair: in the same string, utf16Index 2 gives 2; indexes
// past the end are clamped to s.size().
int charIndexOfUtf16(const QString& s, int utf16Index)
{
    int chars = 0;
    int i = 0;
    const int end = std::min<int>(utf16Index, static_cast<int>(s.size()));
    while (i < end) {
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
        ++chars;
    }
    return chars;
}

} // namespace lunavex::gui
