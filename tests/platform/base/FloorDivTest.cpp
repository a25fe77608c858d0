/*
 * Checks that floorDiv and floorMod give the real floor quotient and a remainder that rebuilds n,
 * over every n from -50 to 50.
 */
#include "platform/base/FloorDiv.h"

#include <gtest/gtest.h>

using lunavex::floorDiv;
using lunavex::floorMod;

TEST(FloorDiv, MatchesMathematicalFloorOverASweep)
{
    for (int n = -50; n <= 50; ++n) {
        for (int d : {1, 2, 3, 7, 12, -5}) {
            const int q = floorDiv(n, d);
            const int r = floorMod(n, d);
            EXPECT_EQ(q * d + r, n) << n << "/" << d;
            // With n = -7 and d = 2, the real quotient -3.5 forces q = -4 and r = 1. With n = 7
            // and d = -5, q = -2 and r = -3.
            EXPECT_LE(static_cast<double>(q), static_cast<double>(n) / d) << n << "/" << d;
            EXPECT_GT(static_cast<double>(q) + 1, static_cast<double>(n) / d) << n << "/" << d;
        }
    }
}
