#pragma once
// Internal to the sun and syzyg libraries: the Sun's longitude for the
// phase search.
#include "platform/sun/SolarTheory.h"

namespace lunavex::theory::detail {

// The longitude of sunAberratedLongitudeAndRate alone (no rate).
double sunAberratedLongitudeRad(double jdTT);

} // namespace lunavex::theory::detail
