// The inline sine and cosine of the series against the C library.
#include "astronomy/FastTrig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace {

using lunavex::theory::detail::fastSinCos;

TEST(FastTrig, MatchesTheLibraryOverTheArgumentsOfTheSeries)
{
    // Arguments of the series reach |B + C tau| ~ 1e6 rad (VSOP87 over
    // +-5 millennia); the planetary arguments of ELP stay below ~100 rad.
    double worst = 0, worstAt = 0;
    for (double x = -1.0e6; x <= 1.0e6; x += 77.7777777) {
        for (double dx : {0.0, 0.3, 0.78539816339744828, 1.5707963267948966, 2.0}) {
            double s, c;
            fastSinCos(x + dx, s, c);
            const double e = std::max(std::fabs(s - std::sin(x + dx)), std::fabs(c - std::cos(x + dx)));
            if (e > worst) {
                worst = e;
                worstAt = x + dx;
            }
        }
    }
    std::cout << "largest absolute error " << worst << " at " << worstAt << " (tolerance 1e-10)\n";
    EXPECT_LT(worst, 1e-10);
}

TEST(FastTrig, SmallArgumentsAreExactToRounding)
{
    double worst = 0;
    for (double x = -20.0; x <= 20.0; x += 0.001) {
        double s, c;
        fastSinCos(x, s, c);
        worst = std::max({worst, std::fabs(s - std::sin(x)), std::fabs(c - std::cos(x))});
    }
    std::cout << "|x| <= 20: largest absolute error " << worst << " (tolerance 3e-15)\n";
    EXPECT_LT(worst, 3e-15);
    double s, c;
    fastSinCos(0.0, s, c);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(c, 1.0);
}

} // namespace
