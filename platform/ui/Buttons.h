#pragma once
// CommandButton, CheckBox and OptionButton.
//
// CheckBox: value 0 (clear), 1 (ticked) or 2 (greyed). setValue from code
// runs onClick when the value changes; a user click toggles 0 <-> 1 (2 -> 0)
// and runs onClick.
// OptionButton: the option buttons with the same container (the same frame,
// or the form itself) form one group, of which at most one is selected.
// setValue(true) selects this one, deselects the others of the group
// (without running their onClick) and runs onClick when it was not already
// selected; setValue(false) only deselects. A user click selects it and
// always runs onClick.
// CommandButton: click() runs onClick (code pressing the button).
#include "platform/ui/Control.h"

#include <vector>

namespace lunavex::ui {

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name) : Control(form, std::move(name), ControlKind::CommandButton) {}
    CommandButton(Frame& frame, std::string name) : Control(frame, std::move(name), ControlKind::CommandButton) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    void click() const { fireClick(); }

private:
    std::string caption_;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::CheckBox) {}
    CheckBox(Frame& frame, std::string name) : Control(frame, std::move(name), ControlKind::CheckBox) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    int value() const { return value_; }
    // 0, 1 or 2; other values are refused (false).
    bool setValue(int value);

protected:
    void performUserClick() override;

private:
    std::string caption_;
    int value_ = 0;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name) : Control(form, std::move(name), ControlKind::OptionButton) {}
    OptionButton(Frame& frame, std::string name) : Control(frame, std::move(name), ControlKind::OptionButton) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    bool value() const { return value_; }
    void setValue(bool selected);
    // The option buttons of this one's group, itself included, in tab order.
    std::vector<OptionButton*> group() const;

protected:
    void performUserClick() override;

private:
    void select();
    std::string caption_;
    bool value_ = false;
};

} // namespace lunavex::ui
