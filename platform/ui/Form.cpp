/*
 * Implements a form's lifecycle, geometry, scale conversions, control registry and keyboard focus.
 * Each change of a property fires changed. The lifecycle methods run the form's handlers in a
 * fixed order (onLoad, onResize, focus, onActivate) and work with the Application through addForm,
 * removeForm, activated and ended. Controls register in construction order and get increasing tab
 * indexes. tabOrder sorts a copy by tabIndex, so equal indexes keep construction order. The focus
 * moves only through giveFocus, which sets focused_ before running any handler.
 */
#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Control.h"

#include <algorithm>

namespace lunavex::ui {

Form::Form(Application& app, std::string name) : app_(&app), name_(std::move(name))
{
    app_->addForm(*this);
}

Form::~Form()
{
    destroyed.notify();
    app_->removeForm(*this);
}

void Form::setCaption(std::string title)
{
    if (title == caption_) return;
    caption_ = std::move(title);
    changed.notify();
}

void Form::load()
{
    if (loaded_) return;
    loaded_ = true;
    changed.notify();
    if (onLoad) onLoad();
}

void Form::show(ShowMode mode)
{
    load();
    // The check comes after load(), so an end() called from onLoad also stops the showing.
    if (app_->ended()) return;
    modal_ = mode == ShowMode::Modal;
    const bool wasHidden = !visible_;
    visible_ = true;
    // showing_ is set only for a form that was hidden. changed fires here with it set and again
    // below with it cleared, once the layout is finished.
    showing_ = wasHidden;
    changed.notify();
    if (wasHidden && onResize) onResize();
    if (!focused_) focusFirst();
    app_->activated(*this);
    if (onActivate) onActivate();
    if (showing_) {
        showing_ = false;
        changed.notify();   // laid out: now the binding shows it
    } else if (!wasHidden && visible_) {
        raiseRequested.notify();
    }
}

void Form::hide()
{
    if (!visible_) return;
    visible_ = false;
    showing_ = false;
    modal_ = false;
    changed.notify();
}

void Form::unload()
{
    if (!loaded_) return;
    if (onUnload) onUnload();
    visible_ = false;
    showing_ = false;
    modal_ = false;
    loaded_ = false;
    changed.notify();
}

void Form::setWindowState(WindowState s)
{
    if (s == windowState_) return;
    windowState_ = s;
    changed.notify();
    if (loaded_ && onResize) onResize();
}

void Form::move(int left, int top, int width, int height)
{
    // A negative width or height keeps the present size. onResize runs only when the size changed,
    // not on a pure move.
    const int w = width < 0 ? width_ : width;
    const int h = height < 0 ? height_ : height;
    const bool resized = w != width_ || h != height_;
    if (left == left_ && top == top_ && !resized) return;
    left_ = left;
    top_ = top;
    width_ = w;
    height_ = h;
    changed.notify();
    if (resized && loaded_ && onResize) onResize();
}

void Form::setScaleMode(ScaleMode m)
{
    if (m == scaleMode_) return;
    scaleMode_ = m;
    changed.notify();
}

int Form::scaleWidth() const
{
    // Integer division: 6000 twips at 15 twips per pixel gives 400 pixels, and any remainder is
    // dropped.
    return scaleMode_ == ScaleMode::Twips ? width_ : width_ / app_->twipsPerPixel();
}

int Form::scaleHeight() const
{
    return scaleMode_ == ScaleMode::Twips ? height_ : height_ / app_->twipsPerPixel();
}

int Form::toPixels(int scaleUnits) const
{
    return scaleMode_ == ScaleMode::Pixels ? scaleUnits : scaleUnits / app_->twipsPerPixel();
}

int Form::toTwips(int scaleUnits) const
{
    return scaleMode_ == ScaleMode::Twips ? scaleUnits : scaleUnits * app_->twipsPerPixel();
}

void Form::setBackColour(Colour c)
{
    if (c == backColour_) return;
    backColour_ = c;
    changed.notify();
}

Control* Form::findControl(const std::string& name, int index) const
{
    for (Control* c : controls_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

void Form::addControl(Control& c)
{
    // Tab indexes come from a per-form counter, so they are never reused after a control is
    // removed.
    c.tabIndex_ = nextTabIndex_++;
    controls_.push_back(&c);
}

void Form::removeControl(Control& c)
{
    std::erase(controls_, &c);
    if (focused_ == &c) focused_ = nullptr;
}

std::vector<Control*> Form::tabOrder() const
{
    std::vector<Control*> order = controls_;
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

bool Form::giveFocus(Control& c)
{
    if (focused_ == &c) return true;
    Control* old = focused_;
    focused_ = &c;
    changed.notify();
    if (old && old->onLostFocus) old->onLostFocus();
    // This is rechecked because the old control's onLostFocus may have moved the focus elsewhere;
    // in that case c's onGotFocus does not run.
    if (focused_ == &c && c.onGotFocus) c.onGotFocus();
    return true;
}

namespace {
bool canHold(const Control& c)
{
    return c.canTakeFocus() && c.effectiveEnabled() && c.effectiveVisible();
}
} // namespace

void Form::focusFirst()
{
    for (Control* c : tabOrder())
        if (c->tabStop() && canHold(*c)) {
            giveFocus(*c);
            return;
        }
}

void Form::checkFocus()
{
    if (!focused_ || canHold(*focused_)) return;
    // The focused control was disabled or hidden: the focus moves on to the
    // next control in tab order that can hold it, or nowhere.
    const std::vector<Control*> order = tabOrder();
    const auto at = std::find(order.begin(), order.end(), focused_);
    const std::size_t start = static_cast<std::size_t>(at - order.begin());
    // The search starts after the focused control and wraps around: with order A, B, C and B
    // focused, C is tried, then A.
    for (std::size_t k = 1; k <= order.size(); ++k) {
        Control* c = order[(start + k) % order.size()];
        if (c != focused_ && c->tabStop() && canHold(*c)) {
            giveFocus(*c);
            return;
        }
    }
    Control* old = focused_;
    focused_ = nullptr;
    changed.notify();
    // No control can hold the focus, so it goes nowhere; onLostFocus of the old control runs after
    // changed.
    if (old->onLostFocus) old->onLostFocus();
}

void Form::userResize(int widthTwips, int heightTwips)
{
    // Negative sizes from the binding become 0, so move() does not read them as keep the present
    // size.
    move(left_, top_, std::max(widthTwips, 0), std::max(heightTwips, 0));
}

void Form::userMove(int leftTwips, int topTwips)
{
    move(leftTwips, topTwips);
}

void Form::userSetWindowState(WindowState s)
{
    setWindowState(s);
}

void Form::userClose()
{
    if (onQueryUnload && !onQueryUnload()) return;
    unload();
}

void Form::userActivate()
{
    if (!visible_) return;
    app_->activated(*this);
    if (onActivate) onActivate();
}

} // namespace lunavex::ui
