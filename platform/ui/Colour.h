#pragma once
// Colours as the window toolkit stores them: one integer per colour,
// red + 256 * green + 65536 * blue (each component 0..255). Every control,
// picture box pixel and drawing command uses this form; the Qt binding
// turns it into a QColor with redOf/greenOf/blueOf.
#include <cstdint>

namespace lunavex::ui {

using Colour = std::int32_t;

// r, g, b each 0..255; result 0..16777215.
constexpr Colour rgb(int r, int g, int b) noexcept
{
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Colour c) noexcept { return c & 0xFF; }
constexpr int greenOf(Colour c) noexcept { return (c >> 8) & 0xFF; }
constexpr int blueOf(Colour c) noexcept { return (c >> 16) & 0xFF; }

// Common colours of the program.
inline constexpr Colour kBlack = rgb(0, 0, 0);
inline constexpr Colour kWhite = rgb(255, 255, 255);
inline constexpr Colour kNavy = rgb(0, 0, 128);
inline constexpr Colour kGrey200 = rgb(200, 200, 200);
inline constexpr Colour kYellow = rgb(255, 255, 0);
// Default face colour of buttons, boxes and lists.
inline constexpr Colour kButtonFace = rgb(240, 240, 240);

// Marks a see-through pixel of a decoded Picture (never a real colour:
// real colours are 0..16777215). PictureBox canvases never hold it.
inline constexpr Colour kTransparent = -1;

} // namespace lunavex::ui
