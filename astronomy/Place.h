#pragma once
// A place on the Earth from which the sky is seen (namespace lunavex::sky).
//
// Conventions: geodetic latitude in degrees, north positive (-90..90);
// longitude in degrees, east positive (-180..180); height in metres above
// sea level (the reference ellipsoid: equatorial radius 6378.137 km,
// flattening 1/298.257223563). The height moves the observer away from the
// Earth's centre (it enters the topocentric parallax); it does not lower the
// horizon: rise and set are reckoned on the astronomical horizon with the
// refraction of sea level (RiseSet.h).
#include <cmath>

namespace lunavex::sky {

inline constexpr double kLowestHeightM = -500.0;     // shores of the Dead Sea: -430 m
inline constexpr double kHighestHeightM = 10000.0;   // above the highest summit

struct Place {
    double latDeg = 0;    // geodetic latitude, north positive
    double lonDeg = 0;    // longitude, east positive
    double heightM = 0;   // height above sea level, metres
};

// True when every field is finite and within the ranges above.
inline bool isValidPlace(const Place& p)
{
    return std::isfinite(p.latDeg) && std::isfinite(p.lonDeg) && std::isfinite(p.heightM) &&
           p.latDeg >= -90.0 && p.latDeg <= 90.0 && p.lonDeg >= -180.0 && p.lonDeg <= 180.0 &&
           p.heightM >= kLowestHeightM && p.heightM <= kHighestHeightM;
}

} // namespace lunavex::sky
