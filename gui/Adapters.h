#pragma once
// One adapter per control kind: it creates the Qt widget that mirrors a
// model control and keeps both in step. Model changes (the control's
// `changed` notifier) update the widget with its signals blocked; user
// actions on the widget call the model's user* methods, after which the
// widget is read back from the model (so the model always wins). Keys,
// focus and mouse-up events of every widget go to the model as well.
// The adapter is a child object of its widget and dies with it; it lets go
// of the model when the model control is destroyed first.
//
// Look: labels, check boxes, option buttons and frames are drawn on the
// window's background unless the model gives them a back colour of their
// own (anything but the default face colour); their caption colour is the
// model's fore colour, or the window's default caption colour when the
// model keeps the default black. Buttons, text boxes and lists keep the
// standard look.
#include "platform/ui/Ui.h"

#include <QObject>
#include <QImage>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QCheckBox;
class QRadioButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QGroupBox;

namespace lunavex::gui {

class FormWindow;

// Widget properties a layout sets on a bound widget:
// true: a Qt layout places the widget; the model's geometry is not applied.
inline constexpr const char* kLaidOutProperty = "lunavexLaidOut";
// A QString: the letter of a button's caption (its first occurrence, case
// sensitive) that gets the Alt+letter mnemonic.
inline constexpr const char* kMnemonicProperty = "lunavexMnemonic";

class ControlAdapter : public QObject {
public:
    ControlAdapter(ui::Control& model, QWidget* widget, FormWindow& window);
    ~ControlAdapter() override;

    ui::Control* model() const { return model_; }
    QWidget* widget() const { return widget_; }
    // Reads every property of the model again.
    void sync();

    // The adapter of a widget made by the binder, or nullptr.
    static ControlAdapter* of(const QWidget* w);

protected:
    virtual void syncKind() = 0;
    // The model control is being destroyed (model_ is already null).
    virtual void modelGone() {}
    // Whether the widget draws on the window's background by default.
    virtual bool captionLike() const { return false; }
    bool eventFilter(QObject* watched, QEvent* e) override;
    void watch(QObject* o);
    // Clicks on the button go to the model's userClick; the button is then
    // read back from the model.
    void forwardClicks(QAbstractButton* b);
    FormWindow& window_;
    ui::Control* model_;
    QWidget* widget_;

private:
    void syncCommon();
    int changedId_ = 0;
    int destroyedId_ = 0;
    bool firstSync_ = true;
    // Last values written to the widget.
    bool enabled_ = true, visible_ = true;
    ui::Colour fore_ = -2, back_ = -2;
    ui::Rect geometry_{-1, -1, -1, -1};
    ui::Font font_;
    std::string toolTip_;
};

class LabelAdapter : public ControlAdapter {
public:
    LabelAdapter(ui::Label& model, FormWindow& window, QWidget* parent);
    QLabel* label() const;

protected:
    void syncKind() override;
    bool captionLike() const override { return true; }
    bool eventFilter(QObject* watched, QEvent* e) override;
};

class CommandButtonAdapter : public ControlAdapter {
public:
    CommandButtonAdapter(ui::CommandButton& model, FormWindow& window, QWidget* parent);
    QPushButton* button() const;

protected:
    void syncKind() override;
};

class CheckBoxAdapter : public ControlAdapter {
public:
    CheckBoxAdapter(ui::CheckBox& model, FormWindow& window, QWidget* parent);
    QCheckBox* checkBox() const;

protected:
    void syncKind() override;
    bool captionLike() const override { return true; }
};

class OptionButtonAdapter : public ControlAdapter {
public:
    OptionButtonAdapter(ui::OptionButton& model, FormWindow& window, QWidget* parent);
    QRadioButton* radio() const;

protected:
    void syncKind() override;
    bool captionLike() const override { return true; }
};

class ComboBoxAdapter : public ControlAdapter {
public:
    ComboBoxAdapter(ui::ComboBox& model, FormWindow& window, QWidget* parent);
    QComboBox* combo() const;

protected:
    void syncKind() override;

private:
    unsigned itemsRevision_ = ~0u;
};

// A single-line box becomes a QLineEdit, a multi-line one a QPlainTextEdit
// (decided when the widget is made). In a multi-line box, CR LF line ends of
// the model show as plain line breaks; text the user edits gets CR LF line
// ends back when the model's text had them. Text the model appends is
// inserted at the widget's end (a growing log costs its new lines only),
// and a caret at the model's end keeps the end in view.
class TextBoxAdapter : public ControlAdapter {
public:
    TextBoxAdapter(ui::TextBox& model, FormWindow& window, QWidget* parent);
    QLineEdit* lineEdit() const { return line_; }
    QPlainTextEdit* plainEdit() const { return plain_; }

protected:
    void syncKind() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ui::TextBox& box() const;
    void userEdited();
    void userMoved();
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    // The model text revision the multi-line widget shows (~0u: unknown);
    // a model that only appended since then gets its new end inserted.
    unsigned shownRevision_ = ~0u;
    // The model selection last placed in the multi-line widget and where it
    // stands there (UTF-16 indexes of its display). Text appended at the end
    // moves neither, so placing the same selection again costs nothing
    // however long the text is (valid while selectionKnown_).
    bool selectionKnown_ = false;
    int shownSelStart_ = 0, shownSelLength_ = 0;
    int shownStart_ = 0, shownEnd_ = 0;
};

class FrameAdapter : public ControlAdapter {
public:
    FrameAdapter(ui::Frame& model, FormWindow& window, QWidget* parent);
    QGroupBox* groupBox() const;

protected:
    void syncKind() override;
    bool captionLike() const override { return true; }
};

// Paints a picture box's pixel canvas over its back colour.
class PictureWidget : public QWidget {
public:
    PictureWidget(ui::PictureBox& model, QWidget* parent);
    void modelGone() { model_ = nullptr; }
    // The canvas as an image (rebuilt when the canvas changed).
    const QImage& canvasImage();
    // A picture drawn for the widget's size instead of the canvas: called
    // with the side of the largest square the widget holds, in device
    // pixels; the image returned is painted at the top left at the screen's
    // device pixel ratio. A null image paints the canvas as before.
    using Drawing = std::function<QImage(int sideDevicePixels)>;
    void setDrawing(Drawing drawing) { drawing_ = std::move(drawing); }
    bool hasDrawing() const { return static_cast<bool>(drawing_); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ui::PictureBox* model_;
    QImage image_;
    unsigned revision_ = ~0u;
    Drawing drawing_;
};

class PictureBoxAdapter : public ControlAdapter {
public:
    PictureBoxAdapter(ui::PictureBox& model, FormWindow& window, QWidget* parent);
    PictureWidget* pictureWidget() const;

protected:
    void syncKind() override;
    void modelGone() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// Paints an image control's picture (see-through pixels stay see-through).
class ImageWidget : public QWidget {
public:
    ImageWidget(ui::Image& model, QWidget* parent);
    void modelGone() { model_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ui::Image* model_;
    QImage image_;
    const ui::Picture* shown_ = nullptr;
};

class ImageAdapter : public ControlAdapter {
public:
    ImageAdapter(ui::Image& model, FormWindow& window, QWidget* parent);

protected:
    void syncKind() override;
    void modelGone() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// A toolkit picture as a QImage (ARGB32, see-through pixels transparent).
QImage toQImage(const ui::Picture& p);

} // namespace lunavex::gui
