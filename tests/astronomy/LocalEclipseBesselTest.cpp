// Local circumstances of solar eclipses against an independent method: the
// classical one of Besselian elements (Explanatory Supplement to the
// Astronomical Ephemeris, 1961, ch. 9; Meeus, Elements of Solar Eclipses),
// written here from its formulas and evaluated on the theories directly.
//
// The program finds the contacts from the angular separation of the
// topocentric Sun and Moon; this test puts the Moon's shadow cones on the
// fundamental plane (through the Earth's centre, perpendicular to the
// Sun-Moon axis), the observer at (xi, eta, zeta) on it, and solves
//   m = |(x - xi, y - eta)| = L1 = l1 - zeta tan f1   (first and last contact)
//   m = |L2|,  L2 = l2 - zeta tan f2                   (second and third)
// with magnitude (L1 - m) / (L1 + L2) at the least m. Both use the same Sun
// and Moon theories and delta T, so they agree to well under a second; the
// cities and eclipses below span -584 to 2026 and one far future eclipse.
#include "astronomy/Constants.h"
#include "astronomy/LocalEclipse.h"
#include "astronomy/LunarTheory.h"
#include "astronomy/Sky.h"
#include "astronomy/SolarTheory.h"
#include "astronomy/syzyg.h"
#include "EclipseRefData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace lunavex::sky {
namespace {

using eclipse::testdata::gregorianJdn;

constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthKm = 6378.137;
constexpr double kAuKm = 149597870.7;
constexpr double kSunRadiusER = 959.63 / 206264.80624709636 * kAuKm / kEarthKm;

struct V3 {
    double x, y, z;
};

V3 equatorial(double lon, double lat, double dist, double eps)
{
    const double x = dist * std::cos(lat) * std::cos(lon), y = dist * std::cos(lat) * std::sin(lon),
                 z = dist * std::sin(lat);
    return {x, std::cos(eps) * y - std::sin(eps) * z, std::sin(eps) * y + std::cos(eps) * z};
}

// The observer's side of the Besselian method at one UT instant.
struct Shadow {
    double m = 0;        // distance of the observer from the shadow axis, Earth radii
    double L1 = 0, L2 = 0;
};

Shadow shadowAt(const Place& place, double jdUT, double k1, double k2)
{
    const double jdTT = ToTT(InstantUT{jdUT}).jd;
    const double eps = theory::nutation(jdTT).trueObliquityRad;
    const theory::SunPosition s = theory::sunApparent(jdTT);
    const theory::MoonPosition mo = theory::moonApparent(jdTT);
    const V3 sun = equatorial(s.lonRad, s.latRad, s.distAU * kAuKm / kEarthKm, eps);
    const V3 moon = equatorial(mo.lonRad, mo.latRad, mo.distKm / kEarthKm, eps);
    const V3 G{sun.x - moon.x, sun.y - moon.y, sun.z - moon.z};
    const double g = std::sqrt(G.x * G.x + G.y * G.y + G.z * G.z);
    const double d = std::asin(G.z / g), a = std::atan2(G.y, G.x);
    const double x = -moon.x * std::sin(a) + moon.y * std::cos(a);
    const double y = -moon.x * std::sin(d) * std::cos(a) - moon.y * std::sin(d) * std::sin(a) + moon.z * std::cos(d);
    const double z = (moon.x * G.x + moon.y * G.y + moon.z * G.z) / g;
    const double sinF1 = (kSunRadiusER + k1) / g, sinF2 = (kSunRadiusER - k2) / g;
    const double cosF1 = std::sqrt(1 - sinF1 * sinF1), cosF2 = std::sqrt(1 - sinF2 * sinF2);
    const double l1 = z * sinF1 / cosF1 + k1 / cosF1;
    const double l2 = z * sinF2 / cosF2 - k2 / cosF2;
    const double mu = greenwichApparentSiderealTimeRad(InstantUT{jdUT}) - a;
    // Observer: geocentric latitude and distance on the ellipsoid.
    const double f = 1 / 298.257223563, phi = place.latDeg * kPi / 180;
    const double u = std::atan((1 - f) * std::tan(phi));
    const double h = place.heightM / 1000 / kEarthKm;
    const double rhoSin = (1 - f) * std::sin(u) + h * std::sin(phi), rhoCos = std::cos(u) + h * std::cos(phi);
    const double H = mu + place.lonDeg * kPi / 180;
    const double xi = rhoCos * std::sin(H);
    const double eta = rhoSin * std::cos(d) - rhoCos * std::cos(H) * std::sin(d);
    const double zeta = rhoSin * std::sin(d) + rhoCos * std::cos(H) * std::cos(d);
    Shadow sh;
    sh.m = std::hypot(x - xi, y - eta);
    sh.L1 = l1 - zeta * sinF1 / cosF1;
    sh.L2 = l2 - zeta * sinF2 / cosF2;
    return sh;
}

// Golden-section least m near t0, and bisection for the contacts.
double leastM(const Place& p, double t0)
{
    double a = t0 - 0.15, b = t0 + 0.15;
    // Coarse scan first (m has one minimum within the eclipse).
    double best = a, bestM = 1e9;
    for (double t = a; t <= b; t += 1.0 / 1440) {
        const double m = shadowAt(p, t, 0.2725076, 0.2722810).m;
        if (m < bestM) {
            bestM = m;
            best = t;
        }
    }
    a = best - 1.0 / 1440;
    b = best + 1.0 / 1440;
    const double r = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 60; ++i) {
        const double c = b - r * (b - a), d = a + r * (b - a);
        if (shadowAt(p, c, 0.2725076, 0.2722810).m < shadowAt(p, d, 0.2725076, 0.2722810).m)
            b = d;
        else
            a = c;
    }
    return 0.5 * (a + b);
}

