// Lunar eclipses: the Moon's centre against the axis of the Earth's shadow
// (the direction opposite the apparent Sun), with the shadow radii of the
// classical theory (Explanatory Supplement; Meeus ch. 54):
//   umbra     = f * (0.998340 pi_moon) + pi_sun - s_sun
//   penumbra  = f * (0.998340 pi_moon) + pi_sun + s_sun
// Danjon enlarges the Earth's radius by 1/85 (f = 1 + 1/85 on the parallax);
// Chauvenet enlarges both radii by 1/50. 0.998340 reduces the equatorial
// parallax to the Earth's mean radius at latitude 45 degrees.
// Magnitudes are fractions of the Moon's diameter inside each shadow at
// greatest eclipse; the semi-durations are half the time between the first
// and last contacts of each phase.
#include "astronomy/Eclipse.h"
#include "astronomy/EclipseGeometry.h"
#include "astronomy/EclipseWindow.h"
#include "astronomy/syzyg.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lunavex::eclipse {
namespace {

constexpr double kMoonRadius = 0.2724880;  // Earth radii (lunar eclipse convention)

// The Moon relative to the shadow axis at one instant; angles in radians as
// seen from the Earth's centre.
struct Shadow {
    double x = 0, y = 0;      // Moon's centre off the axis (ecliptic east, north)
    double theta = 0;         // its angular distance from the axis
    double umbra = 0;         // umbral radius
    double penumbra = 0;      // penumbral radius
    double moonRadius = 0;    // Moon's semi-diameter
    double moonDistKm = 0;
};

Shadow shadowOf(const BodyPositions& b, ShadowRule rule)
{
    const Vec3 moon = fromSpherical(b.moonLonRad, b.moonLatRad, 1.0);
    // Shadow axis: opposite the Sun.
    const Vec3 a = fromSpherical(b.sunLonRad + std::numbers::pi, -b.sunLatRad, 1.0);
    // e1 = unit(z x a) (toward increasing longitude), e2 = a x e1 (north).
    const double h = std::hypot(a.x, a.y);
    const Vec3 e1{-a.y / h, a.x / h, 0.0};
    const Vec3 e2{a.y * e1.z - a.z * e1.y, a.z * e1.x - a.x * e1.z, a.x * e1.y - a.y * e1.x};

    Shadow s;
    s.x = dot(moon, e1);
    s.y = dot(moon, e2);
    s.theta = std::atan2(std::hypot(s.x, s.y), dot(moon, a));
    s.moonDistKm = b.moonDistKm;

    const double sunKm = b.sunDistAU * kAuKm;
    const double piMoon = std::asin(kEarthRadiusKm / b.moonDistKm);
    const double piSun = std::asin(kEarthRadiusKm / sunKm);
    const double sSun = std::asin(kSunRadiusKm / sunKm);
    s.moonRadius = std::asin(kMoonRadius * kEarthRadiusKm / b.moonDistKm);
    const double pi1 = 0.998340 * piMoon;
    if (rule == ShadowRule::Danjon) {
        const double earth = pi1 * (1.0 + 1.0 / 85.0);
        s.umbra = earth + piSun - sSun;
        s.penumbra = earth + piSun + sSun;
    } else {
        s.umbra = 1.02 * (pi1 + piSun - sSun);
        s.penumbra = 1.02 * (pi1 + piSun + sSun);
    }
    return s;
}

Shadow shadowAt(const PositionWindow& window, double jdTT, ShadowRule rule)
{
    return shadowOf(window.at(jdTT), rule);
}

// Which contact radius: the Moon's centre at (shadow radius + sign * Moon's radius).
enum class Contact { Penumbral, Umbral, Total };

double contactRadius(const Shadow& s, Contact c)
{
    switch (c) {
    case Contact::Penumbral: return s.penumbra + s.moonRadius;
    case Contact::Umbral: return s.umbra + s.moonRadius;
    case Contact::Total: return s.umbra - s.moonRadius;
    }
    return 0;
}

// Instant of a contact on one side (dir -1 before, +1 after greatest
// eclipse tMax, where the Moon is thetaMin off the axis and moves at omega
// radians per day relative to it). Linear start, then Newton steps on the
// true distance.
double contactTime(const PositionWindow& window, double tMax, double thetaMin, double omega, const Shadow& atMax,
                   Contact c, ShadowRule rule, int dir)
{
    const double r0 = contactRadius(atMax, c);
    double t = tMax + dir * std::sqrt(std::max(0.0, r0 * r0 - thetaMin * thetaMin)) / omega;
    for (int i = 0; i < 4; ++i) {
        const Shadow s = shadowAt(window, t, rule);
        const double f = s.theta - contactRadius(s, c);
        // d(theta)/dt on the straight path: omega^2 (t - tMax) / theta.
        const double slope = omega * omega * (t - tMax) / std::max(s.theta, 1e-9);
        if (std::fabs(slope) < 1e-12)
            break;
        const double dt = -f / slope;
        t += dt;
        if (std::fabs(dt) < 2e-6)  // 0.2 s
            break;
    }
    return t;
}

} // namespace

Circumstances lunarCircumstances(int32_t lunation, double fullMoonJdTT, ShadowRule rule)
{
    Circumstances c;
    // Greatest eclipse: least distance of the Moon's centre from the axis.
    const PositionWindow window(fullMoonJdTT);
    // From the true syzygy within the window, wherever the caller's start
    // was: the search below fixes the shadow's velocity at its start.
    const double syzygyTT = window.elongationInstant(fullMoonJdTT, std::numbers::pi);
    const auto closest = closestApproach(syzygyTT, [&](double t) { return shadowAt(window, t, rule); });
    const double t = closest.jdTT;
    const Shadow& s = closest.sample;
    const double vx = closest.vx, vy = closest.vy;  // radians per day
    const double v2 = vx * vx + vy * vy;

    const double penMag = (s.penumbra + s.moonRadius - s.theta) / (2 * s.moonRadius);
    if (penMag <= 0)
        return Circumstances{};
    const double umbMag = (s.umbra + s.moonRadius - s.theta) / (2 * s.moonRadius);
    c.maxEclipseTT = t;
    c.gamma = std::copysign(s.moonDistKm * std::sin(s.theta) / kEarthRadiusKm, s.y);
    c.magnitude = umbMag;
    c.penumbralMagnitude = penMag;
    c.type = umbMag >= 1.0 ? kLunarTotal : umbMag > 0.0 ? kLunarPartial : kLunarPenumbral;

    const double omega = std::sqrt(v2);
    auto semiDurationMin = [&](Contact k) {
        const double t1 = contactTime(window, t, s.theta, omega, s, k, rule, -1);
        const double t2 = contactTime(window, t, s.theta, omega, s, k, rule, +1);
        return (t2 - t1) / 2.0 * 1440.0;
    };
    c.penumbralSemiDurationMin = semiDurationMin(Contact::Penumbral);
    if (c.type >= kLunarPartial)
        c.umbralSemiDurationMin = semiDurationMin(Contact::Umbral);
    if (c.type == kLunarTotal)
        c.totalSemiDurationMin = semiDurationMin(Contact::Total);
    c.saros = sarosNumber(lunation, 2);
    return c;
}

} // namespace lunavex::eclipse
