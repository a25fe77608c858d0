/*
 * Binds each model control to a Qt widget and keeps the two in step both ways. An adapter creates
 * its widget, stores itself on it, subscribes to the model's changed and destroyed events, and
 * installs itself as the widget's event filter. Model to widget: sync() blocks the widget's
 * signals, then runs syncCommon for geometry, availability, font, tip, colours and visibility,
 * writing only what differs from its cached copies, then the kind's syncKind. Widget to model:
 * keys, focus, mouse releases, clicks, list choices and text edits call the model's user methods,
 * usually followed by sync() so the widget shows what the model decided. Once the model is
 * destroyed, model_ is null and each handler returns early.
 */
#include "gui/Adapters.h"

#include "gui/FormWindow.h"
#include "gui/QtConvert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace lunavex::gui {

namespace {
// Name of the widget property that holds a pointer to the widget's adapter; the constructor sets
// it and of() reads it.
const char* const kAdapterProperty = "lunavexAdapter";

// Buttons other than left, right and middle map to 0.
int mouseButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return ui::key::kLeftButton;
    case Qt::RightButton: return ui::key::kRightButton;
    case Qt::MiddleButton: return ui::key::kMiddleButton;
    default: return 0;
    }
}

// Builds the model's modifier mask bit by bit, so Shift with Ctrl gives kShiftMask | kCtrlMask.
int mouseShiftOf(const QMouseEvent& e)
{
    int mask = 0;
    if (e.modifiers() & Qt::ShiftModifier) mask |= ui::key::kShiftMask;
    if (e.modifiers() & Qt::ControlModifier) mask |= ui::key::kCtrlMask;
    if (e.modifiers() & Qt::AltModifier) mask |= ui::key::kAltMask;
    return mask;
}

// Caption text as shown: CR LF and lone CR become line breaks.
QString displayText(const std::string& text)
{
    // UTF-8 model text to QString before the line-end replacements.
    QString s = toQString(text);
    // CR LF must be replaced before lone CR, or "a\r\nb" would become "a\n\nb" instead of "a\nb".
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

// Text of a button caption: a single '&' would become a shortcut mark.
QString buttonText(const std::string& text)
{
    QString s = displayText(text);
    // Doubling shows the character as typed: "R&D" becomes "R&&D", which Qt displays as "R&D".
    s.replace(QStringLiteral("&"), QStringLiteral("&&"));
    return s;
}

// A picture is clicked when the left mouse button is released on it.
void clickOnLeftRelease(ui::Control* model, QEvent* e)
{
    // Pictures have no clicked signal, so a left-button release on the widget counts as the click.
    if (model && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        model->userClick();
    }
}

// Shows the model's caption on a push, check or option button, with the
// mnemonic the layout chose (kMnemonicProperty) underlined.
void syncButtonText(QAbstractButton* b, const std::string& caption)
{
    QString text = buttonText(caption);
    // The letter is set by the layout code, not the model; an empty property leaves the caption
    // without a mark.
    const QString letter = b->property(kMnemonicProperty).toString();
    if (!letter.isEmpty()) {
        // Only the first case-sensitive match is looked at; if that match follows an '&', no mark
        // is added at all.
        const qsizetype at = text.indexOf(letter, 0, Qt::CaseSensitive);
        if (at >= 0 && (at == 0 || text[at - 1] != QChar('&'))) text.insert(at, QChar('&'));
    }
    // Compared first so an unchanged caption is not set again.
    if (b->text() != text) b->setText(text);
}
} // namespace

// ---------------------------------------------------------------- base

ControlAdapter::ControlAdapter(ui::Control& model, QWidget* widget, FormWindow& window)
    : QObject(widget), window_(window), model_(&model), widget_(widget)
{
    // Stored as void* so of() can get from any widget back to its adapter without knowing the
    // adapter's type.
    widget_->setProperty(kAdapterProperty, QVariant::fromValue<void*>(this));
    // Every model change re-syncs the whole widget, with each property skipped when it equals the
    // cached copy.
    changedId_ = model.changed.subscribe([this] { sync(); });
    destroyedId_ = model.destroyed.subscribe([this] {
        // Nulling model_ first makes sync(), the event filter and the signal handlers return early
        // from then on.
        model_ = nullptr;
        modelGone();
        // The widget stays on screen but disabled, because it no longer has a model behind it.
        widget_->setEnabled(false);
    });
    // The window is told of the widget here and forgets it in the destructor, but only while the
    // model still exists.
    window_.registerWidget(model, widget_);
    // The adapter filters the widget's own events; the text box also adds its viewport through
    // watch().
    watch(widget_);
}

