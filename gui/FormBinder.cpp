/*
 * Creates and places the Qt widgets of one form's model controls. Each typed method goes through
 * widgetOf, which first places the model control, then returns the widget already registered for
 * it, or builds the matching adapter under the widget of the control's frame (or the window). bind
 * chooses the typed method by the control's kind. bindRest binds what is left, frames before the
 * rest, so that parentFor finds each frame's widget. applyTabOrder runs once binding is done and
 * chains the bound focusable widgets by the model's tab index.
 */
#include "gui/FormBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace lunavex::gui {

void FormBinder::place(ui::Control& c, const QRect& r)
{
    // An empty rectangle means no placement: the model keeps its own position and size.
    if (r.isNull()) return;
    // Scale-unit rectangles, or any rectangle once the form is gone, go to the model unchanged.
    if (units_ == Units::Scale || !window_.form()) {
        c.setGeometry({r.x(), r.y(), r.width(), r.height()});
        return;
    }
    const ui::Form& f = *window_.form();
    // Pixel rectangles are scaled to the form's units. With 15 twips per pixel, {10, 20, 100, 30}
    // becomes {150, 300, 1500, 450}; a pixel-scaled form uses factor 1.
    const int k = f.scaleMode() == ui::ScaleMode::Pixels ? 1 : f.app().twipsPerPixel();
    c.setGeometry({r.x() * k, r.y() * k, r.width() * k, r.height() * k});
}

QLabel* FormBinder::label(ui::Label& c, QRect r)
{
    return static_cast<QLabel*>(widgetOf<LabelAdapter>(c, r));
}

void FormBinder::labels(ui::LabelArray& line, QRect heading, QRect value)
{
    label(line[0], heading);
    // The value rectangle is used only when the line has a second element.
    if (line.count() > 1) label(line[1], value);
}

QPushButton* FormBinder::button(ui::CommandButton& c, QRect r)
{
    return static_cast<QPushButton*>(widgetOf<CommandButtonAdapter>(c, r));
}

QCheckBox* FormBinder::check(ui::CheckBox& c, QRect r)
{
    return static_cast<QCheckBox*>(widgetOf<CheckBoxAdapter>(c, r));
}

QRadioButton* FormBinder::option(ui::OptionButton& c, QRect r)
{
    return static_cast<QRadioButton*>(widgetOf<OptionButtonAdapter>(c, r));
}

QComboBox* FormBinder::combo(ui::ComboBox& c, QRect r)
{
    return static_cast<QComboBox*>(widgetOf<ComboBoxAdapter>(c, r));
}

QWidget* FormBinder::text(ui::TextBox& c, QRect r)
{
    return widgetOf<TextBoxAdapter>(c, r);
}

QGroupBox* FormBinder::frame(ui::Frame& c, QRect r)
{
    return static_cast<QGroupBox*>(widgetOf<FrameAdapter>(c, r));
}

PictureWidget* FormBinder::picture(ui::PictureBox& c, QRect r)
{
    return static_cast<PictureWidget*>(widgetOf<PictureBoxAdapter>(c, r));
}

ImageWidget* FormBinder::image(ui::Image& c, QRect r)
{
    return static_cast<ImageWidget*>(widgetOf<ImageAdapter>(c, r));
}

QWidget* FormBinder::bind(ui::Control& c, QRect r)
{
    // The kind picks the typed method and its adapter. A timer, or a kind outside this switch,
    // gives nullptr and no widget.
    switch (c.kind()) {
    case ui::ControlKind::Label: return label(static_cast<ui::Label&>(c), r);
    case ui::ControlKind::TextBox: return text(static_cast<ui::TextBox&>(c), r);
    case ui::ControlKind::ComboBox: return combo(static_cast<ui::ComboBox&>(c), r);
    case ui::ControlKind::CheckBox: return check(static_cast<ui::CheckBox&>(c), r);
    case ui::ControlKind::OptionButton: return option(static_cast<ui::OptionButton&>(c), r);
    case ui::ControlKind::CommandButton: return button(static_cast<ui::CommandButton&>(c), r);
    case ui::ControlKind::Frame: return frame(static_cast<ui::Frame&>(c), r);
    case ui::ControlKind::PictureBox: return picture(static_cast<ui::PictureBox&>(c), r);
    case ui::ControlKind::Image: return image(static_cast<ui::Image&>(c), r);
    case ui::ControlKind::Timer: return nullptr;
    }
    return nullptr;
}

void FormBinder::bindRest()
{
    if (!window_.form()) return;
    // Frames first, outer ones before inner ones (construction order keeps
    // a frame before what it holds).
    const auto controls = window_.form()->controls();
    // Controls that already have a widget are skipped, so calling bindRest after the explicit
    // calls binds each control only once.
    for (ui::Control* c : controls)
        if (c->kind() == ui::ControlKind::Frame && !existing(*c)) bind(*c);
    for (ui::Control* c : controls)
        if (c->kind() != ui::ControlKind::Frame && c->kind() != ui::ControlKind::Timer && !existing(*c)) bind(*c);
}

void FormBinder::applyTabOrder()
{
    if (!window_.form()) return;
    std::vector<ui::Control*> order = window_.form()->controls();
    // The stable sort keeps controls with equal tab indexes in the form's control order.
    std::stable_sort(order.begin(), order.end(),
                     [](const ui::Control* a, const ui::Control* b) { return a->tabIndex() < b->tabIndex(); });
    QWidget* previous = nullptr;
    for (ui::Control* c : order) {
        // Controls that cannot take focus, have no tab stop or have no widget are left out of the
        // chain. Each remaining widget is linked after the previous one.
        if (!c->canTakeFocus() || !c->tabStop()) continue;
        QWidget* w = existing(*c);
        if (!w) continue;
        // StrongFocus lets both Tab and a click give the widget the focus.
        w->setFocusPolicy(Qt::StrongFocus);
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // Labels, frames and images never take the focus.
    for (ui::Control* c : order)
        if (!c->canTakeFocus())
            if (QWidget* w = existing(*c)) w->setFocusPolicy(Qt::NoFocus);
}

} // namespace lunavex::gui
