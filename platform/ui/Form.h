#pragma once
// Form: one window of the program. A form class derives from Form and holds
// its controls as members (see Control.h). The form keeps its controls in
// construction order (the default tab order), the keyboard focus (one
// control or none), its title, visibility, window state, position and size
// in twips, and a drawing Surface.
//
// Life: load() runs onLoad once (show() loads first when needed).
// show() makes the form visible, runs onResize when it was hidden, gives
// the focus to the first control that can take it when none has it, then
// runs onActivate; the binding shows the window once all that is done, so
// the window has its size and place when it first appears. show() of a form
// already shown asks the binding to bring its window to the front
// (raiseRequested). hide() only hides. unload() runs onUnload, hides the form
// and marks it not loaded; the control values stay as they are (a form that
// must forget its contents clears them in onUnload or onLoad). Changing the
// size or the window state of a loaded form runs onResize. show() never
// blocks: a modal form is marked modal() and the binding keeps the other
// windows from input while it is shown. After Application::end() show()
// loads the form but no longer shows it.
#include "platform/ui/Colour.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/Surface.h"

#include <functional>
#include <string>
#include <vector>

namespace lunavex::ui {

class Application;
class Control;

enum class WindowState { Normal, Minimized, Maximized };
enum class ScaleMode { Twips, Pixels };
enum class ShowMode { Modeless, Modal };

class Form {
public:
    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return *app_; }
    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string title);

    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool modal() const { return modal_; }
    // True while show() lays out a hidden form (onResize, onActivate): the
    // binding waits with the window until show() is done.
    bool showing() const { return showing_; }
    void load();
    void show(ShowMode mode = ShowMode::Modeless);
    void hide();
    void unload();

    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);

    // Position and outer size in twips (the model has no window frame: the
    // size is the drawing area's size).
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width = -1, int height = -1);
    void setLeft(int twips) { move(twips, top_); }
    void setTop(int twips) { move(left_, twips); }
    void setWidth(int twips) { move(left_, top_, twips, height_); }
    void setHeight(int twips) { move(left_, top_, width_, twips); }

    // True once the window has a place the user gave it (remembered from
    // an earlier run): the program then leaves it there instead of placing
    // it itself.
    bool keepsPlace() const { return keepsPlace_; }
    void setKeepsPlace(bool keep) { keepsPlace_ = keep; }

    // Unit of control positions and of the drawing surface.
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode m);
    // Form size in scale units.
    int scaleWidth() const;
    int scaleHeight() const;
    // Scale units -> pixels / twips (uses the application's twips per pixel).
    int toPixels(int scaleUnits) const;
    int toTwips(int scaleUnits) const;

    Colour backColour() const { return backColour_; }
    void setBackColour(Colour c);

    // Asks the binding to repaint the window at once (before a long piece of
    // work); headless it does nothing.
    void refresh() { refreshRequested.notify(); }
    Notifier refreshRequested;
    // show() of a form already shown: the binding restores its window when
    // minimised, raises it and makes it the active window.
    Notifier raiseRequested;

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

    // Controls in construction order (array elements included).
    const std::vector<Control*>& controls() const { return controls_; }
    // Control by name (first match; array elements share their name: pass index).
    Control* findControl(const std::string& name, int index = -1) const;

    // The control holding the keyboard focus, or nullptr.
    Control* focused() const { return focused_; }

    // Events.
    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onResize;
    std::function<void()> onUnload;

    // Fired after any change of the form's own properties or of the focus.
    Notifier changed;
    // Fired once when the form object is being destroyed (its controls are
    // gone by then).
    Notifier destroyed;

    // --- user actions, called by the binding ---
    void userResize(int widthTwips, int heightTwips);
    void userMove(int leftTwips, int topTwips);
    void userSetWindowState(WindowState s);
    // The title-bar close box: unloads the form, unless onQueryUnload
    // answers false (the user chose to stay).
    void userClose();
    std::function<bool()> onQueryUnload;
    // The window became the active one.
    void userActivate();

private:
    friend class Control;
    void addControl(Control& c);
    void removeControl(Control& c);
    bool giveFocus(Control& c);        // c is known focusable
    void checkFocus();                 // moves focus off a control that cannot hold it
    void focusFirst();
    std::vector<Control*> tabOrder() const;

    Application* app_;
    std::string name_;
    std::string caption_;
    bool loaded_ = false;
    bool visible_ = false;
    bool modal_ = false;
    bool showing_ = false;
    bool keepsPlace_ = false;
    WindowState windowState_ = WindowState::Normal;
    int left_ = 0;
    int top_ = 0;
    int width_ = 6000;
    int height_ = 4000;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    Colour backColour_ = kButtonFace;
    Surface surface_;
    std::vector<Control*> controls_;
    Control* focused_ = nullptr;
    int nextTabIndex_ = 0;
};

} // namespace lunavex::ui