ControlAdapter::~ControlAdapter()
{
    // With the model gone the subscriptions went with it, so unsubscribing and forgetting are
    // skipped.
    if (model_) {
        model_->changed.unsubscribe(changedId_);
        model_->destroyed.unsubscribe(destroyedId_);
        window_.forgetWidget(*model_);
    }
}

ControlAdapter* ControlAdapter::of(const QWidget* w)
{
    if (!w) return nullptr;
    // A widget that has no adapter gives an empty QVariant, whose value<void*>() is null.
    return static_cast<ControlAdapter*>(w->property(kAdapterProperty).value<void*>());
}

void ControlAdapter::watch(QObject* o)
{
    o->installEventFilter(this);
}

void ControlAdapter::sync()
{
    if (!model_) return;
    // Blocks the widget's signals while the model's state is written in, so a programmatic change
    // is not read back as a user action; setPlainText's textChanged, for one, would otherwise call
    // userEdited.
    const QSignalBlocker block(widget_);
    syncCommon();
    syncKind();
}

void ControlAdapter::syncCommon()
{
    const ui::Control& m = *model_;
    // The caches begin at default values, so the first sync writes every property whether or not
    // it matches them.
    const bool first = firstSync_;
    firstSync_ = false;

    // A widget in a Qt layout is placed by the layout, not by the model.
    if ((first || m.geometry() != geometry_) && !widget_->property(kLaidOutProperty).toBool()) {
        geometry_ = m.geometry();
        const int x = window_.toPixels(geometry_.left), y = window_.toPixels(geometry_.top);
        // A size of zero or less in both directions means natural size: the widget sizes itself
        // and is only moved.
        if (geometry_.width <= 0 && geometry_.height <= 0) {
            widget_->adjustSize();
            widget_->move(x, y);
        } else {
            // Model units go through the window's toPixels, the inverse of the fromPixels used for
            // mouse positions.
            widget_->setGeometry(x, y, window_.toPixels(geometry_.width), window_.toPixels(geometry_.height));
        }
    }
    // Availability as the user sees it: a disabled frame disables its contents.
    const bool enabled = m.effectiveEnabled();
    if (first || enabled != enabled_) {
        enabled_ = enabled;
        widget_->setEnabled(enabled);
    }
    if (first || m.font() != font_) {
        font_ = m.font();
        widget_->setFont(toQFont(font_));
    }
    if (first || m.toolTip() != toolTip_) {
        toolTip_ = m.toolTip();
        widget_->setToolTip(toQString(toolTip_));
    }
    if (first || m.foreColour() != fore_ || m.backColour() != back_) {
        fore_ = m.foreColour();
        back_ = m.backColour();
        QPalette p = widget_->palette();
        // Any background other than kButtonFace counts as the control's own colour.
        const bool ownBack = back_ != ui::kButtonFace;
        if (captionLike()) {
            // Black is taken as "no colour of its own", so captions use the window's default
            // caption colour.
            const QColor text = fore_ == ui::kBlack ? window_.defaultCaptionColour() : toQColor(fore_);
            QColor dim = text;
            const QColor bg = ownBack ? toQColor(back_) : window_.palette().color(QPalette::Window);
            // Disabled text is the midpoint of text and background: black on (240,240,240) gives
            // (120,120,120), by integer division.
            dim.setRgb((text.red() + bg.red()) / 2, (text.green() + bg.green()) / 2, (text.blue() + bg.blue()) / 2);
            // Not QPalette::Text: the tick of a box and the dot of an option
            // are drawn in it on their white indicator.
            for (auto role : {QPalette::WindowText, QPalette::ButtonText}) {
                p.setColor(QPalette::Active, role, text);
                p.setColor(QPalette::Inactive, role, text);
                p.setColor(QPalette::Disabled, role, dim);
            }
            // Fill is on only with an own background; otherwise the widget shows its parent's
            // background through.
            widget_->setAutoFillBackground(ownBack);
            if (ownBack) p.setColor(QPalette::Window, toQColor(back_));
        } else {
            // Buttons, boxes and lists keep the standard text colours even
            // inside a frame whose caption colours they would inherit.
            const QPalette standard = QApplication::palette(widget_);
            // All three groups and roles are reset to the application's defaults before fore_ is
            // applied.
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    p.setColor(group, role, standard.color(group, role));
            // Only Active and Inactive get the model colour; Disabled keeps the standard colour.
            if (fore_ != ui::kBlack) {
                p.setColor(QPalette::Active, QPalette::Text, toQColor(fore_));
                p.setColor(QPalette::Inactive, QPalette::Text, toQColor(fore_));
                p.setColor(QPalette::Active, QPalette::ButtonText, toQColor(fore_));
                p.setColor(QPalette::Inactive, QPalette::ButtonText, toQColor(fore_));
            }
            // Base, Button and Window all take the colour, covering text fields, button faces and
            // other surfaces.
            if (ownBack) {
                p.setColor(QPalette::Base, toQColor(back_));
                p.setColor(QPalette::Button, toQColor(back_));
                p.setColor(QPalette::Window, toQColor(back_));
            }
        }
        widget_->setPalette(p);
    }
    // Visible last, so a widget appears with its final look. A hidden frame
    // hides its contents through the widget tree.
    if (first || m.visible() != visible_) {
        visible_ = m.visible();
        widget_->setVisible(visible_);
    }
}

