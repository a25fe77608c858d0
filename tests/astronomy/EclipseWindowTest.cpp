// The interpolated positions of one eclipse window against the theories
// themselves, over the whole -3200..6000 range.
#include "astronomy/Eclipse.h"
#include "astronomy/EclipseWindow.h"
#include "astronomy/LunarTheory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

namespace lunavex::eclipse {
namespace {

constexpr double kRadToArcsec = 180.0 * 3600.0 / std::numbers::pi;

TEST(EclipseWindow, MatchesTheTheoriesWithinTheWindow)
{
    double worstLon = 0, worstLat = 0, worstDistKm = 0, worstSunAU = 0;
    for (int32_t n = -64316; n <= 49472; n += 1009) {
        for (int phase : {0, 2}) {
            const double t0 = theory::phaseJdTT(n, phase);
            const PositionWindow window(t0);
            for (double dt = -PositionWindow::kHalfSpanDays; dt <= PositionWindow::kHalfSpanDays; dt += 0.0173) {
                const BodyPositions a = window.at(t0 + dt);
                const BodyPositions b = positionsAt(t0 + dt);
                worstLon = std::max({worstLon, std::fabs(std::remainder(a.moonLonRad - b.moonLonRad, 2 * std::numbers::pi)),
                                     std::fabs(std::remainder(a.sunLonRad - b.sunLonRad, 2 * std::numbers::pi))});
                worstLat = std::max({worstLat, std::fabs(a.moonLatRad - b.moonLatRad), std::fabs(a.sunLatRad - b.sunLatRad)});
                worstDistKm = std::max(worstDistKm, std::fabs(a.moonDistKm - b.moonDistKm));
                worstSunAU = std::max(worstSunAU, std::fabs(a.sunDistAU - b.sunDistAU));
            }
        }
    }
    std::cout << "largest interpolation errors: longitude " << worstLon * kRadToArcsec << "\", latitude "
              << worstLat * kRadToArcsec << "\", Moon distance " << worstDistKm << " km, Sun distance " << worstSunAU
              << " au (tolerance 0.01\", 0.01 km)\n";
    EXPECT_LT(worstLon * kRadToArcsec, 0.01);
    EXPECT_LT(worstLat * kRadToArcsec, 0.01);
    EXPECT_LT(worstDistKm, 0.01);
    EXPECT_LT(worstSunAU, 1e-9);
}

TEST(EclipseWindow, OutsideTheWindowAsksTheTheories)
{
    const double t0 = theory::phaseJdTT(0, 2);
    const PositionWindow window(t0);
    const BodyPositions a = window.at(t0 + 0.5);
    const BodyPositions b = positionsAt(t0 + 0.5);
    EXPECT_EQ(a.moonLonRad, b.moonLonRad);
    EXPECT_EQ(a.sunDistAU, b.sunDistAU);
}

// Within a window centred minutes off (as on Meeus' estimate), the syzygy
// found on the interpolated positions is the phase search's to within a
// few seconds (the search's faster Moon leaves out the small planetary
// terms).
TEST(EclipseWindow, SyzygyWithinTheWindowIsThePhaseInstant)
{
    double worstSeconds = 0;
    for (int32_t n = -64316; n <= 49472; n += 997) {
        for (int phase : {0, 2}) {
            const double estimate = theory::phaseEstimateJdTT(n, phase);
            const PositionWindow window(estimate);
            const double found = window.elongationInstant(estimate, phase == 0 ? 0.0 : std::numbers::pi);
            worstSeconds = std::max(worstSeconds, std::fabs(found - theory::phaseJdTT(n, phase)) * 86400.0);
        }
    }
    std::cout << "largest difference from the phase search: " << worstSeconds << " s\n";
    EXPECT_LT(worstSeconds, 5.0);
}

// Greatest eclipse does not depend on where the caller starts the search
// within a few minutes of the syzygy (the eclipse list starts from Meeus'
// estimate, up to 2.5 minutes early in the far past). The search fixes the
// shadow's velocity at its start, so without the syzygy found in the window
// a start 2 minutes off moved greatest eclipse by up to 0.3 s.
TEST(EclipseWindow, GreatestEclipseDoesNotDependOnTheStart)
{
    struct Case {
        int32_t lunation;
        int phase;
    };
    const Case cases[] = {
        {-63517, 0}, {-63294, 0}, {-60031, 0}, {-54216, 0}, {-31181, 0}, {0, 2}, {300, 0}, {-4131, 2}, {36657, 2},
    };
    for (const Case& c : cases) {
        const double syzygy = theory::phaseJdTT(c.lunation, c.phase);
        const auto at = [&](double start) {
            return c.phase == 0 ? solarCircumstances(c.lunation, start) : lunarCircumstances(c.lunation, start);
        };
        const Circumstances reference = at(syzygy);
        ASSERT_NE(reference.type, 0) << c.lunation;
        for (double offsetMinutes : {-3.0, -1.0, 1.0, 3.0}) {
            const Circumstances moved = at(syzygy + offsetMinutes / 1440.0);
            EXPECT_EQ(moved.type, reference.type) << c.lunation << " " << offsetMinutes;
            EXPECT_NEAR((moved.maxEclipseTT - reference.maxEclipseTT) * 86400.0, 0.0, 0.01)
                << "lunation " << c.lunation << " phase " << c.phase << ", start " << offsetMinutes << " min off";
        }
    }
}

} // namespace
} // namespace lunavex::eclipse
