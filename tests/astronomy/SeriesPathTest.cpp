// The generic and the AVX2/FMA build of the series kernels agree to
// rounding: positions, nutation and phase instants over the whole range,
// and every eclipse of two centuries in kind, saros, greatest eclipse and
// durations. Skipped (with a message) on processors without AVX2/FMA, where
// only the generic build runs.
#include "astronomy/EclipseClassify.h"
#include "astronomy/LunarTheory.h"
#include "astronomy/SeriesPath.h"
#include "astronomy/SolarTheory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <vector>

namespace lunavex::theory::detail {
namespace {

// Arcseconds per radian, about 206264.8, so that the angular gaps below, which are kept in
// radians, can be checked in arcseconds.
constexpr double kRadToArcsec = 180.0 * 3600.0 / std::numbers::pi;

// Everything one instant yields under the series path in force when it is computed, so that a
// generic run and a fused run can be compared field by field.
struct Sample {
    MoonPosition moon;
    SunPosition sun;
    double moonFastLon, sunFastLon, nutationLon, trueObliquity, newMoonTT, fullMoonTT;
};

std::vector<Sample> sampleAll()
{
    std::vector<Sample> out;
    // Every 997th lunation across the range gives 115 samples. The instant is the mean new moon of
    // lunation n plus 3.7 days, so the positions are taken away from a syzygy, while the phase
    // instants are those of the same lunation.
    for (int32_t n = -64316; n <= 49472; n += 997) {
        const double jd = 2451550.26 + 29.530588 * n + 3.7;
        out.push_back({moonApparent(jd), sunApparent(jd), moonApparentLongitudeRad(jd), sunApparentLongitudeRad(jd),
                       nutationInLongitudeRad(jd), nutation(jd).trueObliquityRad, phaseJdTT(n, 0), phaseJdTT(n, 2)});
    }
    return out;
}

// The result depends on the series path selected beforehand. Lunations ±1237 span about 36,500
// days on each side of 2000, and the order is by lunation, then new (0) before full (2). Because
// of that, the two runs line up index by index whenever their sizes match.
std::vector<EclipseInfo> eclipsesOf1900To2100()
{
    std::vector<EclipseInfo> out;
    for (int32_t n = -1237; n <= 1237; ++n) {
        for (int p : {0, 2}) {
            EclipseInfo info;
            if (eclipse::eclipseOfSyzygy(n, p, info) != 0)
                out.push_back(info);
        }
    }
    return out;
}

// The remainder wraps the gap into [-pi, pi], so longitudes just either side of zero compare by
// their small gap. For example, 6.2831 and 0.0001 differ by about 0.0002 rad, not 6.28.
double angleDiff(double a, double b)
{
    return std::fabs(std::remainder(a - b, 2 * std::numbers::pi));
}

// The series path is global state. SetUp saves it and TearDown puts it back, so switching paths
// here does not leak into later tests. When SetUp skips, TearDown restores the default Generic.
class SeriesPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!avx2FmaAvailable())
            GTEST_SKIP() << "this processor has no AVX2/FMA: only the generic build runs";
        saved_ = seriesPath();
    }
    void TearDown() override { setSeriesPath(saved_); }
    SeriesPath saved_ = SeriesPath::Generic;
};

