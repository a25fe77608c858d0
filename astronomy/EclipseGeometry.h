#pragma once
// Small vector helpers and the true obliquity for the eclipse geometry
// (internal to astronomy/).
#include "astronomy/SolarTheory.h"

#include <cmath>

namespace lunavex::eclipse {

inline constexpr double kAuKm = 149597870.7;
inline constexpr double kEarthRadiusKm = 6378.137;  // equatorial
inline constexpr double kSunRadiusKm = 959.63 / 206264.80624709636 * kAuKm;  // 959.63" at 1 au, about 695 990 km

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

// Closest approach to the origin of a point (x, y) that moves along an almost
// straight line at an almost constant speed for hours (the shadow axis on the
// fundamental plane, the Moon relative to the shadow axis). `at(t)` samples
// it at jdTT t. The velocity is taken once over 10 minutes from the start;
// a few linearised steps then converge to well below a second.
template <typename Sample>
struct ClosestApproach {
    double jdTT = 0;
    Sample sample;
    double vx = 0, vy = 0;  // units of x and y per day, at the start
};

template <typename At>
auto closestApproach(double startJdTT, At&& at) -> ClosestApproach<decltype(at(startJdTT))>
{
    constexpr double kStep = 10.0 / 1440.0;  // 10 minutes
    ClosestApproach<decltype(at(startJdTT))> c{startJdTT, at(startJdTT)};
    const auto q = at(startJdTT + kStep);
    c.vx = (q.x - c.sample.x) / kStep;
    c.vy = (q.y - c.sample.y) / kStep;
    const double v2 = c.vx * c.vx + c.vy * c.vy;
    for (int i = 0; i < 6; ++i) {
        const double dt = -(c.sample.x * c.vx + c.sample.y * c.vy) / v2;
        c.jdTT += dt;
        c.sample = at(c.jdTT);
        if (std::fabs(dt) < 1e-7)  // 0.01 s
            break;
    }
    return c;
}

} // namespace lunavex::eclipse