bool ControlAdapter::eventFilter(QObject* watched, QEvent* e)
{
    // Returns false in every case, so the widget always handles the event itself as well.
    if (!model_) return false;
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        // Auto-repeat releases are dropped and auto-repeat presses kept: holding a key sends
        // repeated presses and one release to the model.
        if (k->isAutoRepeat() && e->type() == QEvent::KeyRelease) break;
        const int code = toKeyCode(*k);
        // A code of 0 has no model key and is not passed on.
        if (code != 0) model_->userKey(code, e->type() == QEvent::KeyRelease, toShiftMask(*k));
        break;
    }
    case QEvent::FocusIn:
        model_->userFocus();
        break;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        // Only releases reach the model, with the position in model units and true for the
        // release.
        model_->userMouse(mouseButtonOf(m->button()), true, mouseShiftOf(*m), window_.fromPixels(p.x()),
                          window_.fromPixels(p.y()));
        break;
    }
    default:
        break;
    }
    (void)watched;
    return false;
}

// ---------------------------------------------------------------- label

LabelAdapter::LabelAdapter(ui::Label& model, FormWindow& window, QWidget* parent)
    : ControlAdapter(model, new QLabel(parent), window)
{
    // Plain text, so a caption that looks like rich-text markup is shown as written.
    label()->setTextFormat(Qt::PlainText);
    sync();
}

QLabel* LabelAdapter::label() const
{
    return static_cast<QLabel*>(widget_);
}

