/*
 * Label setters; each hands its field and the new value to the inherited setAndNotify instead of
 * assigning the field directly.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Frame.h"

namespace lunavex::ui {

void Label::setCaption(std::string text)
{
    setAndNotify(caption_, std::move(text));
}

void Label::setAlignment(Alignment a)
{
    setAndNotify(alignment_, a);
}

void Label::setWordWrap(bool on)
{
    setAndNotify(wordWrap_, on);
}

void Label::setTransparent(bool on)
{
    setAndNotify(transparent_, on);
}

} // namespace lunavex::ui
