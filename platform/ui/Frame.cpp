/*
 * Keeps a frame's caption, and finds its children by scanning every control on the owning form for
 * those whose container is this frame.
 */
#include "platform/ui/Frame.h"

#include "platform/ui/Form.h"

namespace lunavex::ui {

void Frame::setCaption(std::string text)
{
    setAndNotify(caption_, std::move(text));
}

std::vector<Control*> Frame::children() const
{
    std::vector<Control*> result;
    for (Control* c : form().controls())
        if (c->container() == this) result.push_back(c);
    return result;
}

} // namespace lunavex::ui
