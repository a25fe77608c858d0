// The mean-element screen alone decides which syzygies get the full
// geometry, so it must never reject an eclipse: over every new and full
// moon of -3200..6000 that it rejects near its limits (mean gamma up to 0.4
// Earth radius beyond them, or |sin F| up to 0.52 where the bound is 0.44),
// the full geometry finds no eclipse either.
#include "astronomy/Constants.h"
#include "astronomy/Eclipse.h"
#include "astronomy/LunarTheory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace lunavex::eclipse {
namespace {

TEST(EclipseScreen, RejectsNoEclipseNearItsLimits)
{
    for (int phase : {0, 2}) {
        int passed = 0, eclipses = 0, nearRejects = 0;
        for (int32_t n = kFirstLunation; n <= kLastLunation; ++n) {
            double meanGamma = 0;
            if (mayBeEclipse(n, phase, &meanGamma)) {
                ++passed;
                continue;
            }
            const double f = theory::meanPhaseArguments(n + (phase == 2 ? 0.5 : 0.0)).argLatitudeRad;
            const bool nearNode = std::fabs(std::sin(f)) <= 0.52;
            const bool nearLimit = meanGamma != 99.0 && std::fabs(meanGamma) < 1.56 + 0.15 + 0.4;
            if (!nearNode && !nearLimit)
                continue;
            ++nearRejects;
            const double jdTT = theory::phaseJdTT(n, phase);
            const Circumstances c = phase == 0 ? solarCircumstances(n, jdTT) : lunarCircumstances(n, jdTT);
            EXPECT_EQ(c.type, 0) << "lunation " << n << " phase " << phase << " rejected but an eclipse, mean gamma "
                                 << meanGamma;
            eclipses += c.type != 0;
        }
        std::cout << (phase == 0 ? "new" : "full") << " moons past the screen: " << passed
                  << "; rejected near its limits and checked: " << nearRejects << ", eclipses among them "
                  << eclipses << "\n";
        // Enough near rejects to mean something: a few thousand of each kind.
        EXPECT_GT(nearRejects, 2000);
    }
}

} // namespace
} // namespace lunavex::eclipse
