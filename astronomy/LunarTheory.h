#pragma once
// The Moon's geocentric position and the instants of the lunar phases
// (namespace lunavex::theory). Instants are Julian dates in TT (jdTT);
// angles in radians.
//
// Model: the lunar solution ELP/MPP02 (Chapront & Francou 2003) with its
// constants adjusted to lunar laser ranging, truncated (tools/elpmpp02/),
// whose mean longitude carries the lunar tidal acceleration -25.858"/cy^2
// that goes with the Espenak-Meeus delta T (DeltaT.h). Longitudes are
// referred to the equinox of date of the IAU 2006 precession, the Sun's
// (SolarTheory.h) as well.
//
// The mean longitude carries two terms in T^4 and T^5 fitted to DE431's
// phases (LunarTheory.cpp), which keep it with DE431 far from J2000.
//
// Measured against DE431 (tests/astronomy): apparent longitude 0.6" rms,
// 3" at most in 1000..3000, 7.2" at most over -3200..6000; latitude 0.09"
// rms, 0.31" at most in 1000..3000, 7" at most over the whole range;
// distance 100 km at most; phase instants 2 s rms, 7.5 s at most in
// 1000..3000, 17 s at most over the whole range (full moons of
// -3200..-1000: 12 s).
#include "astronomy/Constants.h"
#include "astronomy/SolarTheory.h"

#include <cstdint>

namespace lunavex::theory {

// Lunar tidal acceleration (n-dot, "/cy^2) that the Espenak-Meeus delta T
// polynomials go with in the NASA canons, and that this theory's mean
// longitude carries (the ELP/MPP02 adjustment to lunar laser ranging).
inline constexpr double kLunarTidalAccelerationArcsecCy2 = -25.858;

struct MoonPosition {
    double lonRad = 0;  // ecliptic longitude, 0..2pi
    double latRad = 0;  // ecliptic latitude
    double distKm = 0;  // distance between the centres of Earth and Moon, km
};

// Geometric geocentric position at jdTT, referred to the mean ecliptic and
// mean equinox of date (no nutation, no light time). Planetary terms down
// to 0.02".
MoonPosition moonGeometric(double jdTT);

// Apparent geocentric position at jdTT, referred to the true equinox of
// date: the geometric position at jdTT minus the light time (about 1.3 s,
// i.e. -0.7" in longitude) plus the nutation in longitude. (No annual
// aberration: the Moon moves with the Earth.) This is the longitude whose
// difference with sunApparent().lonRad defines the phases.
MoonPosition moonApparent(double jdTT);
// The same with the nutation in longitude at jdTT given
// (nutationInLongitudeRad(jdTT)), for callers that want the Sun as well.
MoonPosition moonApparent(double jdTT, double nutationLonRad);

// moonApparent(jdCentreTT + offsetDays[k], nutationLonRad[k]) for four
// instants within 0.25 day of jdCentreTT (an eclipse's window): the
// planetary terms, most of the cost, from one sine and cosine each at the
// centre. Equal to moonApparent but for rounding (see SunMoonPositionTest).
void moonApparentNear(double jdCentreTT, const double (&offsetDays)[4], const double (&nutationLonRad)[4],
                      MoonPosition (&out)[4]);

// Apparent longitude only, the value of moonpos(): as moonApparent(jdTT)
// .lonRad but with planetary terms down to 0.2" only (within 3" of it over
// -3200..6000; 1.5 us against 2.8 us).
double moonApparentLongitudeRad(double jdTT);

// The longitude of moonApparentLongitudeRad without the nutation (mean
// equinox of date, light time applied), and its rate (rad/day). Used by the
// phase search, where the nutation cancels against the Sun's.
LongitudeAndRate moonLongitudeAndRate(double jdTT);

// Instant (TT) of the mean phase of Meeus 49.1: k = lunation + phase / 4.
double meanPhaseJdTT(int32_t lunation, int phase);

// The arguments of Meeus ch. 49 at the mean phase k (lunation + phase / 4):
// E, the factor of the Earth's orbital eccentricity, and the mean anomalies,
// argument of latitude and node, in radians (not reduced to one turn).
// Shared by the phase estimate and the eclipse screen (ch. 54).
struct MeanPhaseArguments {
    double eccentricityFactor;
    double sunAnomalyRad;   // M
    double moonAnomalyRad;  // M'
    double argLatitudeRad;  // F
    double nodeRad;         // Omega
};
MeanPhaseArguments meanPhaseArguments(double k);

// Instant (TT) of the mean phase with the periodic terms of Meeus ch. 49
// down to 0.00017 day and its three largest planetary terms: within a few
// minutes of phaseJdTT, the start of its search. phase is taken modulo 4.
double phaseEstimateJdTT(int32_t lunation, int phase);

// Instant (TT) of the true phase `phase` (0 new, 1 first quarter, 2 full,
// 3 last quarter) of `lunation`: the instant where the apparent Moon's
// longitude minus the apparent Sun's longitude is phase * 90 degrees.
// Lunation 0 is the new moon of 2000-01-06 (JDE 2451550.26). Accurate over
// kFirstLunation..kLastLunation (see LunarPhasesTest); the search works
// 1000 lunations beyond; farther out the result is the mean phase of a
// constant synodic month (finite and increasing for every int32 lunation).
// phase is taken modulo 4 (floorMod).
double phaseJdTT(int32_t lunation, int phase);

} // namespace lunavex::theory
