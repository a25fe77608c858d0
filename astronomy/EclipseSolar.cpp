// Solar eclipses: the Moon's shadow on the fundamental plane (the plane
// through the Earth's centre perpendicular to the shadow axis), after the
// Besselian elements of the Explanatory Supplement and Meeus ch. 54, built
// from the apparent positions of the Sun and the Moon.
//
// Conventions of NASA's canons: Earth equatorial radius 6378.137 km,
// flattening through e^2 = 0.00669438; solar semi-diameter 959.63" at 1 au;
// lunar radius k = 0.2725076 Earth radii for the penumbra and 0.2722810 for
// the umbra (the mean limb profile, as NASA uses for total and annular
// phases). Greatest eclipse is the instant when the shadow axis passes
// closest to the Earth's centre; the eclipse is central when the axis meets
// the Earth (the ellipsoid), total/annular by the sign of the umbral radius
// on the Earth's surface, hybrid when that sign changes along the path.
#include "astronomy/Eclipse.h"
#include "astronomy/EclipseGeometry.h"
#include "astronomy/EclipseWindow.h"
#include "astronomy/syzyg.h"

#include <algorithm>
#include <cmath>

namespace lunavex::eclipse {
namespace {

constexpr double kMoonRadiusPenumbra = 0.2725076;  // Earth radii
constexpr double kMoonRadiusUmbra = 0.2722810;
constexpr double kEarthE2 = 0.00669438;

// Fundamental-plane quantities at one instant, Earth equatorial radii.
struct Plane {
    double x = 0, y = 0;       // Moon's shadow axis on the plane (x east, y north)
    double rho1 = 1;           // ellipsoid's semi-minor axis in y on the plane
    double tanF1 = 0, tanF2 = 0;
    double l1 = 0, l2 = 0;     // penumbral / umbral radius on the plane (l2 < 0: total)
};

// Apparent positions referred to the true equator of date (obliquity held
// fixed over the hours of one eclipse).
Plane planeOf(const BodyPositions& b, double obliquityRad)
{
    const Vec3 sun =
        eclipticToEquatorial(fromSpherical(b.sunLonRad, b.sunLatRad, b.sunDistAU * kAuKm), obliquityRad);
    const Vec3 moon = eclipticToEquatorial(fromSpherical(b.moonLonRad, b.moonLatRad, b.moonDistKm), obliquityRad);
    // Axis direction, from the Moon toward the Sun.
    const Vec3 gVec = sub(sun, moon);
    const double gLen = norm(gVec);
    const Vec3 g = scale(gVec, 1.0 / gLen);
    // Declination d and right ascension a of the axis; plane axes.
    const double cosD = std::hypot(g.x, g.y);
    const double sinD = g.z;
    const double cosA = g.x / cosD, sinA = g.y / cosD;
    const Vec3 ex{-sinA, cosA, 0.0};
    const Vec3 ey{-sinD * cosA, -sinD * sinA, cosD};

    Plane p;
    const Vec3 moonR = scale(moon, 1.0 / kEarthRadiusKm);
    p.x = dot(moonR, ex);
    p.y = dot(moonR, ey);
    const double z = dot(moonR, g);  // Moon's height above the plane, ~55..64
    p.rho1 = std::sqrt(1.0 - kEarthE2 * cosD * cosD);

    const double sinF1 = (kSunRadiusKm + kMoonRadiusPenumbra * kEarthRadiusKm) / gLen;
    const double sinF2 = (kSunRadiusKm - kMoonRadiusUmbra * kEarthRadiusKm) / gLen;
    const double cosF1 = std::sqrt(1.0 - sinF1 * sinF1);
    const double cosF2 = std::sqrt(1.0 - sinF2 * sinF2);
    p.tanF1 = sinF1 / cosF1;
    p.tanF2 = sinF2 / cosF2;
    p.l1 = z * p.tanF1 + kMoonRadiusPenumbra / cosF1;
    p.l2 = z * p.tanF2 - kMoonRadiusUmbra / cosF2;
    return p;
}

Plane planeAt(const PositionWindow& window, double jdTT, double obliquityRad)
{
    return planeOf(window.at(jdTT), obliquityRad);
}

// Whether the umbra (total) or the antumbra (annular) of a shadow axis that
// misses the Earth by `miss` radii reaches the surface. A surface point near
// the limb, rho from the Earth's centre on the plane and zeta above it, lies
// miss + (1 - rho) from the axis, where the umbral radius is
// l2 - zeta tanF2: total if that is negative and its size exceeds the
// distance, annular if it is positive and does. The shadow is at most about
// 0.012 radius wide, so the points within 0.015 of the limb decide.
struct UmbraContact {
    bool total = false, annular = false;
};

UmbraContact umbraOnSurface(double miss, double l2, double tanF2)
{
    UmbraContact out;
    constexpr int kSteps = 60;
    constexpr double kDepth = 0.015;
    for (int i = 0; i <= kSteps; ++i) {
        const double depth = kDepth * i / kSteps;  // 1 - rho
        const double rho = 1.0 - depth;
        const double zeta = std::sqrt(1.0 - rho * rho);
        const double radius = l2 - zeta * tanF2;
        const double distance = miss + depth;
        if (distance < std::fabs(radius)) {
            if (radius < 0)
                out.total = true;
            else
                out.annular = true;
        }
    }
    return out;
}

} // namespace

Circumstances solarCircumstances(int32_t lunation, double newMoonJdTT)
{
    Circumstances c;
    const double eps = trueObliquityRad(newMoonJdTT);
    const PositionWindow window(newMoonJdTT);

    // Greatest eclipse: least x^2 + y^2 of the shadow axis on the plane.
    // From the true syzygy within the window, wherever the caller's start
    // was: the search below fixes the shadow's velocity at its start.
    const double syzygyTT = window.elongationInstant(newMoonJdTT, 0.0);
    const auto closest = closestApproach(syzygyTT, [&](double t) { return planeAt(window, t, eps); });
    const double t = closest.jdTT;
    const Plane& p = closest.sample;
    const double vx = closest.vx, vy = closest.vy;  // radii per day
    c.maxEclipseTT = t;
    c.gamma = std::copysign(std::hypot(p.x, p.y), p.y);

    // Least distance of the axis from the ellipsoid's centre in units of the
    // ellipsoid's section (y stretched by 1 / rho1), along the same line.
    const double y1 = p.y / p.rho1, vy1 = vy / p.rho1;
    const double w2 = vx * vx + vy1 * vy1;
    const double along = (p.x * vx + y1 * vy1) / w2;
    const double m2 = std::max(0.0, p.x * p.x + y1 * y1 - along * along * w2);
    const double m = std::sqrt(m2);
    c.axisDistance = m;
    c.umbraRadius = p.l2;
    c.umbraRadiusAtEnds = p.l2;

    if (m < 1.0) {
        // Central: the axis meets the Earth. On the surface below the axis
        // at greatest eclipse (height zeta above the plane) the umbral
        // radius is l2 - zeta tanF2; where the path begins and ends
        // (zeta = 0) it is l2 itself.
        const double zeta = std::sqrt(std::max(0.0, 1.0 - p.x * p.x - y1 * y1));
        const double umbraAtMax = p.l2 - zeta * p.tanF2;
        const double penumbraAtMax = p.l1 - zeta * p.tanF1;
        c.magnitude = (penumbraAtMax - umbraAtMax) / (penumbraAtMax + umbraAtMax);
        // Along the central line: the umbral radius on the surface,
        // l2 - zeta tanF2, is least where the axis runs deepest (zeta
        // largest, near the middle of the path) and equals l2 where the path
        // begins and ends (zeta = 0). Sampled along the line; the axis moves
        // on a straight line across the ellipsoid's section.
        const double half = std::sqrt((1.0 - m2) / w2);  // days from the middle to either end
        const double tMid = t - along;
        double leastUmbra = umbraAtMax;
        double endUmbra = -1.0;
        constexpr int kSamples = 8;
        for (int i = 0; i <= kSamples; ++i) {
            const double ti = tMid - half + 2.0 * half * i / kSamples;
            const Plane pi = planeAt(window, ti, eps);
            if (i == 0 || i == kSamples) {
                endUmbra = std::max(endUmbra, pi.l2);
                continue;
            }
            const double yi = pi.y / pi.rho1;
            const double zi = std::sqrt(std::max(0.0, 1.0 - pi.x * pi.x - yi * yi));
            leastUmbra = std::min(leastUmbra, pi.l2 - zi * pi.tanF2);
        }
        c.umbraRadiusAtEnds = endUmbra;
        if (leastUmbra > 0)
            c.type = kSolarCentralAnnular;
        else
            c.type = (endUmbra > 0) ? kSolarCentralHybrid : kSolarCentralTotal;
    } else {
        // Non-central: the axis misses the Earth; the umbra or antumbra
        // (radius |l2|) may still touch it, else only the penumbra (radius
        // l1) does. m - 1 is the miss distance in the stretched units; back
        // in Earth radii it shrinks by the ellipsoid's radius along the
        // direction of the axis, |(x, y)| / m.
        const double miss = (m - 1.0) * std::hypot(p.x, p.y) / m;
        c.magnitude = (p.l1 - miss) / (p.l1 + p.l2);
        const UmbraContact touch = umbraOnSurface(miss, p.l2, p.tanF2);
        if (touch.total && touch.annular)
            c.type = kSolarNonCentralHybrid;
        else if (touch.total)
            c.type = kSolarNonCentralTotal;
        else if (touch.annular)
            c.type = kSolarNonCentralAnnular;
        else if (miss < p.l1)
            c.type = kSolarPartial;
        else
            c.type = kEclipseNone;
    }
    if (c.type != kEclipseNone)
        c.saros = sarosNumber(lunation, 0);
    return c;
}

namespace {

// Penumbra's edge beyond the Earth's limb on the fundamental plane, Earth
// radii (negative while it overlaps the disc). The limb is the ellipsoid's
// section, semi-axes 1 (x) and rho1 (y); its radius toward the shadow axis
// stands for the distance to its nearest point, which differs by a
// fraction of the flattening squared. At the limb the surface lies in the
// plane (zeta = 0), so the penumbra's radius there is l1 itself.
double penumbraGap(const Plane& p)
{
    const double d = std::hypot(p.x, p.y);
    const double c = (d > 0) ? p.x / d : 1.0, s = (d > 0) ? p.y / d : 0.0;
    const double limb = 1.0 / std::sqrt(c * c + s * s / (p.rho1 * p.rho1));
    return d - limb - p.l1;
}

} // namespace

ContactStatus solarPenumbralContacts(double maxEclipseTT, PenumbralContacts& out)
{
    const double eps = trueObliquityRad(maxEclipseTT);
    const PositionWindow window(maxEclipseTT);
    const auto gapAt = [&](double t) { return penumbraGap(planeAt(window, t, eps)); };
    const Plane p0 = planeAt(window, maxEclipseTT, eps);
    const double gap0 = penumbraGap(p0);
    if (!(gap0 < 0))
        return ContactStatus::NoEclipse;
    // First guess: the axis on a straight line at its speed at greatest
    // eclipse, the penumbra reaching the limb at 1 + l1 from the centre.
    constexpr double kStep = 1.0 / 1440.0;  // one minute
    const Plane q = planeAt(window, maxEclipseTT + kStep, eps);
    const double speed = std::hypot(q.x - p0.x, q.y - p0.y) / kStep;  // radii per day
    const double reach = 1.0 + p0.l1, least = std::hypot(p0.x, p0.y);
    const double half = std::sqrt(std::max(0.0, reach * reach - least * least)) / speed;
    // Secant steps from two guesses a minute apart on each side; the gap
    // grows almost linearly there (the axis crosses the limb at an angle).
    double contact[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        const double sign = side == 0 ? -1.0 : 1.0;
        double ta = maxEclipseTT + sign * half, tb = ta + sign * kStep;
        double fa = gapAt(ta), fb = gapAt(tb);
        bool done = false;
        for (int i = 0; i < 12 && !done; ++i) {
            if (fb == fa)
                break;
            const double tc = tb - fb * (tb - ta) / (fb - fa);
            ta = tb;
            fa = fb;
            tb = tc;
            fb = gapAt(tb);
            done = std::fabs(tb - ta) < 1e-7;  // 0.01 s
        }
        if (!done || !std::isfinite(tb))
            return ContactStatus::NotConverged;
        contact[side] = tb;
    }
    if (!(contact[0] < maxEclipseTT && maxEclipseTT < contact[1]))
        return ContactStatus::NotConverged;
    out.p1TT = contact[0];
    out.p4TT = contact[1];
    return ContactStatus::Ok;
}

} // namespace lunavex::eclipse
