#pragma once
// The instants of the lunar phases for the program and the calendars, on
// both time scales, and their quick estimate.
//
// Lunation n begins with the new moon of lunation n (lunation 0: the new
// moon of 2000-01-06); its phases 0 new moon, 1 first quarter, 2 full moon,
// 3 last quarter follow in that order before the new moon of n + 1. Other
// phase numbers are taken modulo 4. Accurate over the supported lunations
// (Constants.h); see LunarTheory.h for the theory and its errors.
#include "astronomy/TimeScales.h"

#include <cstdint>

namespace lunavex {

// Phase codes.
inline constexpr int16_t kPhaseNewMoon = 0;
inline constexpr int16_t kPhaseFirstQuarter = 1;
inline constexpr int16_t kPhaseFullMoon = 2;
inline constexpr int16_t kPhaseLastQuarter = 3;

// The true phase: where the apparent longitude of the Moon minus that of
// the Sun is phase * 90 degrees.
InstantTT PhaseTT(int32_t lunation, int phase);
InstantUT PhaseUT(int32_t lunation, int phase);

// Quick estimate of the true phase (Meeus, Astronomical Algorithms, 2nd
// ed., ch. 49: the mean phase with its periodic and three largest planetary
// terms, fitted to the theory's tidal acceleration): the start of the
// search of PhaseTT, at a small fraction of its cost. It stays within
// kPhaseEstimateBoundDays of PhaseUT over the supported lunations and a
// thousand lunations either side of them (LunarPhasesTest checks half of
// that over lunations -64460..49620, the years -3210..6010 CE), so a caller
// that needs only the day of a phase can decide from the estimate whenever
// it lies farther than the bound from a day boundary.
InstantUT PhaseEstimateUT(int32_t lunation, int phase);

// Largest |PhaseEstimateUT - PhaseUT| a caller may rely on: 30 minutes.
inline constexpr double kPhaseEstimateBoundDays = 30.0 / 1440.0;

} // namespace lunavex
