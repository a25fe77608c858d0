#pragma once
// The astronomy's constants, defined once: the epoch J2000.0 and the Julian
// century and millennium of the theories' time arguments, the mean synodic
// month, the origin of the lunation numbering and the lunations the engine
// supports. Every theory, every estimate of a lunation from an instant and
// every check against the supported range reads them from here; angles
// (pi, degrees) are in platform/base/Angles.h.
#include <cstdint>

namespace lunavex {

// The epoch J2000.0: 2000-01-01 12:00 TT, as a Julian Ephemeris Date.
inline constexpr double kJ2000Jde = 2451545.0;

// Days of a Julian century and of a Julian millennium: the units of the
// time arguments T (Meeus, ELP/MPP02, nutation) and tau (VSOP87).
inline constexpr double kDaysPerJulianCentury = 36525.0;
inline constexpr double kDaysPerJulianMillennium = 365250.0;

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