void LabelAdapter::syncKind()
{
    const auto& m = static_cast<const ui::Label&>(*model_);
    const QString text = displayText(m.caption());
    if (label()->text() != text) label()->setText(text);
    Qt::Alignment a = Qt::AlignVCenter;
    switch (m.alignment()) {
    case ui::Alignment::Left: a |= Qt::AlignLeft; break;
    case ui::Alignment::Right: a |= Qt::AlignRight; break;
    case ui::Alignment::Center: a |= Qt::AlignHCenter; break;
    }
    // Wrapped or multi-line text is top-aligned; the vertical bits are cleared first so only
    // AlignTop remains.
    if (m.wordWrap() || text.contains('\n')) a = (a & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    label()->setAlignment(a);
    label()->setWordWrap(m.wordWrap());
    // Only turns fill off; a non-transparent label keeps whatever syncCommon set.
    if (m.transparent()) label()->setAutoFillBackground(false);
    label()->setCursor(m.onClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool LabelAdapter::eventFilter(QObject* watched, QEvent* e)
{
    // The base filter runs first, so the model hears the mouse release before the click.
    const bool handled = ControlAdapter::eventFilter(watched, e);
    if (model_ && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        // A release outside the label's rectangle, after a drag off it, is not a click.
        if (m->button() == Qt::LeftButton && widget_->rect().contains(m->position().toPoint())) {
            model_->userClick();
            sync();
        }
    }
    return handled;
}

// ---------------------------------------------------------------- buttons

void ControlAdapter::forwardClicks(QAbstractButton* b)
{
    // Qt's clicked fires after the widget has changed its own check state; the sync that follows
    // puts back the state the model kept.
    connect(b, &QAbstractButton::clicked, this, [this] {
        if (!model_) return;
        model_->userClick();
        sync();   // the model decides the result (e.g. the tick)
    });
}

CommandButtonAdapter::CommandButtonAdapter(ui::CommandButton& model, FormWindow& window, QWidget* parent)
    : ControlAdapter(model, new QPushButton(parent), window)
{
    // Keeps the push button from becoming the dialog default, so Enter does not press it.
    button()->setAutoDefault(false);
    forwardClicks(button());
    sync();
}

QPushButton* CommandButtonAdapter::button() const
{
    return static_cast<QPushButton*>(widget_);
}

void CommandButtonAdapter::syncKind()
{
    const auto& m = static_cast<const ui::CommandButton&>(*model_);
    syncButtonText(button(), m.caption());
}

CheckBoxAdapter::CheckBoxAdapter(ui::CheckBox& model, FormWindow& window, QWidget* parent)
    : ControlAdapter(model, new QCheckBox(parent), window)
{
    checkBox()->setTristate(false);
    forwardClicks(checkBox());
    sync();
}

QCheckBox* CheckBoxAdapter::checkBox() const
{
    return static_cast<QCheckBox*>(widget_);
}

void CheckBoxAdapter::syncKind()
{
    const auto& m = static_cast<const ui::CheckBox&>(*model_);
    syncButtonText(checkBox(), m.caption());
    // Model value 1 is checked and 2 is partly checked; any other value is unchecked.
    const Qt::CheckState state = m.value() == 1 ? Qt::Checked : m.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
    // Tristate is turned on only when a partial state must be shown and is not turned off again
    // here.
    if (state == Qt::PartiallyChecked) checkBox()->setTristate(true);
    checkBox()->setCheckState(state);
}

OptionButtonAdapter::OptionButtonAdapter(ui::OptionButton& model, FormWindow& window, QWidget* parent)
    : ControlAdapter(model, new QRadioButton(parent), window)
{
    // The model keeps the groups; Qt must not uncheck buttons on its own.
    radio()->setAutoExclusive(false);
    forwardClicks(radio());
    sync();
}

QRadioButton* OptionButtonAdapter::radio() const
{
    return static_cast<QRadioButton*>(widget_);
}

void OptionButtonAdapter::syncKind()
{
    const auto& m = static_cast<const ui::OptionButton&>(*model_);
    syncButtonText(radio(), m.caption());
    // A plain set, with no comparison first; sync's signal blocker keeps toggled from reaching
    // anything.
    radio()->setChecked(m.value());
}

// ---------------------------------------------------------------- combo

ComboBoxAdapter::ComboBoxAdapter(ui::ComboBox& model, FormWindow& window, QWidget* parent)
    : ControlAdapter(model, new QComboBox(parent), window)
{
    combo()->setEditable(false);
    combo()->setMaxVisibleItems(20);
    // activated comes only from the user's choice, not from setCurrentIndex in syncKind.
    connect(combo(), &QComboBox::activated, this, [this](int index) {
        if (!model_) return;
        static_cast<ui::ComboBox*>(model_)->userSelect(index);
        sync();
    });
    sync();
}

QComboBox* ComboBoxAdapter::combo() const
{
    return static_cast<QComboBox*>(widget_);
}

void ComboBoxAdapter::syncKind()
{
    const auto& m = static_cast<const ui::ComboBox&>(*model_);
    // The list is rebuilt only when the model's items revision changes; clear() followed by
    // addItems replaces every entry.
    if (m.itemsRevision() != itemsRevision_) {
        itemsRevision_ = m.itemsRevision();
        combo()->clear();
        QStringList texts;
        texts.reserve(m.listCount());
        for (const auto& item : m.items()) texts << displayText(item.text);
        combo()->addItems(texts);
    }
    // A model index Qt does not have, such as -1, leaves the combo with no current entry.
    if (combo()->currentIndex() != m.listIndex()) combo()->setCurrentIndex(m.listIndex());
}

// ---------------------------------------------------------------- text box

namespace {
// Model text (CR LF line ends possible) -> text shown in a multi-line box.
QString multiLineDisplay(const std::string& text)
{
    return displayText(text);
}

// Character index in the model text -> UTF-16 index in its multi-line display.
int displayIndexOf(const std::string& modelText, int modelChar)
{
    const QString m = toQString(modelText);
    // The model character index becomes a UTF-16 index in the undisplayed text, the bound for the
    // count below.
    const int end = utf16IndexOfChar(m, modelChar);
    int shown = 0;
    for (int i = 0; i < end; ++i) {
        // Lone CRs still count, since displayText shows each of them as one break.
        if (m.at(i) == QChar('\r') && i + 1 < m.size() && m.at(i + 1) == QChar('\n')) continue;   // CR of CR LF
        ++shown;
    }
    // In "a\r\nb", model character 3 ('b') gives 2: 'a' counts, the CR is skipped, the LF counts.
    return shown;
}

// UTF-16 index in the multi-line display -> character index in the model text.
int modelCharOf(const std::string& modelText, int shownIndex)
{
    const QString m = toQString(modelText);
    int shown = 0;
    int i = 0;
    // The inverse walk: in "a\r\nb", shown index 2 passes 'a', skips the CR, passes the LF and
    // stops at i = 3, model character 3.
    while (i < m.size() && shown < shownIndex) {
        if (m.at(i) == QChar('\r') && i + 1 < m.size() && m.at(i + 1) == QChar('\n')) {
            ++i;   // the CR adds nothing shown
            continue;
        }
        ++shown;
        ++i;
    }
    // Never stop between the CR and LF of a line end shown as one break.
    return charIndexOfUtf16(m, i);
}
} // namespace

// A multi-line model gets a QPlainTextEdit, any other a QLineEdit; exactly one of plain_ and line_
// is set.
TextBoxAdapter::TextBoxAdapter(ui::TextBox& model, FormWindow& window, QWidget* parent)
    : ControlAdapter(model,
                     model.multiLine() ? static_cast<QWidget*>(new QPlainTextEdit(parent))
                                       : static_cast<QWidget*>(new QLineEdit(parent)),
                     window)
{
    if (model.multiLine()) {
        plain_ = static_cast<QPlainTextEdit*>(widget_);
        // No soft wrapping, so each display line is one model line.
        plain_->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Mouse events of a scroll area go to its viewport, which has to be filtered too.
        watch(plain_->viewport());
        // textChanged also fires for programmatic changes; those arrive during sync, whose signal
        // blocker stops them.
        connect(plain_, &QPlainTextEdit::textChanged, this, [this] { userEdited(); });
        connect(plain_, &QPlainTextEdit::cursorPositionChanged, this, [this] { userMoved(); });
        connect(plain_, &QPlainTextEdit::selectionChanged, this, [this] { userMoved(); });
    } else {
        line_ = static_cast<QLineEdit*>(widget_);
        // textEdited fires only for the user's edits, not for setText.
        connect(line_, &QLineEdit::textEdited, this, [this] { userEdited(); });
        connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { userMoved(); });
        connect(line_, &QLineEdit::selectionChanged, this, [this] { userMoved(); });
    }
    sync();
}

ui::TextBox& TextBoxAdapter::box() const
{
    return static_cast<ui::TextBox&>(*model_);
}

void TextBoxAdapter::syncKind()
{
    const ui::TextBox& m = box();
    if (line_) {
        const QString text = toQString(m.text());
        if (line_->text() != text) line_->setText(text);
        line_->setReadOnly(m.locked());
        // A limit of zero or less becomes Qt's default maximum of 32767.
        line_->setMaxLength(m.maxLength() > 0 ? m.maxLength() : 32767);
        // The model keeps selections in characters and QLineEdit in UTF-16 units, so both ends are
        // converted.
        const int start = utf16IndexOfChar(text, m.selStart());
        const int end = utf16IndexOfChar(text, m.selStart() + m.selLength());
        if (end > start) {
            if (line_->selectionStart() != start || line_->selectionEnd() != end) line_->setSelection(start, end - start);
        } else if (line_->hasSelectedText() || line_->cursorPosition() != start) {
            line_->setCursorPosition(start);
        }
    } else {
        if (m.textRevision() != shownRevision_) {
            // Appending is taken only when the revision moved by exactly one since the text last
            // shown and the model gives where the new end starts; ~0u rules it out after a user
            // edit.
            if (shownRevision_ != ~0u && m.textRevision() == shownRevision_ + 1 &&
                m.appendedFrom() != std::string::npos) {
                // Only the new end: the display of the text before it, and
                // so a selection placed in it, stay as they were.
                QTextCursor tail(plain_->document());
                tail.movePosition(QTextCursor::End);
                // appendedFrom indexes the model's std::string, so the tail starts at that
                // position.
                tail.insertText(multiLineDisplay(m.text().substr(m.appendedFrom())));
            } else {
                const QString text = multiLineDisplay(m.text());
                if (plain_->toPlainText() != text) plain_->setPlainText(text);
                // A full replace moves the display positions, so the cached selection positions no
                // longer apply.
                selectionKnown_ = false;
            }
            shownRevision_ = m.textRevision();
        }
        plain_->setReadOnly(m.locked());
        plain_->setVerticalScrollBarPolicy(m.verticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        // A caret at the model's text end is put at the document's end; characterCount includes
        // the final paragraph separator, hence the -1.
        const bool atEnd = m.selLength() == 0 && m.selStart() == m.textLength();
        const int docEnd = plain_->document()->characterCount() - 1;
        // When the model selection is the one last shown or reported by userMoved, the display
        // positions recorded then are used again without converting.
        const bool known = selectionKnown_ && shownSelStart_ == m.selStart() && shownSelLength_ == m.selLength();
        const int start = atEnd ? docEnd : known ? shownStart_ : displayIndexOf(m.text(), m.selStart());
        const int end = atEnd ? docEnd
                        : known ? shownEnd_
                                : displayIndexOf(m.text(), m.selStart() + m.selLength());
        selectionKnown_ = true;
        shownSelStart_ = m.selStart();
        shownSelLength_ = m.selLength();
        shownStart_ = start;
        shownEnd_ = end;
        QTextCursor c = plain_->textCursor();
        // Repositions only when the selection differs or its caret is not at the end; the anchor
        // is set at start and the caret at end.
        if (c.selectionStart() != start || c.selectionEnd() != end || c.position() != end) {
            c.setPosition(start);
            c.setPosition(end, QTextCursor::KeepAnchor);
            plain_->setTextCursor(c);
            // Only a caret at the end scrolls into view, as when text is added at the bottom.
            if (atEnd) plain_->ensureCursorVisible();
        }
    }
}

void TextBoxAdapter::userEdited()
{
    if (!model_) return;
    ui::TextBox& m = box();
    // Text and caret go to the model together, so the model's notification
    // cannot move the widget's caret back in between.
    if (line_) {
        const QString text = line_->text();
        int a = 0, b = 0;
        // With a selection, both UTF-16 ends are converted to characters; with none, the caret
        // gives both.
        if (line_->hasSelectedText()) {
            a = charIndexOfUtf16(text, line_->selectionStart());
            b = charIndexOfUtf16(text, line_->selectionEnd());
        } else {
            a = b = charIndexOfUtf16(text, line_->cursorPosition());
        }
        m.userSetText(fromQString(text), a, b - a);
    } else {
        std::string text = fromQString(plain_->toPlainText());
        // QPlainTextEdit returns LF only; when the model text used CR LF, a CR is put back before
        // each LF, so "a\nb" becomes "a\r\nb".
        if (m.text().find("\r\n") != std::string::npos) {
            std::string crlf;
            // Reserves about one extra byte per 16 for the added CRs; a longer result still grows
            // the string.
            crlf.reserve(text.size() + text.size() / 16);
            for (char ch : text) {
                if (ch == '\n') crlf += '\r';
                crlf += ch;
            }
            text = std::move(crlf);
        }
        const QTextCursor c = plain_->textCursor();
        // Selection ends are mapped through the rebuilt text, so they count the added CRs.
        const int a = modelCharOf(text, c.selectionStart());
        const int b = modelCharOf(text, c.selectionEnd());
        shownRevision_ = ~0u;   // the widget holds the user's text: compare it again
        selectionKnown_ = false;
        m.userSetText(std::move(text), a, b - a);
    }
    // The model's result goes back to the widget; with shownRevision_ at ~0u this takes the
    // full-compare path.
    sync();
}

void TextBoxAdapter::userMoved()
{
    if (!model_) return;
    ui::TextBox& m = box();
    if (line_) {
        const QString text = line_->text();
        if (line_->hasSelectedText()) {
            const int a = charIndexOfUtf16(text, line_->selectionStart());
            const int b = charIndexOfUtf16(text, line_->selectionEnd());
            m.userSetSelection(a, b - a);
        } else {
            m.userSetSelection(charIndexOfUtf16(text, line_->cursorPosition()), 0);
        }
    } else {
        const QTextCursor c = plain_->textCursor();
        // The model's text, with its CR LF pairs, is the one the display positions are mapped
        // into.
        const int a = modelCharOf(m.text(), c.selectionStart());
        const int b = modelCharOf(m.text(), c.selectionEnd());
        // Recorded so the next sync reuses these exact display positions instead of converting
        // back.
        selectionKnown_ = true;
        shownSelStart_ = a;
        shownSelLength_ = b - a;
        shownStart_ = c.selectionStart();
        shownEnd_ = c.selectionEnd();
        m.userSetSelection(a, b - a);
    }
}

bool TextBoxAdapter::eventFilter(QObject* watched, QEvent* e)
{
    if (model_ && e->type() == QEvent::MouseButtonRelease) {
        // The widget finishes its selection on this event first; the model
        // hears of the release after that.
        auto* me = static_cast<QMouseEvent*>(e);
        const int button = mouseButtonOf(me->button());
        const int shift = mouseShiftOf(*me);
        const QPoint p = me->position().toPoint();
        // Posted with a zero delay, it runs after the widget's own release handling, reports the
        // final selection and then the release.
        QTimer::singleShot(0, this, [this, button, shift, p] {
            if (!model_) return;
            userMoved();
            model_->userMouse(button, true, shift, window_.fromPixels(p.x()), window_.fromPixels(p.y()));
        });
        // The base filter is skipped for this release; the posted call sends it to the model
        // instead.
        return false;
    }
    return ControlAdapter::eventFilter(watched, e);
}

// ---------------------------------------------------------------- frame

FrameAdapter::FrameAdapter(ui::Frame& model, FormWindow& window, QWidget* parent)
    : ControlAdapter(model, new QGroupBox(parent), window)
{
    sync();
}

QGroupBox* FrameAdapter::groupBox() const
{
    return static_cast<QGroupBox*>(widget_);
}

void FrameAdapter::syncKind()
{
    const auto& m = static_cast<const ui::Frame&>(*model_);
    const QString text = displayText(m.caption());
    if (groupBox()->title() != text) groupBox()->setTitle(text);
}

// ---------------------------------------------------------------- pictures

QImage toQImage(const ui::Picture& p)
{
    // ARGB32 so transparent model pixels can keep alpha 0.
    QImage img(p.width, p.height, QImage::Format_ARGB32);
    for (int y = 0; y < p.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < p.width; ++x) {
            const ui::Colour c = p.at(x, y);
            // kTransparent becomes fully transparent black; every other colour is opaque.
            row[x] = c == ui::kTransparent ? qRgba(0, 0, 0, 0) : qRgb(ui::redOf(c), ui::greenOf(c), ui::blueOf(c));
        }
    }
    return img;
}

PictureWidget::PictureWidget(ui::PictureBox& model, QWidget* parent) : QWidget(parent), model_(&model) {}

const QImage& PictureWidget::canvasImage()
{
    // The image is rebuilt only when the canvas revision changes; RGB32 has no transparency.
    if (model_ && model_->canvasRevision() != revision_) {
        revision_ = model_->canvasRevision();
        const int w = model_->pixelWidth(), h = model_->pixelHeight();
        image_ = QImage(w, h, QImage::Format_RGB32);
        const auto& px = model_->pixels();
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // The size_t casts come before the multiply, so y * w is not computed in int.
                const ui::Colour c = px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
                row[x] = qRgb(ui::redOf(c), ui::greenOf(c), ui::blueOf(c));
            }
        }
    }
    return image_;
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    if (!model_) return;
    QPainter painter(this);
    // The back colour is filled first, behind either image.
    painter.fillRect(rect(), toQColor(model_->backColour()));
    if (drawing_) {
        const qreal ratio = devicePixelRatioF();
        const int side = std::min(width(), height());
        // A drawing callback gets a square side in device pixels: a 200 by 150 widget at ratio 2
        // asks for 300.
        QImage drawn = drawing_(static_cast<int>(std::lround(side * ratio)));
        if (!drawn.isNull() && side > 0) {
            // The ratio is set from the size the callback actually returned, so 300 pixels over a
            // side of 150 draws at 150 logical pixels.
            drawn.setDevicePixelRatio(static_cast<qreal>(drawn.width()) / side);
            painter.drawImage(QPoint(0, 0), drawn);
            return;
        }
    }
    // Without a callback, or when it returns a null image, the model's canvas pixels are drawn.
    painter.drawImage(QPoint(0, 0), canvasImage());
}

