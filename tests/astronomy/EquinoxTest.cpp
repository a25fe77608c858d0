// The March equinox: the UT instant is the TT instant less the delta T of
// its own year (the equinox of every computed year falls in that year), and
// the instants are a tropical year apart. (The lunar week calendar's tests
// compare the UT instants with USNO's table of seasons.)
#include "astronomy/Equinox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lunavex {
namespace {

TEST(Equinox, EveryComputedYearTakesTheDeltaTOfItsYear)
{
    double previous = MarchEquinoxTT(-3211).jd;
    for (int32_t year = -3210; year <= 6010; ++year) {
        const double tt = MarchEquinoxTT(year).jd;
        ASSERT_EQ(MarchEquinoxUT(year).jd, tt - DeltaTMinutesOfYear(year) / 1440.0) << year;
        ASSERT_EQ(GregorianYearOfDay(static_cast<int32_t>(std::nearbyint(tt))), year) << year;
        ASSERT_NEAR(tt - previous, 365.2422, 0.03) << year;
        previous = tt;
    }
}

// The March equinox of 2000: 2000-03-20 07:35 UT (USNO), delta T 64 s.
TEST(Equinox, Year2000)
{
    EXPECT_NEAR(MarchEquinoxUT(2000).jd, 2451623.8160, 0.0010);   // 2000-03-20 07:35 UT
    EXPECT_NEAR(MarchEquinoxTT(2000).jd - MarchEquinoxUT(2000).jd, 63.9 / 86400.0, 0.2 / 86400.0);
}

} // namespace
} // namespace lunavex
