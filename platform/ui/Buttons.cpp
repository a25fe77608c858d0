/*
 * Implements the caption setters and click behaviour of the three button kinds on top of Control's
 * setAndNotify, notifyChanged and fireClick. A CheckBox keeps a value in 0..2. An OptionButton
 * finds its group by scanning the form's controls for option buttons with the same container.
 * select() is the step shared by code and user selection: it clears the other members and then
 * marks this one.
 */
#include "platform/ui/Buttons.h"

#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"

#include <algorithm>

namespace lunavex::ui {

void CommandButton::setCaption(std::string text)
{
    setAndNotify(caption_, std::move(text));
}

void CheckBox::setCaption(std::string text)
{
    setAndNotify(caption_, std::move(text));
}

bool CheckBox::setValue(int value)
{
    if (value < 0 || value > 2) return false;
    if (value == value_) return true;
    value_ = value;
    notifyChanged();
    fireClick();
    return true;
}

void CheckBox::performUserClick()
{
    // A greyed box (2) is not 1, so a click takes it to 0, as it does a ticked one; only 0 goes to
    // 1.
    value_ = value_ == 1 ? 0 : 1;
    notifyChanged();
    fireClick();
}

void OptionButton::setCaption(std::string text)
{
    setAndNotify(caption_, std::move(text));
}

std::vector<OptionButton*> OptionButton::group() const
{
    std::vector<OptionButton*> result;
    for (Control* c : form().controls())
        if (c->kind() == ControlKind::OptionButton && c->container() == container())
            result.push_back(static_cast<OptionButton*>(c));
    std::stable_sort(result.begin(), result.end(),
                     [](const OptionButton* a, const OptionButton* b) { return a->tabIndex() < b->tabIndex(); });
    return result;
}

void OptionButton::select()
{
    for (OptionButton* other : group()) {
        // Other members only get a change notice when cleared; their onClick never runs.
        if (other != this && other->value_) {
            other->value_ = false;
            other->notifyChanged();
        }
    }
    if (!value_) {
        value_ = true;
        notifyChanged();
    }
}

void OptionButton::setValue(bool selected)
{
    if (!selected) {
        if (value_) {
            value_ = false;
            notifyChanged();
        }
        return;
    }
    const bool was = value_;
    select();
    if (!was) fireClick();
}

void OptionButton::performUserClick()
{
    select();
    fireClick();
}

} // namespace lunavex::ui
