#pragma once
// Small vector helpers and the true obliquity for the eclipse geometry
// (internal to platform/syzyg).
#include "platform/sun/SolarTheory.h"

#include <cmath>

namespace lunavex::eclipse {

inline constexpr double kAuKm = 149597870.7;
inline constexpr double kEarthRadiusKm = 6378.137;  // equatorial

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 scale(const Vec3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double norm(const Vec3& a) { return std::sqrt(dot(a, a)); }

// Rectangular vector of a spherical position (longitude, latitude, distance).
inline Vec3 fromSpherical(double lonRad, double latRad, double dist)
{
    const double cb = std::cos(latRad);
    return {dist * cb * std::cos(lonRad), dist * cb * std::sin(lonRad), dist * std::sin(latRad)};
}

// Ecliptic of date -> equator of date (rotation about x by the obliquity).
inline Vec3 eclipticToEquatorial(const Vec3& v, double obliquityRad)
{
    const double c = std::cos(obliquityRad), s = std::sin(obliquityRad);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

inline double trueObliquityRad(double jdTT) { return theory::nutation(jdTT).trueObliquityRad; }

} // namespace lunavex::eclipse