TEST_F(SeriesPathTest, BothBuildsAgreeOnPositionsAndPhases)
{
    // Each switch is asserted before sampling. Otherwise a refused switch would compare one build
    // with itself and pass trivially.
    ASSERT_TRUE(setSeriesPath(SeriesPath::Generic));
    const auto generic = sampleAll();
    ASSERT_TRUE(setSeriesPath(SeriesPath::Avx2Fma));
    const auto fused = sampleAll();
    ASSERT_EQ(generic.size(), fused.size());
    double worstAngle = 0, worstKm = 0, worstAu = 0, worstPhaseS = 0;
    bool anyDifference = false;
    for (size_t i = 0; i < generic.size(); ++i) {
        const Sample& a = generic[i];
        const Sample& b = fused[i];
        // Longitudes are wrapped, while latitudes, nutation and obliquity are plain differences.
        // All of them are in radians and share one maximum.
        worstAngle = std::max({worstAngle, angleDiff(a.moon.lonRad, b.moon.lonRad), std::fabs(a.moon.latRad - b.moon.latRad),
                               angleDiff(a.sun.lonRad, b.sun.lonRad), std::fabs(a.sun.latRad - b.sun.latRad),
                               angleDiff(a.moonFastLon, b.moonFastLon), angleDiff(a.sunFastLon, b.sunFastLon),
                               std::fabs(a.nutationLon - b.nutationLon), std::fabs(a.trueObliquity - b.trueObliquity)});
        worstKm = std::max(worstKm, std::fabs(a.moon.distKm - b.moon.distKm));
        worstAu = std::max(worstAu, std::fabs(a.sun.distAU - b.sun.distAU));
        worstPhaseS = std::max({worstPhaseS, std::fabs(a.newMoonTT - b.newMoonTT) * 86400.0,
                                std::fabs(a.fullMoonTT - b.fullMoonTT) * 86400.0});
        // Only the two longitudes are checked for a bitwise difference. One differing sample is
        // enough.
        anyDifference = anyDifference || a.moon.lonRad != b.moon.lonRad || a.sun.lonRad != b.sun.lonRad;
    }
    std::cout << "generic against AVX2/FMA: angles " << worstAngle * kRadToArcsec << "\", Moon distance " << worstKm
              << " km, Sun distance " << worstAu << " au, phase instants " << worstPhaseS
              << " s (tolerance 1e-5\", 1e-6 km, 1e-13 au, 1e-4 s)\n";
    // 1e-5 arcseconds is about 4.8e-11 rad.
    EXPECT_LT(worstAngle * kRadToArcsec, 1e-5);
    EXPECT_LT(worstKm, 1e-6);
    EXPECT_LT(worstAu, 1e-13);
    EXPECT_LT(worstPhaseS, 1e-4);
    // The two builds really are two: fused multiply-adds round differently.
    EXPECT_TRUE(anyDifference);
}

TEST_F(SeriesPathTest, BothBuildsFindTheSameEclipses)
{
    ASSERT_TRUE(setSeriesPath(SeriesPath::Generic));
    const auto generic = eclipsesOf1900To2100();
    ASSERT_TRUE(setSeriesPath(SeriesPath::Avx2Fma));
    const auto fused = eclipsesOf1900To2100();
    ASSERT_EQ(generic.size(), fused.size());
    // The floor guards against both runs finding nothing or almost nothing and still agreeing.
    ASSERT_GT(generic.size(), 450u);
    double worstMaxS = 0, worstDurationS = 0;
    for (size_t i = 0; i < generic.size(); ++i) {
        const EclipseInfo& a = generic[i];
        const EclipseInfo& b = fused[i];
        EXPECT_EQ(a.lunation, b.lunation);
        EXPECT_EQ(a.type, b.type) << "lunation " << a.lunation;
        EXPECT_EQ(a.saros, b.saros) << "lunation " << a.lunation;
        worstMaxS = std::max(worstMaxS, std::fabs(a.maxEclipseTT - b.maxEclipseTT) * 86400.0);
        // The factor 60 turns the semi-durations, which are in minutes, into seconds.
        worstDurationS = std::max({worstDurationS, std::fabs(a.penumbralSemiDuration - b.penumbralSemiDuration) * 60.0,
                                   std::fabs(a.umbralSemiDuration - b.umbralSemiDuration) * 60.0,
                                   std::fabs(a.totalSemiDuration - b.totalSemiDuration) * 60.0});
    }
    std::cout << generic.size() << " eclipses; generic against AVX2/FMA: greatest eclipse " << worstMaxS
              << " s, semi-durations " << worstDurationS << " s (tolerance 0.01 s)\n";
    EXPECT_LT(worstMaxS, 0.01);
    EXPECT_LT(worstDurationS, 0.01);
}

// This is a plain test, not the fixture, so it runs on every processor. It checks that
// setSeriesPath reports whether the fused path was actually taken.
TEST(SeriesPath, GenericCanAlwaysBeChosen)
{
    const SeriesPath saved = seriesPath();
    EXPECT_TRUE(setSeriesPath(SeriesPath::Generic));
    EXPECT_EQ(seriesPath(), SeriesPath::Generic);
    EXPECT_FALSE(useAvx2Fma());
    // The fused build only where the processor has it.
    EXPECT_EQ(setSeriesPath(SeriesPath::Avx2Fma), avx2FmaAvailable());
    EXPECT_EQ(useAvx2Fma(), avx2FmaAvailable());
    // The saved path is restored even if an expectation above failed.
    setSeriesPath(saved);
}

} // namespace
} // namespace lunavex::theory::detail
