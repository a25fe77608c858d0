#pragma once
// The astronomy's constants, defined once: the mean synodic month, the
// origin of the lunation numbering and the lunations the engine supports.
// Everything that estimates a lunation from an instant, or checks one
// against the supported range, reads them from here.
#include <cstdint>

namespace lunavex {

// Mean synodic month, days: the step of every first guess of a lunation
// from an instant (the searches then correct the guess on the true phases,
// so the results do not depend on its last digits).
inline constexpr double kMeanSynodicMonthDays = 29.5305888531;

// Lunation 0 is the one that begins with the new moon of 2000-01-06. Its
// mean new moon, JDE (TT): the constant term of Meeus, Astronomical
// Algorithms (2nd ed.) 49.1. The true new moon is about 2451550.26 TT.
inline constexpr double kLunation0MeanNewMoonJde = 2451550.09766;

// Supported lunations: about -3200-01-01 .. 6000-01-01 CE.
inline constexpr int32_t kFirstLunation = -64316;
inline constexpr int32_t kLastLunation = 49472;

} // namespace lunavex
