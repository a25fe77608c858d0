// Global first and last contacts of solar eclipses (P1, P4) against an
// independent method: the local circumstances (LocalEclipse.h, a direct
// topocentric computation, no Besselian elements) at a grid of places over
// the whole Earth. P1 is the earliest first contact seen anywhere with the
// Sun up (airless altitude of its centre >= 0 at that contact), P4 the
// latest last contact; the grid is refined twice around the best place.
#include "astronomy/Constants.h"
#include "astronomy/Eclipse.h"
#include "astronomy/LocalEclipse.h"
#include "astronomy/TimeScales.h"
#include "astronomy/syzyg.h"
#include "EclipseRefData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace lunavex::eclipse {
namespace {

using testdata::gregorianJdn;

int32_t lunationNear(int y, int m, int d)
{
    const double jd = static_cast<double>(gregorianJdn(y, m, d));
    return static_cast<int32_t>(std::lround((jd - kLunation0MeanNewMoonJde) / kMeanSynodicMonthDays));
}

// The first lunation from `start` on whose new moon is a solar eclipse of
// one of the types.
int32_t firstEclipseOfType(int32_t start, std::initializer_list<int32_t> types)
{
    for (int32_t n = start; n < start + 2000; ++n) {
        EclipseInfo info{};
        syzyg(n, 0, &info);
        for (const int32_t t : types)
            if (info.type == t)
                return n;
    }
    return start;
}

// Earliest first contact (first = true) or latest last contact over the
// places of the grid, Sun up at the contact; UT. Searches a window of
// +-span degrees around (lat0, lon0) in steps of `step`.
struct Extreme {
    double jdUT = 0;
    double latDeg = 0, lonDeg = 0;
    bool found = false;
};

void scan(int32_t lunation, bool first, double lat0, double lon0, double latSpan, double lonSpan, double step,
          Extreme& best)
{
    for (double lat = lat0 - latSpan; lat <= lat0 + latSpan + 1e-9; lat += step) {
        if (lat < -90 || lat > 90)
            continue;
        for (double lon = lon0 - lonSpan; lon < lon0 + lonSpan - 1e-9 || (lonSpan < 180 && lon <= lon0 + lonSpan + 1e-9);
             lon += step) {
            double l = std::fmod(lon + 540.0, 360.0) - 180.0;
            sky::LocalSolarEclipse e;
            if (sky::localSolarEclipse(sky::Place{lat, l, 0}, lunation, e) != sky::SkyStatus::Ok)
                continue;
            const sky::SolarContact& c = first ? e.c1 : e.c4;
            if (e.kind == sky::LocalSolarKind::NotSeen || !c.occurs || c.sunAltitudeDeg < 0)
                continue;
            if (!best.found || (first ? c.jdUT < best.jdUT : c.jdUT > best.jdUT))
                best = {c.jdUT, lat, l, true};
        }
    }
}

Extreme extremeContact(int32_t lunation, bool first)
{
    Extreme best;
    scan(lunation, first, 0, 0, 90, 180, 4, best);
    if (!best.found)
        return best;
    const Extreme coarse = best;
    scan(lunation, first, coarse.latDeg, coarse.lonDeg, 5, 5, 0.25, best);
    const Extreme middle = best;
    scan(lunation, first, middle.latDeg, middle.lonDeg, 0.5, 0.5, 0.025, best);
    return best;
}

TEST(SolarContacts, FirstAndLastContactAgreeWithTheEarliestAndLatestLocalContacts)
{
    struct Case {
        const char* label;
        int32_t lunation;
    };
    const Case cases[] = {
        {"2017-08-21 total", lunationNear(2017, 8, 21)},
        {"2024-04-08 total", lunationNear(2024, 4, 8)},
        {"2023-10-14 annular", lunationNear(2023, 10, 14)},
        {"2023-04-20 hybrid", lunationNear(2023, 4, 20)},
        {"2022-10-25 partial", lunationNear(2022, 10, 25)},
        {"2025-03-29 partial", lunationNear(2025, 3, 29)},
        {"-584-05-28 total", lunationNear(-584, 5, 28)},
        {"~-1500 partial", firstEclipseOfType(lunationNear(-1500, 1, 1), {kSolarPartial})},
        {"~-2000 annular", firstEclipseOfType(lunationNear(-2000, 1, 1), {kSolarCentralAnnular})},
        {"~800 hybrid", firstEclipseOfType(lunationNear(800, 1, 1), {kSolarCentralHybrid})},
        {"~4500 total", firstEclipseOfType(lunationNear(4500, 1, 1), {kSolarCentralTotal})},
    };
    // The grid's last step is 0.025 degree, well under a second of the
    // penumbra's motion; both methods share the theories and delta T (they
    // agree to about 0.1 s).
    constexpr double kToleranceS = 1.0;
    double worstS = 0;
    std::printf("%-20s %-4s %17s %17s %8s %8s\n", "eclipse", "type", "P1 (UT, JD)", "P4 (UT, JD)", "dP1 s", "dP4 s");
    for (const Case& c : cases) {
        EclipseInfo info{};
        syzyg(c.lunation, 0, &info);
        ASSERT_GE(info.type, kSolarPartial) << c.label;
        ASSERT_LE(info.type, kSolarNonCentralHybrid) << c.label;
        PenumbralContacts contacts;
        ASSERT_EQ(solarPenumbralContacts(info.maxEclipseTT, contacts), ContactStatus::Ok) << c.label;
        const double p1 = ToUT(InstantTT{contacts.p1TT}).jd, p4 = ToUT(InstantTT{contacts.p4TT}).jd;
        const Extreme e1 = extremeContact(c.lunation, true), e4 = extremeContact(c.lunation, false);
        ASSERT_TRUE(e1.found && e4.found) << c.label;
        const double d1 = (e1.jdUT - p1) * 86400.0, d4 = (e4.jdUT - p4) * 86400.0;
        std::printf("%-20s %-4d %17.6f %17.6f %8.2f %8.2f\n", c.label, info.type, p1, p4, d1, d4);
        EXPECT_LT(std::fabs(d1), kToleranceS) << c.label;
        EXPECT_LT(std::fabs(d4), kToleranceS) << c.label;
        worstS = std::max({worstS, std::fabs(d1), std::fabs(d4)});
    }
    std::printf("largest difference %.2f s (tolerance %.1f s)\n", worstS, kToleranceS);
}

// NASA's eclipse pages (Espenak) give the first and last external contacts
// of the great American eclipses as 2017-08-21 15:46 and 21:04 UT and
// 2024-04-08 15:42 and 20:52 UT; they are held here to the minute, which
// also covers the small difference of delta T.
TEST(SolarContacts, NasaContactsOfTwoTotalEclipsesToTheMinute)
{
    struct Case {
        int y, m, d;
        int p1H, p1M, p4H, p4M;
    };
    const Case cases[] = {{2017, 8, 21, 15, 46, 21, 4}, {2024, 4, 8, 15, 42, 20, 52}};
    for (const Case& c : cases) {
        EclipseInfo info{};
        syzyg(lunationNear(c.y, c.m, c.d), 0, &info);
        ASSERT_EQ(info.type, kSolarCentralTotal);
        PenumbralContacts contacts;
        ASSERT_EQ(solarPenumbralContacts(info.maxEclipseTT, contacts), ContactStatus::Ok);
        // Civil midnight of the day as an astronomical Julian date.
        const double midnight = static_cast<double>(gregorianJdn(c.y, c.m, c.d)) - 0.5;
        const double p1Min = (ToUT(InstantTT{contacts.p1TT}).jd - midnight) * 1440.0;
        const double p4Min = (ToUT(InstantTT{contacts.p4TT}).jd - midnight) * 1440.0;
        EXPECT_NEAR(p1Min, c.p1H * 60 + c.p1M + 0.5, 1.0) << c.y;
        EXPECT_NEAR(p4Min, c.p4H * 60 + c.p4M + 0.5, 1.0) << c.y;
    }
}

TEST(SolarContacts, NoContactsWithoutAnEclipse)
{
    // A new moon far from the node: the penumbra misses the Earth.
    const double newMoonTT = syzyg(lunationNear(2024, 6, 6), 0, nullptr);
    PenumbralContacts contacts;
    EXPECT_EQ(solarPenumbralContacts(newMoonTT, contacts), ContactStatus::NoEclipse);
}

} // namespace
} // namespace lunavex::eclipse
