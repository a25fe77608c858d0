#pragma once
// Control: the base of every control of the headless window toolkit.
//
// A control belongs to one Form for its whole life and may sit inside a
// Frame (its container). Forms declare their controls as members, frames
// first, and pass the form or the frame to the constructor:
//
//     struct frmDemo : ui::Form {
//         ui::Frame fraTime{*this, "fraTime"};
//         ui::OptionButton optLocal{fraTime, "optLocal"};
//         ui::CommandButton cmdQuit{*this, "cmdQuit"};
//         ...
//     };
//
// Properties set from code notify `changed` (the Qt binding mirrors them in
// its widget). The user* methods are what the binding calls for a user
// action on the widget; they do nothing while the control is not
// effectively enabled and visible. Positions are in the units of the form's
// scale mode (twips unless the form says pixels), relative to the container.
#include "platform/ui/Colour.h"
#include "platform/ui/Notifier.h"

#include <functional>
#include <string>
#include <utility>

namespace lunavex::ui {

class Form;
class Frame;

enum class ControlKind {
    Label, TextBox, ComboBox, CheckBox, OptionButton, CommandButton,
    Frame, PictureBox, Timer, Image
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct Font {
    std::string name = "DejaVu Sans";
    double size = 8.25;   // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

class Control {
public:
    Control(Form& form, std::string name, ControlKind kind);
    Control(Frame& container, std::string name, ControlKind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Element index inside a control array, -1 for a single control.
    int index() const { return index_; }
    Form& form() const { return *form_; }
    // The frame holding this control, or nullptr when it sits on the form.
    Frame* container() const { return container_; }
    // Moves the control into another frame (nullptr: onto the form).
    void setContainer(Frame* frame);

    // Enabled/visible as set on this control.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Enabled (visible) and every frame around it enabled (visible): what
    // the user can actually use. A disabled frame disables what it holds.
    bool effectiveEnabled() const;
    bool effectiveVisible() const;

    Colour foreColour() const { return foreColour_; }
    void setForeColour(Colour c);
    Colour backColour() const { return backColour_; }
    void setBackColour(Colour c);

    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string text);

    const Font& font() const { return font_; }
    void setFont(const Font& font);
    void setFontName(std::string name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontUnderline(bool underline);

    const Rect& geometry() const { return geometry_; }
    void setGeometry(const Rect& r);
    // Width/height below 0 keep the present size.
    void move(int left, int top, int width = -1, int height = -1);
    int left() const { return geometry_.left; }
    int top() const { return geometry_.top; }
    int width() const { return geometry_.width; }
    int height() const { return geometry_.height; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);

    // Tab order: by default the order of construction within the form.
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int i);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool on);

    // Focus. Only text boxes, lists, check and option boxes, buttons and
    // picture boxes can hold it. setFocus fails silently (returns false and
    // changes nothing) when the control cannot take focus, is not
    // effectively enabled and visible, or its form is not visible.
    bool canTakeFocus() const;
    bool hasFocus() const;
    bool setFocus();

    // Events; set by the form. onClick is used by labels, buttons, check
    // and option boxes, lists (a chosen entry), pictures and images.
    std::function<void()> onClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int keyCode, int shift)> onKeyUp;
    std::function<void(int button, int shift, int x, int y)> onMouseDown;
    std::function<void(int button, int shift, int x, int y)> onMouseUp;

    // Fired after any property change, from code or from a user action.
    Notifier changed;
    // Fired once when the control is being destroyed; listeners may only let
    // go of it (its kind-specific parts are already gone).
    Notifier destroyed;

    // --- user actions, called by the binding ---
    // True when the user can act on the control now.
    bool acceptsUserInput() const;
    // A click on the widget: does the kind's own action (ticks a box,
    // selects an option) and runs onClick. False when ignored.
    bool userClick();
    // A key pressed (up = false) or released (up = true) in the widget.
    void userKey(int keyCode, bool up, int shift = 0);
    void userMouse(int button, bool up, int shift, int x, int y);
    // The widget received the keyboard focus from the user.
    void userFocus();

    // Used by ControlArray when it creates elements.
    void setArrayIndex(int index) { index_ = index; }

protected:
    void notifyChanged();
    // Sets a property's field and tells the observers, unless it has that value already.
    template <typename T, typename V>
    void setAndNotify(T& field, V&& value)
    {
        if (value == field) return;
        field = std::forward<V>(value);
        notifyChanged();
    }
    void fireClick() const
    {
        if (onClick) onClick();
    }
    // Kind-specific part of userClick (default: runs onClick).
    virtual void performUserClick() { fireClick(); }
    // Called after enabled/visible/container changes of this control or of a
    // frame around it.
    virtual void availabilityChanged() {}

private:
    friend class Form;
    friend class Frame;
    void propagateAvailability();

    Form* form_;
    Frame* container_ = nullptr;
    std::string name_;
    ControlKind kind_;
    int index_ = -1;
    bool enabled_ = true;
    bool visible_ = true;
    Colour foreColour_ = kBlack;
    Colour backColour_ = kButtonFace;
    std::string toolTip_;
    Font font_;
    Rect geometry_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
};

} // namespace lunavex::ui
