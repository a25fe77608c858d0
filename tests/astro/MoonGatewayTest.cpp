// The astronomy interface module: lunation of an instant, the phase reached
// at an instant and its exact flag, eclipse kind names, the Moon position's
// range guard and delta T by year.
#include "astro/MoonGateway.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace lunavex {
namespace {

class Syzyg : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLunationBase(); }
};

TEST_F(Syzyg, LunationBase)
{
    EXPECT_DOUBLE_EQ(kMeanSynodicMonthDays, 29.5305888531);
    // New moon of 2000-01-06 18:14 UT.
    EXPECT_NEAR(Lunation0NewMoon().jd, 2451550.2597, 0.0005);
}

TEST_F(Syzyg, InstantExactlyAtANewMoon)
{
    for (int32_t n : {-64000, -1, 0, 1000, 49000}) {
        EclipseInfo info{};
        const double t = SyzygyUT(n, kPhaseNewMoon, info).jd;
        EXPECT_EQ(LunationOf(InstantUT{t}), n);
        bool exact = false;
        EXPECT_EQ(GetPhase(n, InstantUT{t}, exact), kPhaseNewMoon) << n;
        EXPECT_TRUE(exact) << n;
        EXPECT_EQ(LunationOf(InstantUT{t - 1e-6}), n - 1);
    }
}

TEST_F(Syzyg, PhaseAndExactFlagAroundAFullMoon)
{
    struct Case {
        double offsetDays;
        int16_t phase;
        bool exact;
    };
    const Case cases[] = {
        {0.0, kPhaseFullMoon, true},
        {0.00004, kPhaseFullMoon, true},
        {0.00006, kPhaseFullMoon, false},
        {-0.00004, kPhaseFirstQuarter, false},  // before the full moon: the previous phase, never exact
        {3.0, kPhaseFullMoon, false},
    };
    EclipseInfo info{};
    const int32_t n = 311;  // full moon of 2025-03-14
    const double full = SyzygyUT(n, kPhaseFullMoon, info).jd;
    for (const Case& c : cases) {
        bool exact = !c.exact;
        EXPECT_EQ(GetPhase(n, InstantUT{full + c.offsetDays}, exact), c.phase) << c.offsetDays;
        EXPECT_EQ(exact, c.exact) << c.offsetDays;
    }
}

TEST_F(Syzyg, AMinuteBeforeAFirstQuarterWithNeighbouringLunations)
{
    EclipseInfo info{};
    const int32_t n = 123;
    const double t = SyzygyUT(n, kPhaseFirstQuarter, info).jd - 1.0 / 1440.0;
    struct Case {
        int32_t lunation;
        int16_t phase;
    };
    for (const Case c : {Case{n, kPhaseNewMoon}, Case{n + 1, kPhaseBeforeLunation}, Case{n - 1, kPhaseInNextLunation}}) {
        bool exact = true;
        EXPECT_EQ(GetPhase(c.lunation, InstantUT{t}, exact), c.phase) << c.lunation;
        EXPECT_FALSE(exact) << c.lunation;
    }
    EXPECT_EQ(LunationOf(InstantUT{t}), n);
}

// The phase search walks from a guess; it must answer exactly as trying
// the next new moon and then p = 3, 2, 1, 0 in turn would.
int16_t phaseByDescendingSearch(int32_t lunation, double jdTT, bool& exact)
{
    EclipseInfo info{};
    exact = false;
    if (SyzygyTT(lunation + 1, kPhaseNewMoon, info).jd <= jdTT)
        return kPhaseInNextLunation;
    for (int16_t p = 3; p >= 0; --p) {
        const double q = SyzygyTT(lunation, p, info).jd;
        if (q <= jdTT) {
            exact = std::fabs(q - jdTT) < 0.00005;
            return p;
        }
    }
    return kPhaseBeforeLunation;
}

