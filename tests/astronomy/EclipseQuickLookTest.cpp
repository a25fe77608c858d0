// The second look at the true syzygy must never clear an eclipse: over every
// new and full moon of -3200..6000 that passes the mean-element screen, a
// syzygy it clears has no eclipse in the full geometry either.
#include "astronomy/Eclipse.h"
#include "astronomy/LunarTheory.h"

#include <gtest/gtest.h>

#include <iostream>

namespace lunavex::eclipse {
namespace {

TEST(EclipseQuickLook, NeverClearsAnEclipse)
{
    for (int phase : {0, 2}) {
        int passed = 0, cleared = 0, eclipses = 0, nearMissesLeft = 0;
        for (int32_t n = kFirstLunation; n <= kLastLunation; ++n) {
            if (!mayBeEclipse(n, phase))
                continue;
            ++passed;
            const double jdTT = theory::phaseJdTT(n, phase);
            const bool clear = phase == 0 ? clearOfSolarEclipse(jdTT) : clearOfLunarEclipse(jdTT);
            const Circumstances c = phase == 0 ? solarCircumstances(n, jdTT) : lunarCircumstances(n, jdTT);
            if (c.type != 0)
                ++eclipses;
            else if (!clear)
                ++nearMissesLeft;
            if (clear) {
                ++cleared;
                EXPECT_EQ(c.type, 0) << "lunation " << n << " phase " << phase << " cleared but an eclipse";
            }
        }
        std::cout << (phase == 0 ? "new" : "full") << " moons past the screen: " << passed << ", eclipses "
                  << eclipses << ", cleared at a second look " << cleared << ", near misses left to the full geometry "
                  << nearMissesLeft << "\n";
        // The second look is worth its cost only if it clears most near misses.
        EXPECT_GT(cleared, 2 * nearMissesLeft);
    }
}

} // namespace
} // namespace lunavex::eclipse
