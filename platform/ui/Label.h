#pragma once
// Label: a caption the user reads and may click (onClick). Clicks on a
// disabled or hidden label are ignored.
#include "platform/ui/Control.h"

namespace lunavex::ui {

enum class Alignment { Left, Right, Center };

class Label : public Control {
public:
    Label(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Label) {}
    Label(Frame& frame, std::string name) : Control(frame, std::move(name), ControlKind::Label) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // Transparent: the container's background shows through (back colour unused).
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = false;
    bool transparent_ = false;
};

} // namespace lunavex::ui
