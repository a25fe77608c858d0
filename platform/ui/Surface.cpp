/*
 * Appends drawing commands in call order and notifies the surface's listeners after each change,
 * so a listener always sees the list already updated.
 */
#include "platform/ui/Surface.h"

namespace lunavex::ui {

void Surface::clear(Colour background)
{
    // The background is set before notifying, so listeners repaint with the new colour.
    background_ = background;
    commands_.clear();
    changed.notify();
}

void Surface::text(int x, int y, std::string text, const TextStyle& style)
{
    commands_.emplace_back(DrawText{x, y, std::move(text), style});
    changed.notify();
}

void Surface::rect(const DrawRect& r)
{
    commands_.emplace_back(r);
    changed.notify();
}

void Surface::line(const DrawLine& l)
{
    commands_.emplace_back(l);
    changed.notify();
}

std::vector<DrawText> Surface::texts() const
{
    std::vector<DrawText> result;
    // Keeps only DrawText entries, in their drawing order.
    for (const auto& c : commands_)
        if (const auto* t = std::get_if<DrawText>(&c)) result.push_back(*t);
    return result;
}

} // namespace lunavex::ui