TEST_F(Syzyg, PhaseSearchAgreesWithTheDescendingSearch)
{
    EclipseInfo info{};
    int compared = 0;
    for (int32_t n = -64316; n <= 49472; n += 3779) {
        const double start = SyzygyTT(n, kPhaseNewMoon, info).jd;
        const double end = SyzygyTT(n + 1, kPhaseNewMoon, info).jd;
        // Instants across the lunation and a little beyond, phase instants
        // themselves and their neighbours included.
        std::vector<double> instants;
        for (double f = -0.1; f <= 1.1; f += 0.037)
            instants.push_back(start + f * (end - start));
        for (int16_t p = 0; p < 4; ++p) {
            const double q = SyzygyTT(n, p, info).jd;
            for (double d : {-0.00006, -0.00004, 0.0, 0.00004, 0.00006})
                instants.push_back(q + d);
        }
        for (double t : instants) {
            for (int32_t lunation : {n - 1, n, n + 1}) {
                bool exactA = false, exactB = true;
                EXPECT_EQ(PhaseWithinLunation(lunation, InstantTT{t}, exactA), phaseByDescendingSearch(lunation, t, exactB))
                    << lunation << " " << t;
                EXPECT_EQ(exactA, exactB) << lunation << " " << t;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 3000);
}

TEST_F(Syzyg, LunationOfAcrossTheRange)
{
    EclipseInfo info{};
    // Instants over the whole range, including its two ends.
    for (double ajd = 552283.0; ajd <= 3912515.0; ajd += 97531.37) {
        const int32_t n = LunationOf(InstantUT{ajd});
        EXPECT_LE(SyzygyUT(n, kPhaseNewMoon, info).jd, ajd) << ajd;
        EXPECT_GT(SyzygyUT(n + 1, kPhaseNewMoon, info).jd, ajd) << ajd;
    }
    EXPECT_EQ(LunationOf(InstantUT{3912515.0}), LunationOf(InstantUT{3912515.0 - 1e-3}));
}

TEST_F(Syzyg, WildInstantsStayBounded)
{
    // Outside the supported range nothing overflows or walks forever.
    EXPECT_EQ(LunationOf(InstantUT{std::nan("")}), -64317);
    EXPECT_EQ(LunationOf(InstantUT{-1e12}), -64317);
    EXPECT_EQ(LunationOf(InstantUT{1e12}), 49473);
    EXPECT_TRUE(std::isfinite(DeltaTMinutes(InstantUT{std::nan("")})));
    EXPECT_TRUE(std::isfinite(DeltaTMinutes(InstantUT{1e300})));
    bool exact = true;
    EXPECT_EQ(GetPhase(0, InstantUT{std::nan("")}, exact), kPhaseBeforeLunation);
    EXPECT_FALSE(exact);
}

TEST_F(Syzyg, EclipseKindNames)
{
    struct Case {
        int16_t type;
        const char* name;
    };
    const Case cases[] = {
        {-1, ""},
        {0, ""},
        {1, "Partial solar eclipse"},
        {2, "Central annular solar eclipse"},
        {3, "Central total solar eclipse"},
        {4, "Non-central total solar eclipse"},
        {5, "Non-central annular solar eclipse"},
        {6, "Central annular-total solar eclipse"},
        {7, "Non-central annular-total solar eclipse"},
        {8, "Penumbral lunar eclipse"},
        {9, "Partial lunar eclipse"},
        {10, "Total lunar eclipse"},
        {11, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EclipseKindName(c.type), c.name) << c.type;
}

TEST_F(Syzyg, MoonPositionRangeGuard)
{
    // ajd of 12:00 GMT on a day is that day's JDN.
    struct Case {
        double ajd;
        double expected;  // guard value, or 0 for a longitude
    };
    const Case cases[] = {
        {2305447.0, kMoonPositionTooEarly},  // 1599-12-31 12:00
        {2305447.4999, kMoonPositionTooEarly},
        {2305447.5, 0},                      // 1600-01-01 00:00
        {2451545.0, 0},
        {2488069.0, 0},                      // 2099-12-31 12:00
        {2488069.4999, 0},
        {2488070.0, kMoonPositionTooLate},   // 2100-01-01 12:00
        {std::nan(""), kMoonPositionTooEarly},
    };
    for (const Case& c : cases) {
        const double r = MoonPosition(InstantUT{c.ajd});
        if (c.expected != 0) {
            EXPECT_EQ(r, c.expected) << c.ajd;
        } else {
            EXPECT_GE(r, 0.0) << c.ajd;
            EXPECT_LT(r, 2 * std::numbers::pi) << c.ajd;
        }
    }
    // 2000-01-06 18:14 UT, the new moon: the Moon's longitude is the Sun's,
    // about 285.8 degrees.
    EXPECT_NEAR(MoonPosition(InstantUT{2451550.2597}) * 180 / std::numbers::pi, 285.8, 0.3);
}

TEST_F(Syzyg, DeltaTChangesAtTheTurnOfTheYear)
{
    struct Case {
        double ajd;
        int32_t year;
    };
    const Case cases[] = {
        {2460310.0, 2023},         // 2023-12-31 12:00
        {2460310.49, 2023},        // 2023-12-31 23:45
        {2460310.5, 2023},         // midnight: the day number rounds half to even (2460310)
        {2460311.0, 2024},         // 2024-01-01 12:00
        {2460311.5, 2024},         // rounds to 2460312, 2024-01-02
        {552283.0, -3201},         // the first instant of the range, -3201-12-31 12:00
        {3912515.0, 6000},         // the last, 6000-01-01 12:00
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DeltaTMinutes(InstantUT{c.ajd}), DeltaTForYear(c.year)) << c.ajd;
    EXPECT_NE(DeltaTForYear(2023), DeltaTForYear(2024));
    // Espenak-Meeus: about 69 s in 2005.
    EXPECT_NEAR(DeltaTForYear(2005) * 60.0, 64.7, 1.0);
}

TEST_F(Syzyg, SyzygyUtIsTtMinusDeltaT)
{
    EclipseInfo info{};
    for (int32_t n : {-64316, -30000, 0, 300, 49472}) {
        for (int16_t p = 0; p < 4; ++p) {
            const double tt = SyzygyTT(n, p, info).jd;
            const double ut = SyzygyUT(n, p, info).jd;
            EXPECT_DOUBLE_EQ(ut, tt - DeltaTMinutesAt(tt) / 1440.0);
            EXPECT_EQ(info.lunation, n);
        }
    }
}

} // namespace
} // namespace lunavex
