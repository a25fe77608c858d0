#pragma once
// The Sun and the Moon as seen from a place (namespace lunavex::sky):
// Greenwich sidereal time, geocentric and topocentric equatorial
// coordinates, altitude and azimuth. Instants come in as UT (InstantUT);
// the theories are asked at the TT of TimeScales.h (the program's one
// delta T).
//
// Methods: Earth rotation angle and the IAU 2006 expression of Greenwich
// mean sidereal time (Capitaine et al. 2003; the precession that the Sun and
// Moon theories use), plus the equation of the equinoxes dPsi cos(eps) for
// the apparent sidereal time. Positions are the apparent ones of
// SolarTheory.h and LunarTheory.h (true equator and equinox of date); the
// topocentric position subtracts the observer's geocentric vector on the
// ellipsoid (Meeus, Astronomical Algorithms ch. 11 and 40), so the Moon's
// parallax (up to 61') is exact in direction and distance. No polar motion,
// no diurnal aberration (0.3" at most).
//
// Altitudes are of the body's centre; "airless" is the geometric altitude,
// "apparent" adds the standard refraction (Saemundsson's formula, Meeus
// 16.4, 10 degrees C and 1010 hPa) above -1 degree and nothing below.
// Azimuth is measured from north through east, 0..360 degrees.
#include "astronomy/Place.h"
#include "astronomy/TimeScales.h"

namespace lunavex::sky {

enum class Body { Moon, Sun };

// Status of every entry point of the sky layer.
enum class SkyStatus {
    Ok,
    InvalidPlace,      // isValidPlace is false
    OutOfRange,        // an instant outside kFirstSkyJdUT..kLastSkyJdUT or not finite
    InvalidInterval,   // an interval that is empty, reversed or longer than kLongestIntervalDays
    NotFound,          // a search reached the end of the range without a result
};

// Instants the sky layer answers for (UT): 3201 BCE (-3200) January 1 to
// 6000 December 31, the range of the theories' tests.
inline constexpr double kFirstSkyJdUT = 552283.5;
inline constexpr double kLastSkyJdUT = 3912880.5;

// Greenwich mean and apparent sidereal time at jdUT, radians 0..2pi.
double greenwichMeanSiderealTimeRad(InstantUT t);
double greenwichApparentSiderealTimeRad(InstantUT t);

struct Equatorial {
    double raRad = 0;    // right ascension, 0..2pi, true equinox of date
    double decRad = 0;   // declination
    double distKm = 0;   // distance from the Earth's centre (geocentric) or the observer
};

// Apparent geocentric equatorial coordinates at t.
Equatorial geocentricEquatorial(Body body, InstantUT t);

// The same seen from the place (parallax applied). Ok, InvalidPlace or
// OutOfRange (out is then left as it was).
SkyStatus topocentricEquatorial(Body body, const Place& place, InstantUT t, Equatorial& out);

struct Horizontal {
    double airlessAltitudeDeg = 0;    // topocentric, of the centre, no refraction
    double apparentAltitudeDeg = 0;   // with the standard refraction
    double azimuthDeg = 0;            // from north through east
    double hourAngleDeg = 0;          // topocentric local hour angle, -180..180 (west positive)
    double semidiameterDeg = 0;       // apparent radius seen from the place
    double distKm = 0;                // from the observer
};

// Altitude and azimuth at t. Ok, InvalidPlace or OutOfRange.
SkyStatus horizontal(Body body, const Place& place, InstantUT t, Horizontal& out);

// Refraction (degrees) to add to an airless altitude (degrees).
double standardRefractionDeg(double airlessAltitudeDeg);

} // namespace lunavex::sky
