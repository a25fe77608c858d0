#pragma once
// FormBinder: writes a form's layout compactly. Each call makes the widget
// of one model control (through its adapter) inside the control's frame
// widget or the window, and, when a rectangle is given, sets the model
// control's position and size from it; the widget then follows the model.
// Rectangles are in the form's scale units (twips for most forms) unless
// setUnits(Units::Pixels) is chosen. Bind frames before their contents.
//
//     gui::FormWindow win(model);
//     gui::FormBinder b(win);
//     b.frame(model.fraTime, {120, 2400, 5400, 1500});
//     b.combo(model.cboTimeZone, {120, 300, 2000, 330});
//     b.labels(model.lblTime, {120, 700, 1600, 250}, {1800, 700, 3000, 250});
//     b.bindRest();    // every control not bound yet, at its model position
#include "gui/Adapters.h"
#include "gui/FormWindow.h"

#include <QRect>

namespace lunavex::gui {

class FormBinder {
public:
    enum class Units { Scale, Pixels };

    explicit FormBinder(FormWindow& window) : window_(window) {}
    void setUnits(Units u) { units_ = u; }
    FormWindow& window() const { return window_; }

    QLabel* label(ui::Label& c, QRect r = {});
    // Both elements of a two-element line (heading, value).
    void labels(ui::LabelArray& line, QRect heading, QRect value);
    QPushButton* button(ui::CommandButton& c, QRect r = {});
    QCheckBox* check(ui::CheckBox& c, QRect r = {});
    QRadioButton* option(ui::OptionButton& c, QRect r = {});
    QComboBox* combo(ui::ComboBox& c, QRect r = {});
    // A QLineEdit, or a QPlainTextEdit for a multi-line box.
    QWidget* text(ui::TextBox& c, QRect r = {});
    QGroupBox* frame(ui::Frame& c, QRect r = {});
    PictureWidget* picture(ui::PictureBox& c, QRect r = {});
    ImageWidget* image(ui::Image& c, QRect r = {});
    // Any control by its kind; nullptr for a timer (no widget).
    QWidget* bind(ui::Control& c, QRect r = {});
    // Binds every control of the form that has no widget yet, frames first.
    void bindRest();
    // Makes the Tab key follow the model's tab order (call after binding).
    void applyTabOrder();

private:
    void place(ui::Control& c, const QRect& r);
    QWidget* existing(ui::Control& c) const { return window_.widgetFor(c); }
    // Places c (when r is given) and returns its widget, made with an adapter
    // of type Adapter the first time.
    template <typename Adapter, typename Model>
    QWidget* widgetOf(Model& c, const QRect& r)
    {
        place(c, r);
        if (auto* w = existing(c)) return w;
        return (new Adapter(c, window_, window_.parentFor(c)))->widget();
    }
    FormWindow& window_;
    Units units_ = Units::Scale;
};

} // namespace lunavex::gui