template <typename F>
double bisect(F&& f, double a, double b)
{
    double fa = f(a);
    for (int i = 0; i < 50; ++i) {
        const double c = 0.5 * (a + b);
        const double fc = f(c);
        if ((fc > 0) == (fa > 0)) {
            a = c;
            fa = fc;
        } else {
            b = c;
        }
    }
    return 0.5 * (a + b);
}

TEST(LocalEclipseBessel, ContactsAndMagnitudeAgree)
{
    struct Case {
        const char* city;
        Place place;
        int y, m, d;
    };
    const Case cases[] = {
        {"Miletus", {37.53, 27.28, 0}, -584, 5, 28},
        {"Munich", {48.14, 11.58, 520}, 1999, 8, 11},
        {"London", {51.51, -0.13, 20}, 1999, 8, 11},
        {"Nashville", {36.16, -86.78, 180}, 2017, 8, 21},
        {"Los Angeles", {34.05, -118.24, 90}, 2017, 8, 21},
        {"Albuquerque", {35.08, -106.65, 1600}, 2023, 10, 14},
        {"Mexico City", {19.43, -99.13, 2240}, 2023, 10, 14},
        {"Dallas", {32.78, -96.80, 140}, 2024, 4, 8},
        {"Mazatlan", {23.25, -106.41, 10}, 2024, 4, 8},
        {"Montreal", {45.50, -73.57, 40}, 2024, 4, 8},
        {"New York", {40.71, -74.01, 10}, 2024, 4, 8},
        {"Toronto", {43.65, -79.38, 80}, 2021, 6, 10},
        {"Madrid", {40.42, -3.70, 650}, 2026, 8, 12},
        {"Reykjavik", {64.15, -21.94, 20}, 2026, 8, 12},
    };
    double worstS = 0, worstMag = 0;
    int compared = 0;
    std::printf("%-12s %-11s %-4s %9s %9s %9s %9s %9s %8s\n", "city", "date", "kind", "c1", "c2", "max", "c3", "c4",
                "mag");
    for (const Case& c : cases) {
        const double jd = static_cast<double>(gregorianJdn(c.y, c.m, c.d));
        const int32_t lunation =
            static_cast<int32_t>(std::lround((jd - kLunation0MeanNewMoonJde) / kMeanSynodicMonthDays));
        LocalSolarEclipse e;
        ASSERT_EQ(localSolarEclipse(c.place, lunation, e), SkyStatus::Ok);
        ASSERT_NE(e.kind, LocalSolarKind::NotSeen) << c.city;
        const double tc = ToUT(InstantTT{e.globalMaxTT}).jd;
        const double tMax = leastM(c.place, tc);
        const Shadow sMax = shadowAt(c.place, tMax, 0.2725076, 0.2722810);
        const double mag = (sMax.L1 - sMax.m) / (sMax.L1 + sMax.L2);
        auto outer = [&](double t) {
            const Shadow s = shadowAt(c.place, t, 0.2725076, 0.2722810);
            return s.m - s.L1;
        };
        auto inner = [&](double t) {
            const Shadow s = shadowAt(c.place, t, 0.2725076, 0.2722810);
            return s.m - std::fabs(s.L2);
        };
        const double c1 = bisect(outer, tMax - 0.15, tMax), c4 = bisect(outer, tMax, tMax + 0.15);
        const bool central = inner(tMax) < 0;
        EXPECT_EQ(central, e.kind == LocalSolarKind::Total || e.kind == LocalSolarKind::Annular) << c.city;
        if (central) {
            EXPECT_EQ(sMax.L2 < 0, e.kind == LocalSolarKind::Total) << c.city;
        }
        const double dMax = (e.maximum.jdUT - tMax) * 86400, d1 = (e.c1.jdUT - c1) * 86400,
                     d4 = (e.c4.jdUT - c4) * 86400;
        EXPECT_LT(std::fabs(d1), 10.0) << c.city;
        EXPECT_LT(std::fabs(d4), 10.0) << c.city;
        EXPECT_LT(std::fabs(dMax), 10.0) << c.city;
        EXPECT_NEAR(e.magnitude, mag, 0.001) << c.city;
        worstS = std::max({worstS, std::fabs(d1), std::fabs(d4), std::fabs(dMax)});
        worstMag = std::max(worstMag, std::fabs(e.magnitude - mag));
        double c2 = 0, c3 = 0;
        if (central && e.c2.occurs && e.c3.occurs) {
            c2 = bisect(inner, c1, tMax);
            c3 = bisect(inner, tMax, c4);
            const double d2 = (e.c2.jdUT - c2) * 86400, d3 = (e.c3.jdUT - c3) * 86400;
            EXPECT_LT(std::fabs(d2), 10.0) << c.city;
            EXPECT_LT(std::fabs(d3), 10.0) << c.city;
            worstS = std::max({worstS, std::fabs(d2), std::fabs(d3)});
        }
        ++compared;
        auto hms = [](double jdUT) {
            static char buf[4][16];
            static int n = 0;
            char* b = buf[n++ % 4];
            if (jdUT == 0) {
                std::snprintf(b, 16, "-");
                return b;
            }
            const double s = std::fmod(jdUT + 0.5, 1.0) * 86400;
            std::snprintf(b, 16, "%02d:%02d:%04.1f", static_cast<int>(s / 3600), static_cast<int>(std::fmod(s, 3600) / 60),
                          std::fmod(s, 60));
            return b;
        };
        std::printf("%-12s %5d-%02d-%02d %-4s %s %s", c.city, c.y, c.m, c.d,
                    e.kind == LocalSolarKind::Total ? "T" : e.kind == LocalSolarKind::Annular ? "A" : "P", hms(c1),
                    hms(c2));
        std::printf(" %s %s", hms(tMax), hms(c3));
        std::printf(" %s %.4f  (ours - Bessel: c1 %+.2f s, max %+.2f s, c4 %+.2f s, magnitude %+.5f)\n", hms(c4), mag,
                    d1, dMax, d4, e.magnitude - mag);
    }
    std::printf("Local solar eclipses against Besselian elements (%d places): largest contact difference %.2f s, "
                "largest magnitude difference %.5f\n",
                compared, worstS, worstMag);
}

} // namespace
} // namespace lunavex::sky