PictureBoxAdapter::PictureBoxAdapter(ui::PictureBox& model, FormWindow& window, QWidget* parent)
    : ControlAdapter(model, new PictureWidget(model, parent), window)
{
    sync();
}

PictureWidget* PictureBoxAdapter::pictureWidget() const
{
    return static_cast<PictureWidget*>(widget_);
}

void PictureBoxAdapter::syncKind()
{
    // Only schedules a repaint; paintEvent reads the model.
    widget_->update();
}

void PictureBoxAdapter::modelGone()
{
    // Passes the loss on, since the widget holds its own model pointer besides the adapter's.
    pictureWidget()->modelGone();
}

bool PictureBoxAdapter::eventFilter(QObject* watched, QEvent* e)
{
    const bool handled = ControlAdapter::eventFilter(watched, e);
    clickOnLeftRelease(model_, e);
    return handled;
}

ImageWidget::ImageWidget(ui::Image& model, QWidget* parent) : QWidget(parent), model_(&model) {}

void ImageWidget::paintEvent(QPaintEvent*)
{
    if (!model_ || !model_->picture()) return;
    // Converts only when the model's picture pointer differs from the one last drawn.
    if (shown_ != model_->picture().get()) {
        shown_ = model_->picture().get();
        image_ = toQImage(*model_->picture());
    }
    QPainter painter(this);
    // Stretched pictures fill the widget; others are drawn at natural size from the top-left
    // corner.
    if (model_->stretch()) painter.drawImage(rect(), image_);
    else painter.drawImage(QPoint(0, 0), image_);
}

ImageAdapter::ImageAdapter(ui::Image& model, FormWindow& window, QWidget* parent)
    : ControlAdapter(model, new ImageWidget(model, parent), window)
{
    sync();
}

void ImageAdapter::syncKind()
{
    widget_->update();
}

void ImageAdapter::modelGone()
{
    // The widget holds its own model pointer, so it has to hear of the loss too.
    static_cast<ImageWidget*>(widget_)->modelGone();
}

bool ImageAdapter::eventFilter(QObject* watched, QEvent* e)
{
    const bool handled = ControlAdapter::eventFilter(watched, e);
    // Images count a left-button release as a click, as pictures do.
    clickOnLeftRelease(model_, e);
    return handled;
}

} // namespace lunavex::gui
