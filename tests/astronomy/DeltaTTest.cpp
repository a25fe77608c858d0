// Delta T: the Espenak-Meeus polynomials against published values, and
// the polynomials with the canon's tidal correction against the canon.
#include "TheoryRefData.h"

#include "astronomy/DeltaT.h"
#include "astronomy/LunarTheory.h"
#include "astronomy/syzyg.h"

#include <gtest/gtest.h>

#include <iostream>
#include <limits>

namespace lunavex::theory::test {
namespace {

// NASA's table of historical values (Morrison & Stephenson 2004 and
// observations), which the polynomials were fitted to; rounded to 10 s
// before 1600 and to 1 s (0.1 s after 1950) later. Tolerance: half the
// rounding plus the known residual of the fit.
struct Published {
    double year;
    double seconds;
    double tolerance;
};

constexpr Published kTable[] = {
    {-500, 17190, 15}, {-400, 15530, 15}, {-300, 14080, 15}, {-200, 12790, 15}, {-100, 11640, 15},
    {0, 10580, 15},    {100, 9600, 15},   {200, 8640, 15},   {300, 7680, 15},   {400, 6700, 15},
    {500, 5710, 15},   {600, 4740, 15},   {700, 3810, 15},   {800, 2960, 15},   {900, 2200, 15},
    {1000, 1570, 15},  {1100, 1090, 15},  {1200, 740, 15},   {1300, 490, 15},   {1400, 320, 15},
    {1500, 200, 15},   {1600, 120, 5},    {1700, 9, 1.5},    {1750, 13, 1.5},   {1800, 14, 1.5},
    {1850, 7, 1.5},    {1900, -3, 1.5},   {1950, 29.1, 1},   {1955, 31.1, 1},   {1960, 33.2, 1},
    {1965, 35.7, 1},   {1970, 40.2, 1},   {1975, 45.5, 1},   {1980, 50.5, 1},   {1985, 54.3, 1},
    {1990, 56.9, 1},   {1995, 60.8, 1},   {2000, 63.8, 1},   {2005, 64.7, 1},
};

TEST(DeltaT, HistoricalTable)
{
    // The table is what the polynomials were fitted to: without c.
    double worst = 0;
    for (const Published& p : kTable) {
        const double dt = polynomialDeltaTSeconds(p.year);
        EXPECT_NEAR(dt, p.seconds, p.tolerance) << "year " << p.year;
        worst = std::max(worst, std::fabs(dt - p.seconds) / p.tolerance);
    }
    std::cout << "historical table: largest error " << worst << " of its tolerance\n";
}

// The Five Millennium Canon (solar catalogue 1701-2200) lists the delta T
// it used in whole seconds; decimal year = year + (month - 0.5) / 12 as in
// the Canon. The Canon adds to the polynomials the correction
// c = -0.000012932 (y - 1955)^2 s for its lunar ephemeris (n-dot -25.858
// instead of the -26 "/cy^2 of the polynomials' fit); deltaTSeconds is that
// sum and reproduces the column to its rounding, while the polynomials
// alone differ from it by up to 1.4 s here.
TEST(DeltaT, FiveMillenniumCanonColumn)
{
    std::ifstream in(dataPath("astronomy-engine/nasa_solar_eclipses_1701_2200.tsv"));
    ASSERT_TRUE(in.good());
    std::string line;
    std::getline(in, line);  // header
    Stats st, polynomials;
    double sum = 0;
    while (std::getline(in, line)) {
        int cat, y, m, d, dtS;
        char rest[32];
        if (std::sscanf(line.c_str(), "%d\t%d-%d-%d%31s\t%d", &cat, &y, &m, &d, rest, &dtS) != 6)
            continue;
        const double year = y + (m - 0.5) / 12.0;
        const double err = deltaTSeconds(year) - dtS;
        st.add(err, y);
        sum += err;
        polynomials.add(polynomialDeltaTSeconds(year) - dtS, y);
    }
    ASSERT_EQ(st.n, 1180);
    std::cout << "Canon delta T 1701-2200 (whole seconds): mean difference " << sum / st.n << " s, largest "
              << st.maxAbs << " s in " << st.maxAt << " (tolerance 0.6 s); the polynomials alone: largest "
              << polynomials.maxAbs << " s (tolerance 1.5 s)\n";
    EXPECT_LE(st.maxAbs, 0.6);
    EXPECT_LE(polynomials.maxAbs, 1.5);
}

// The correction itself: c = -0.000012932 (y - 1955)^2 s, added everywhere.
TEST(DeltaT, TidalCorrectionIsAddedToThePolynomials)
{
    struct Point {
        double y, c;
    };
    // -0.000012932 * 5155^2 = -343.655; * 255^2 = -0.841; * 245^2 = -0.776.
    constexpr Point kPoints[] = {{-3200, -343.655}, {1700, -0.841}, {1955, 0.0}, {2200, -0.776}};
    for (const Point& p : kPoints) {
        EXPECT_NEAR(tidalCorrectionSeconds(p.y), p.c, 0.005) << p.y;
        EXPECT_DOUBLE_EQ(deltaTSeconds(p.y), polynomialDeltaTSeconds(p.y) + tidalCorrectionSeconds(p.y)) << p.y;
    }
    for (double y = -3300.0; y <= 6100.0; y += 7.3)
        ASSERT_LE(tidalCorrectionSeconds(y), 0.0) << y;
    EXPECT_EQ(tidalCorrectionSeconds(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

// The correction pairs the polynomials (fitted with n-dot = -26"/cy^2) with
// the tidal acceleration the lunar theory carries: c = -0.91072 (n-dot + 26)
// u^2 s, u in centuries from 1955 (Espenak & Meeus). Should the theory's
// n-dot change, this fails until the correction follows it.
TEST(DeltaT, TidalCorrectionFollowsTheLunarTheory)
{
    const double perCy2 = -0.91072 * (kLunarTidalAccelerationArcsecCy2 + 26.0);
    for (double y : {-3200.0, -1000.0, 1000.0, 2500.0, 6000.0}) {
        const double u = (y - 1955.0) / 100.0;
        // The canon rounds the coefficient to -0.000012932 (2e-5 of it).
        EXPECT_NEAR(tidalCorrectionSeconds(y), perCy2 * u * u, 5e-5 * std::fabs(perCy2 * u * u) + 1e-9) << y;
    }
}

// Values of the published polynomials themselves (Espenak & Meeus), worked
// by hand from the printed coefficients at points inside each segment.
TEST(DeltaT, PolynomialValues)
{
    struct Point {
        double y, seconds;
    };
    // y = -1000: -20 + 32 * 28.2^2; y = 0: 10583.6; y = 1000: 1574.2;
    // y = 1650: 120 - 49.04 - 38.3 + 17.53; y = 1900: -2.79;
    // y = 1950: 29.07; y = 1975: 45.45; y = 2000: 63.86;
    // y = 2010: 62.92 + 3.2217 + 0.5589; y = 2100: -20 + 32 * 2.8^2 - 28.14;
    // y = 3000: -20 + 32 * 11.8^2.
    constexpr Point kPoints[] = {
        {-1000, 25427.68}, {0, 10583.6}, {1000, 1574.2}, {1650, 50.1940}, {1900, -2.79}, {1950, 29.07},
        {1975, 45.45},     {2000, 63.86}, {2010, 66.7006}, {2100, 202.74}, {3000, 4435.68},
    };
    double worst = 0;
    for (const Point& p : kPoints) {
        EXPECT_NEAR(polynomialDeltaTSeconds(p.y), p.seconds, 0.1) << p.y;
        worst = std::max(worst, std::fabs(polynomialDeltaTSeconds(p.y) - p.seconds));
    }
    std::cout << "polynomial values: largest difference " << worst << " s (tolerance 0.1 s)\n";
}

TEST(DeltaT, LibraryEntryPointUsesTheMiddleOfTheYearInMinutes)
{
    EXPECT_DOUBLE_EQ(deltat(2000.0, 1915), deltaTSeconds(2000.5) / 60.0);
    EXPECT_DOUBLE_EQ(deltat(-3200.0, 1915), deltaTMinutes(-3199.5));
    EXPECT_NEAR(deltat(2000.0, 1915), 63.86 / 60.0, 0.01);
    // The model argument is accepted and does not matter.
    EXPECT_DOUBLE_EQ(deltat(1500.0, 0), deltat(1500.0, 1915));
}

TEST(DeltaT, FiniteAndContinuousOverTheWholeRange)
{
    double worstJump = 0, worstAt = 0;
    for (double y = -3300.0; y <= 6100.0; y += 0.25) {
        const double a = deltaTSeconds(y), b = deltaTSeconds(y + 0.25);
        ASSERT_TRUE(std::isfinite(a)) << y;
        // A quarter year never changes delta T by more than 10 s, except at
        // the segment joins of the polynomials (the largest is 1.9 s).
        const double slope = std::fabs(b - a);
        if (slope > worstJump) {
            worstJump = slope;
            worstAt = y;
        }
    }
    std::cout << "largest change over a quarter year: " << worstJump << " s near " << worstAt << "\n";
    EXPECT_LT(worstJump, 10.0);
    EXPECT_EQ(deltaTSeconds(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

} // namespace
} // namespace lunavex::theory::test
