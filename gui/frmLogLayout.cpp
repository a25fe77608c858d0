// The log preferences window laid out in pixels (boxes under "Include in log
// entries:", the format pair under "Format:", the three buttons at the
// bottom) and the log viewer at its model's places in twips.
#include "gui/frmLogLayout.h"

#include "gui/FormBinder.h"
#include "gui/FormWindow.h"
#include "gui/QtConvert.h"
#include "log/frmLog.h"
#include "log/frmLogPreferences.h"

#include <QFileDialog>
#include <QPlainTextEdit>

namespace lunavex::gui {

namespace {
constexpr int kPrefsWidth = 400;
constexpr int kPrefsHeight = 452;
constexpr int kBoxHeight = 24;
constexpr int kButtonHeight = 30;
} // namespace

void LayoutLogPreferencesWindow(FormWindow& window, frmLogPreferences& f)
{
    // The preferences window has a fixed pixel size, stored in the model in twips; at 15 twips per
    // pixel 400 by 452 becomes 6000 by 6780, and the position stays.
    const int twips = f.app().twipsPerPixel();
    f.move(f.left(), f.top(), kPrefsWidth * twips, kPrefsHeight * twips);

    FormBinder b(window);
    b.setUnits(FormBinder::Units::Pixels);
    b.label(f.lblInclude, {12, 8, 376, 22});
    const auto boxes = f.CheckBoxes();
    // The frame's height follows the number of boxes, 16 pixels plus 24 per box, so ten boxes make
    // 256.
    b.frame(f.fraInclude, {12, 32, 376, 16 + static_cast<int>(boxes.size()) * kBoxHeight});
    // Each box is 24 pixels below the one before, starting 8 pixels down.
    int y = 8;
    for (ui::CheckBox* box : boxes) {
        b.check(*box, {12, y, 356, kBoxHeight});
        y += kBoxHeight;
    }
    b.label(f.lblFormat, {12, 330, 376, 22});
    b.frame(f.fraFormat, {12, 354, 376, 44});
    b.option(f.optLogFormat[0], {12, 10, 160, kBoxHeight});
    b.option(f.optLogFormat[1], {184, 10, 180, kBoxHeight});
    b.button(f.cmdSetALL, {12, 410, 116, kButtonHeight});
    b.button(f.cmdClearAll, {142, 410, 116, kButtonHeight});
    b.button(f.cmdClose, {272, 410, 116, kButtonHeight});
    b.bindRest();
    b.applyTabOrder();
}

void LayoutLogWindow(FormWindow& window, frmLog& f)
{
    FormBinder b(window);
    b.bindRest();
    b.applyTabOrder();
    // qobject_cast gives null when the widget is missing or not a QPlainTextEdit, and wrapping is
    // then left as it is.
    if (auto* text = qobject_cast<QPlainTextEdit*>(window.widgetFor(f.txbText)))
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QWidget* parent = &window;
    // A cancelled dialog returns an empty QString, which is converted and passed back as is.
    f.chooseSaveFile = [parent](const std::string& suggestedName) {
        const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save log as"),
                                                          toQString(suggestedName),
                                                          QStringLiteral("Text files (*.txt);;All files (*)"));
        return fromQString(path);
    };
}

} // namespace lunavex::gui
