#pragma once
// Frame: a captioned box holding other controls. Disabling (hiding) a frame
// makes everything inside it effectively disabled (hidden); the contents are
// notified so their widgets follow. Option buttons in one frame form a group.
#include "platform/ui/Control.h"

#include <vector>

namespace lunavex::ui {

class Frame : public Control {
public:
    Frame(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Frame) {}
    Frame(Frame& frame, std::string name) : Control(frame, std::move(name), ControlKind::Frame) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    // Controls directly inside this frame, in construction order.
    std::vector<Control*> children() const;

private:
    std::string caption_;
};

} // namespace lunavex::ui
