// The interpolated positions of one eclipse window against the theories
// themselves, over the whole -3200..6000 range.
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

} // namespace
} // namespace lunavex::eclipse
