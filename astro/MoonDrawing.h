#pragma once
// MoonDrawing: the Moon's disc drawn at any size from its state at an
// instant, without any picture file: the lit part from the illuminated
// fraction (the terminator is half an ellipse), lit on the right while the
// Moon waxes and on the left while it wanes (as seen from the northern
// hemisphere, as the 90-pixel pictures show it), an anti-aliased edge and
// terminator, a gentle limb darkening, the unlit part faintly visible, and
// the Moon in the Earth's shadow when the instant shown is a lunar eclipse.
//
// Pure computation: the same input gives the same bytes on every platform
// that rounds doubles the IEEE way. The window draws the buffer at the size
// of its space and the command line writes it as a PNG.
#include "platform/ui/Colour.h"
#include "platform/ui/Picture.h"

#include <cstdint>
#include <vector>

namespace lunavex {

// The sizes a drawing may have, in pixels (a side of the square).
inline constexpr int kMoonDrawingMinSize = 16;
inline constexpr int kMoonDrawingMaxSize = 2048;

// How the Earth's shadow falls on the Moon at a lunar eclipse's greatest
// phase (the eclipse kinds of astronomy/syzyg.h, 8..10).
enum class MoonShadow {
    None,        // no lunar eclipse shown
    Penumbral,   // the whole disc a little dimmed
    Partial,     // part of the disc in the umbra: dark copper from the north
    Total,       // the whole disc in the umbra: reddish
};

// The shadow of an eclipse kind (kLunarPenumbral, kLunarPartial,
// kLunarTotal); None for every other kind (no eclipse, solar eclipses).
MoonShadow MoonShadowOfEclipseKind(int32_t eclipseKind);

// What is drawn.
struct MoonLook {
    double illuminatedFraction = 0;   // 0..1 (clamped; NaN is refused)
    bool waxing = true;               // lit on the right while waxing
    MoonShadow shadow = MoonShadow::None;
};

// An image as red, green, blue, alpha bytes, row by row from the top left.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;   // 4 * width * height bytes
};

enum class MoonDrawingStatus {
    Drawn,
    SizeOutOfRange,    // size outside kMoonDrawingMinSize..kMoonDrawingMaxSize
    FractionNotANumber,
};

// Draws the Moon in a square of size x size pixels on an opaque background
// of colour background. The disc's radius is size / 2 - 1 pixels, its
// centre the square's centre. On failure image is left empty.
MoonDrawingStatus DrawMoon(const MoonLook& look, int size, ui::Colour background, RgbaImage& image);

// The drawing as a picture of toolkit colours (alpha dropped: the drawing
// is opaque), for the PNG writer.
ui::Picture PictureOfRgba(const RgbaImage& image);

} // namespace lunavex
