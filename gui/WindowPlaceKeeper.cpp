/*
 * Keeps window places across runs. The constructor reads the file, restore moves a form to its
 * place when a screen shows its title bar and fits it to that screen, remember records a shown
 * window's geometry, and save writes the places back. ScreenShowing is the test shared by restore
 * and ScreenShowsTitleBar.
 */
#include "gui/WindowPlaceKeeper.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace lunavex::gui {

namespace {

constexpr int kTitleBarHeight = 24;
constexpr int kTitleBarShown = 64;
// Room kept for the window frame and its title bar.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

// Returns the first screen whose available area holds the strip's full 24-pixel height and at
// least 64 pixels of its width (the whole width if the window is narrower); a 500-wide window at x
// -460 shows only 40 pixels on a screen starting at 0, so that screen is rejected.
const QScreen* ScreenShowing(int x, int y, int width)
{
    const QRect strip(x, y, width, kTitleBarHeight);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = strip.intersected(screen->availableGeometry());
        if (seen.height() >= kTitleBarHeight && seen.width() >= std::min(kTitleBarShown, width))
            return screen;
    }
    return nullptr;
}

} // namespace

bool ScreenShowsTitleBar(int x, int y, int width)
{
    return ScreenShowing(x, y, width) != nullptr;
}

WindowPlaceKeeper::WindowPlaceKeeper(std::string path) : path_(std::move(path))
{
    if (auto read = ReadWindowPlacesFile(path_))
        places_ = *read;
}

bool WindowPlaceKeeper::restore(PlacedWindow which, ui::Form& form) const
{
    const auto& place = places_[which];
    if (!place)
        return false;
    const QScreen* screen = ScreenShowing(place->x, place->y, place->width);
    if (!screen)
        return false;
    // Within that screen, frame and title bar included.
    const QRect usable = screen->availableGeometry();
    // The size shrinks to fit the screen less the frame's room, then the position is clamped so
    // the frame and title bar stay inside, never left of or above the screen's top left.
    const int width = std::min(place->width, usable.width() - kFrameWidth);
    const int height = std::min(place->height, usable.height() - kFrameHeight);
    const int x = std::clamp(place->x, usable.left(), std::max(usable.left(), usable.right() + 1 - width - kFrameWidth));
    const int y = std::clamp(place->y, usable.top(), std::max(usable.top(), usable.bottom() + 1 - height - kFrameHeight));
    // Form::move takes twips, so pixels are scaled by twipsPerPixel.
    const int tpp = form.app().twipsPerPixel();
    form.move(x * tpp, y * tpp, width * tpp, height * tpp);
    form.setKeepsPlace(true);
    return true;
}

void WindowPlaceKeeper::remember(PlacedWindow which, const QWidget& window)
{
    // Qt sets this attribute once the window has been shown or hidden explicitly.
    if (!window.testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;   // never shown in this run: the place read stays
    const WindowPlace place{window.x(), window.y(), window.width(), window.height()};
    // A place that IsValidWindowPlace rejects leaves the stored place as it was.
    if (IsValidWindowPlace(place))
        places_[which] = place;
}

bool WindowPlaceKeeper::save(std::string& error) const
{
    return WriteWindowPlacesFile(path_, places_, error);
}

} // namespace lunavex::gui
