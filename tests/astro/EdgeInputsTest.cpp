// The astronomy's entry points at the edges of their inputs: the last int32
// lunation, instants and years far beyond any history, NaN.
#include "astro/MoonGateway.h"
#include "astronomy/sun.h"
#include "astronomy/syzyg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lunavex {
namespace {

constexpr double kTwoPi = 6.283185307179586;

TEST(EdgeInputs, PhaseOfTheLastInt32Lunation)
{
    // Its next new moon has no lunation number: no overflow, and each phase
    // is found where it lies.
    constexpr int32_t last = std::numeric_limits<int32_t>::max();
    bool exact = true;
    for (int16_t p = kPhaseNewMoon; p <= kPhaseLastQuarter; ++p) {
        const double q = PhaseInstantTT(last, p).jd;
        EXPECT_EQ(PhaseWithinLunation(last, InstantTT{q + 0.5}, exact), p) << p;
        EXPECT_FALSE(exact);
        EXPECT_EQ(PhaseWithinLunation(last, InstantTT{q}, exact), p) << p;
        EXPECT_TRUE(exact);
    }
    const double next = PhaseInstantTT(last, kPhaseNewMoon).jd + kMeanSynodicMonthDays;
    EXPECT_EQ(PhaseWithinLunation(last, InstantTT{next}, exact), kPhaseInNextLunation);
    EXPECT_EQ(PhaseWithinLunation(last, InstantTT{2451545.0}, exact), kPhaseBeforeLunation);
    const double lastQuarterUT = PhaseInstantUT(last, kPhaseLastQuarter).jd;
    EXPECT_EQ(GetPhase(last, InstantUT{lastQuarterUT + 1.0}, exact), kPhaseLastQuarter);
    // The first int32 lunation, for symmetry.
    constexpr int32_t first = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(PhaseWithinLunation(first, InstantTT{PhaseInstantTT(first, kPhaseFullMoon).jd + 1.0}, exact), kPhaseFullMoon);
}

TEST(EdgeInputs, CEntryPointsFiniteForEveryFiniteInput)
{
    const double max = std::numeric_limits<double>::max();
    for (const double t : {1.6e67, -1.6e67, 1e100, -1e300, max, -max, 1e12, -1e12, 6442450944.03, 1e7, -1e7, 9.9e6}) {
        const double moon = moonpos(t);
        EXPECT_TRUE(moon >= 0.0 && moon <= kTwoPi) << t << " " << moon;
        double au = -1;
        const double sun = sun_app(2451545.0 + t, &au);
        EXPECT_TRUE(sun >= 0.0 && sun <= kTwoPi) << t << " " << sun;
        EXPECT_TRUE(std::isfinite(au) && au >= 0.0) << t << " " << au;   // never a negative distance
        EXPECT_TRUE(std::isfinite(sun_app(t, nullptr))) << t;
    }
    for (const double year : {2.4e155, -2.4e155, 1e300, -1e300, max, -max, 1e9, -1e9}) {
        EXPECT_TRUE(std::isfinite(deltat(year, kDeltaTModel))) << year;
        EXPECT_GT(deltat(year, kDeltaTModel), 0.0) << year;
    }
    // The gateway's Sun as the C entry point.
    for (const double ajd : {-1e289, 1e300, 1.6e67}) {
        EXPECT_EQ(SunPosition(InstantUT{ajd}), 0.0) << ajd;
        EXPECT_EQ(MoonPosition(InstantUT{ajd}), ajd < 0 ? kMoonPositionTooEarly : kMoonPositionTooLate) << ajd;
    }
    // Beyond the theory's limit: the documented 0, as for NaN.
    EXPECT_EQ(moonpos(kTheoryLimitDays * 1.001), 0.0);
    double au = -1;
    EXPECT_EQ(sun_app(2451545.0 - kTheoryLimitDays * 1.001, &au), 0.0);
    EXPECT_EQ(au, 0.0);
    // Within it the theory still answers, with a distance near 1 AU.
    EXPECT_NE(moonpos(kTheoryLimitDays), 0.0);
    EXPECT_NE(sun_app(2451545.0 + kTheoryLimitDays, &au), 0.0);
    EXPECT_NEAR(au, 1.0, 0.03);
}

TEST(EdgeInputs, DocumentedValuesForNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(DeltaTMinutes(InstantUT{nan}), 0.0);
    EXPECT_EQ(deltat(nan, kDeltaTModel), 0.0);
    EXPECT_EQ(moonpos(nan), 0.0);
    double au = -1;
    EXPECT_EQ(sun_app(nan, &au), 0.0);
    EXPECT_EQ(au, 0.0);
    // Infinite instants are held to the last day the delta T table serves.
    EXPECT_TRUE(std::isfinite(DeltaTMinutes(InstantUT{std::numeric_limits<double>::infinity()})));
    EXPECT_TRUE(std::isfinite(DeltaTMinutes(InstantUT{-std::numeric_limits<double>::infinity()})));
}

} // namespace
} // namespace lunavex
