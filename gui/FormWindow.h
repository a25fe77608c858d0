#pragma once
// FormWindow: the Qt window of one model form (ui::Form). It mirrors the
// form's title, visibility, window state, position and size (twips in the
// model, pixels here: twips / twips-per-pixel), background colour and focus,
// and brings the window to the front when the model asks for a shown form.
// The model's position is the window frame's (the title bar included, as
// QWidget::move places a window); it is applied when the model's value
// changes, never again because the window manager framed the window,
// and paints the form's drawing surface (ui::Surface) with QPainter. User
// actions on the window go back to the model: closing it unloads the form,
// resizing, moving and minimising update it, and activating it raises the
// form's activate event. Child widgets are created by FormBinder; the window
// keeps the map from model control to widget.
#include "platform/ui/Form.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <climits>

#include <unordered_map>

namespace lunavex::gui {

class FormWindow : public QWidget {
public:
    explicit FormWindow(ui::Form& form, QWidget* parent = nullptr);
    ~FormWindow() override;

    // nullptr once the model form has been destroyed.
    ui::Form* form() const { return form_; }

    // Model scale units (twips or pixels) <-> widget pixels.
    int toPixels(int scaleUnits) const;
    int fromPixels(int pixels) const;
    int twipsToPixels(int twips) const;

    // The widget mirroring control c, or nullptr when it is not bound.
    QWidget* widgetFor(const ui::Control& c) const;
    // Where a widget for c goes: its frame's widget, or this window.
    QWidget* parentFor(const ui::Control& c) const;
    void registerWidget(const ui::Control& c, QWidget* w);
    void forgetWidget(const ui::Control& c);

    // Caption colour used for labels, boxes and frames whose model colour is
    // the default black: light grey on a dark window, black on a light one.
    QColor defaultCaptionColour() const;
    bool darkBackground() const;

    // Reads every property of the form again.
    void syncFromModel();

    // Where a framed window goes so that its title bar lies on the screen:
    // the frame's corner moved right or down onto the available area, no
    // further (a window the user put partly off the right or bottom edge
    // stays there).
    static QPoint FrameOnScreen(const QRect& frame, const QRect& available);

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void syncFocus();
    void bringToFront();
    // After the first show, once the window manager has framed the window:
    // a title bar above or left of the screen is brought onto it.
    void keepTitleBarOnScreen();
    bool titleBarWatched_ = false;
    ui::Form* form_;
    int raiseId_ = 0;
    // The model position (pixels) last applied to or reported from the window.
    QPoint placed_{INT_MIN, INT_MIN};
    int changedId_ = 0;
    int surfaceId_ = 0;
    int refreshId_ = 0;
    int destroyedId_ = 0;
    bool syncing_ = false;
    std::unordered_map<const ui::Control*, QWidget*> widgets_;
};

} // namespace lunavex::gui
