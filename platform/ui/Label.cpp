#include "platform/ui/Label.h"

#include "platform/ui/Frame.h"

namespace lunavex::ui {

void Label::setCaption(std::string text)
{
    if (text == caption_) return;
    caption_ = std::move(text);
    notifyChanged();
}

void Label::setAlignment(Alignment a)
{
    if (a == alignment_) return;
    alignment_ = a;
    notifyChanged();
}

void Label::setWordWrap(bool on)
{
    if (on == wordWrap_) return;
    wordWrap_ = on;
    notifyChanged();
}

void Label::setTransparent(bool on)
{
    if (on == transparent_) return;
    transparent_ = on;
    notifyChanged();
}

} // namespace lunavex::ui
