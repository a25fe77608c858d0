#pragma once
// The look of the drawn Moon for the instant a display state shows: its
// illuminated fraction and side, and the Earth's shadow when the eclipse
// report shown is that of a lunar eclipse at this full moon (a search or a
// history pick landed on its greatest phase).
#include "astro/MoonDrawing.h"
#include "session/DisplayState.h"

#include <optional>

namespace lunavex {

// Nothing when the Moon's phase at the instant is not known (the picture
// then stays as it was).
std::optional<MoonLook> ShownMoonLook(const DisplayState& shown);

} // namespace lunavex
