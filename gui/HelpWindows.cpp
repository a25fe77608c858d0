/*
 * Lays out the help and credits windows with Qt layouts. Each model form's text box is set in a
 * fixed-width, non-wrapping font above a right-aligned row of buttons. The constructor runs one
 * shared routine per window, and that routine ends by writing a size fitted to the text's longest
 * line back into the model form, in twips.
 */
#include "gui/HelpWindows.h"

#include "gui/FormBinder.h"
#include "gui/LayoutSync.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace lunavex::gui {

namespace {

// A text box over a row of buttons at the right; Escape closes the window.
void LayOutTextWindow(FormWindow& window, ui::Form& form, ui::TextBox& text,
                      std::initializer_list<std::pair<ui::CommandButton*, QChar>> buttons,
                      ui::CommandButton& close, QSize size)
{
    FormBinder b(window);
    b.bindRest();
    auto* box = static_cast<QPlainTextEdit*>(LaidOut(b, text));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(10);
    box->setFont(fixed);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setMinimumSize(300, 200);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const auto& [button, letter] : buttons) {
        // LaidOut binds the button if needed and returns its widget. The second call for the same
        // button finds the widget already marked and attaches no second geometry follower.
        row->addWidget(LaidOut(b, *button));
        LaidOut(b, *button)->setMinimumWidth(100);
        SetMnemonic(window, *button, letter);
    }
    auto* top = new QVBoxLayout(&window);
    top->setContentsMargins(10, 10, 10, 10);
    top->addWidget(box, 1);
    top->addLayout(row);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    // Escape clicks the close button through the model, as a mouse click would.
    QObject::connect(escape, &QShortcut::activated, &window, [&close] { close.userClick(); });

    // Wide enough for the longest line of the text (no sideways scrolling),
    // as the screen allows.
    int longest = 0;
    const QFontMetrics metrics(fixed);
    for (const QString& line : box->toPlainText().split(QChar('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const QMargins margins = top->contentsMargins();
    // Everything beside the text: two frame edges, two document margins, the vertical scroll bar
    // and the layout margins. With a 600-pixel longest line and 45 pixels around, the width is
    // max(680, 649) = 680.
    const int around = 2 * box->frameWidth() + 2 * static_cast<int>(box->document()->documentMargin()) +
                       box->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    constexpr int kCursorRoom = 4;   // the text cursor after the longest line
    size.setWidth(std::max(size.width(), longest + around + kCursorRoom));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    // Applied after the screen bound, so the window's minimum size wins on a small screen.
    size = size.expandedTo(window.minimumSizeHint());
    const int twips = form.app().twipsPerPixel();
    // Written into the model form in twips (pixels times twips per pixel), keeping its left and
    // top.
    form.move(form.left(), form.top(), size.width() * twips, size.height() * twips);
}

} // namespace

HelpWindows::HelpWindows(ui::Application& app) : form(app)
{
    LayOutTextWindow(helpWindow, form, form.txbText, {{&form.cmdCredits, 'r'}, {&form.cmdClose, 'C'}}, form.cmdClose,
                     QSize(680, 640));
    frmCredits& credits = form.CreditsWindow();
    LayOutTextWindow(creditsWindow, credits, credits.txbText, {{&credits.cmdClose, 'C'}}, credits.cmdClose,
                     QSize(640, 560));
}

} // namespace lunavex::gui
