#pragma once
// The Sun's geocentric position, nutation and obliquity (namespace
// lunavex::theory). All instants are Julian dates in TT (jdTT); angles are
// radians unless a name says otherwise.
//
// Models: VSOP87 (series D, truncated: longitude and radius as in Meeus,
// Appendix III) for the Earth, its longitude converted to the FK5 frame as
// Meeus ch. 32 does and to the equinox of date of the IAU 2006 precession
// (the Moon's, see LunarTheory.h); IAU 1980 nutation (Meeus ch. 22); mean
// obliquity of Laskar (Meeus 22.3).
//
// Measured against DE431 (tests/theory): apparent longitude 0.3" rms, 1.2"
// at most in 1000..3000, 5.6" at most over -3200..6000; latitude 0.006"
// rms, 0.03" at most in 1800..2400.
namespace lunavex::theory {

struct Nutation {
    double dPsiRad = 0;           // nutation in longitude
    double dEpsRad = 0;           // nutation in obliquity
    double meanObliquityRad = 0;  // mean obliquity of the ecliptic of date
    double trueObliquityRad = 0;  // mean obliquity + dEpsRad
};

// Nutation and obliquity at jdTT.
Nutation nutation(double jdTT);

// Nutation in longitude from the 13 largest terms of the same series (those
// of at least 0.01"; within 0.1" of the full series). All apparent
// longitudes of the program (Sun and Moon) add this one.
double nutationInLongitudeRad(double jdTT);

// Mean obliquity of the ecliptic of date (Laskar 1986), radians.
double meanObliquityRad(double jdTT);

struct SunPosition {
    double lonRad = 0;   // ecliptic longitude, 0..2pi
    double latRad = 0;   // ecliptic latitude (|lat| < 1.2")
    double distAU = 0;   // Earth-Sun distance, astronomical units
};

// Geometric geocentric position referred to the mean ecliptic and equinox
// of date (FK5): no nutation, no aberration.
SunPosition sunGeometric(double jdTT);

// Apparent geocentric position referred to the true equinox of date:
// sunGeometric + nutation in longitude + annual aberration (-20.4898"/R).
SunPosition sunApparent(double jdTT);
// The same with the nutation in longitude at jdTT given
// (nutationInLongitudeRad(jdTT)), for callers that want the Moon as well.
SunPosition sunApparent(double jdTT, double nutationLonRad);

// The Sun over a few hours from one evaluation of its series: the VSOP87
// sums at jdTT with their first four derivatives, from which sunApparentNear
// gives sunApparent at instants close by (for the eclipse geometry). Within
// 0.25 day of jdTT it differs from sunApparent by rounding only: 1e-5" at
// most, where the Earth's longitude has run to 30,000 rad at the ends of
// -3200..6000 (the neglected fifth derivative is largest for the Moon's term in
// the Earth's longitude, 3136e-8 rad at 77714 rad per millennium:
// (77714 * 0.25 / 365250)^5 / 120 of it, 1e-13 rad).
struct SunSeriesNear {
    double jdTT = 0;
    // Per series and power of tau: the sum and its derivatives in tau.
    double l[6][5] = {}, b[3][5] = {}, r[5][5] = {};
};
SunSeriesNear sunSeriesNear(double jdTT);
SunPosition sunApparentNear(const SunSeriesNear& near, double jdTT, double nutationLonRad);

// Only the apparent longitude (true equinox of date, 0..2pi), the value of
// sun_app(): as sunApparent(jdTT).lonRad from the VSOP87 terms of at least
// 0.1" (within 1.3" of it over -3200..6000).
double sunApparentLongitudeRad(double jdTT);

// The longitude of sunApparentLongitudeRad without the nutation (mean
// equinox of date, aberration applied), and its rate (rad/day). Used by the
// phase search, where the nutation cancels.
struct LongitudeAndRate {
    double lonRad = 0;          // 0..2pi
    double rateRadPerDay = 0;
};
LongitudeAndRate sunAberratedLongitudeAndRate(double jdTT);

// The longitude of sunAberratedLongitudeAndRate alone (no rate), for the
// phase search, which takes the Sun's rate from its mean motion.
double sunAberratedLongitudeRad(double jdTT);

} // namespace lunavex::theory
