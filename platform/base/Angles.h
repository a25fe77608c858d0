#pragma once
// Angle constants shared by the theories: radians are the working unit,
// degrees and arcseconds the units of the published tables.
#include <numbers>

namespace lunavex::angles {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kDegToRad = std::numbers::pi / 180.0;
inline constexpr double kArcsecToRad = std::numbers::pi / 648000.0;

} // namespace lunavex::angles
