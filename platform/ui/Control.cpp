/*
 * Implements the state shared by every control: registration with its form, the enabled, visible
 * and container properties whose effect cascades through frames, visual properties set through
 * setAndNotify, focus requests, and the user* entry points. Construction registers the control
 * with the form, which hands out the next tab index. Destruction fires destroyed before
 * unregistering. Every change of enabled, visible or container goes through propagateAvailability.
 * That method walks frame children recursively, then lets the form move the focus off a control
 * that can no longer hold it.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"

namespace lunavex::ui {

Control::Control(Form& form, std::string name, ControlKind kind)
    : form_(&form), name_(std::move(name)), kind_(kind)
{
    form_->addControl(*this);
}

Control::Control(Frame& container, std::string name, ControlKind kind)
    : form_(&container.form()), container_(&container), name_(std::move(name)), kind_(kind)
{
    form_->addControl(*this);
}

Control::~Control()
{
    // destroyed fires while the form still lists this control; as this is the base destructor, the
    // derived parts are already gone.
    destroyed.notify();
    form_->removeControl(*this);
}

void Control::notifyChanged()
{
    changed.notify();
}

void Control::setContainer(Frame* frame)
{
    if (frame == container_) return;
    // A frame cannot be moved into itself or into a frame it holds.
    for (Frame* f = frame; f; f = f->container())
        if (f == static_cast<Control*>(this)) return;
    container_ = frame;
    notifyChanged();
    propagateAvailability();
}

void Control::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    notifyChanged();
    propagateAvailability();
}

void Control::setVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    notifyChanged();
    propagateAvailability();
}

void Control::propagateAvailability()
{
    availabilityChanged();
    // Children get a change notice of their own because their effective state follows this frame,
    // though their own fields did not change.
    if (kind_ == ControlKind::Frame) {
        for (Control* child : static_cast<Frame*>(this)->children()) {
            child->notifyChanged();
            child->propagateAvailability();
        }
    }
    // This runs at every level of the walk; the form returns at once unless the focused control
    // can no longer hold the focus.
    form_->checkFocus();
}

bool Control::effectiveEnabled() const
{
    // Recurses up the container chain: a control in an enabled frame inside a disabled frame is
    // not effectively enabled.
    return enabled_ && (!container_ || container_->effectiveEnabled());
}

bool Control::effectiveVisible() const
{
    return visible_ && (!container_ || container_->effectiveVisible());
}

void Control::setForeColour(Colour c)
{
    setAndNotify(foreColour_, c);
}

void Control::setBackColour(Colour c)
{
    setAndNotify(backColour_, c);
}

void Control::setToolTip(std::string text)
{
    setAndNotify(toolTip_, std::move(text));
}

void Control::setFont(const Font& font)
{
    setAndNotify(font_, font);
}

void Control::setFontName(std::string name)
{
    Font f = font_;
    f.name = std::move(name);
    setFont(f);
}

void Control::setFontSize(double points)
{
    Font f = font_;
    f.size = points;
    setFont(f);
}

void Control::setFontBold(bool bold)
{
    Font f = font_;
    f.bold = bold;
    setFont(f);
}

void Control::setFontUnderline(bool underline)
{
    Font f = font_;
    f.underline = underline;
    setFont(f);
}

void Control::setGeometry(const Rect& r)
{
    setAndNotify(geometry_, r);
}

void Control::move(int left, int top, int width, int height)
{
    // A negative width or height keeps the current size: move(10, 20) on a 300x200 control gives
    // {10, 20, 300, 200}.
    Rect r{left, top, width < 0 ? geometry_.width : width, height < 0 ? geometry_.height : height};
    setGeometry(r);
}

void Control::setLeft(int v) { move(v, geometry_.top); }
void Control::setTop(int v) { move(geometry_.left, v); }
// Negative sizes are clamped to 0 here, whereas move() reads them as keep the current size.
void Control::setWidth(int v) { move(geometry_.left, geometry_.top, v < 0 ? 0 : v, geometry_.height); }
void Control::setHeight(int v) { move(geometry_.left, geometry_.top, geometry_.width, v < 0 ? 0 : v); }

void Control::setTabIndex(int i)
{
    setAndNotify(tabIndex_, i);
}

void Control::setTabStop(bool on)
{
    setAndNotify(tabStop_, on);
}

bool Control::canTakeFocus() const
{
    switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::PictureBox:
        return true;
    default:
        return false;
    }
}

bool Control::hasFocus() const
{
    return form_->focused() == this;
}

bool Control::setFocus()
{
    // All four conditions are checked here because giveFocus does no checks of its own.
    if (!canTakeFocus() || !effectiveEnabled() || !effectiveVisible() || !form_->visible())
        return false;
    return form_->giveFocus(*this);
}

bool Control::acceptsUserInput() const
{
    return effectiveEnabled() && effectiveVisible();
}

bool Control::userClick()
{
    if (!acceptsUserInput()) return false;
    // A click on a control that can hold the focus gives it the focus first.
    if (canTakeFocus()) setFocus();
    performUserClick();
    return true;
}

void Control::userKey(int keyCode, bool up, int shift)
{
    if (!acceptsUserInput()) return;
    const auto& handler = up ? onKeyUp : onKeyDown;
    if (handler) handler(keyCode, shift);
}

void Control::userMouse(int button, bool up, int shift, int x, int y)
{
    if (!acceptsUserInput()) return;
    const auto& handler = up ? onMouseUp : onMouseDown;
    if (handler) handler(button, shift, x, y);
}

void Control::userFocus()
{
    // Unlike setFocus, this does not check whether the form is visible.
    if (canTakeFocus() && acceptsUserInput()) form_->giveFocus(*this);
}

} // namespace lunavex::ui
