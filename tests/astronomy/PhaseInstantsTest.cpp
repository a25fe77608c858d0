// The phase instants on both scales and their quick estimate: the instants
// are the theory's on TT and ToUT of it on UT, the C front gives the same,
// and the estimate stays well inside the bound that lets a caller decide a
// day from it.
#include "astronomy/LunarTheory.h"
#include "astronomy/Phases.h"
#include "astronomy/syzyg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace lunavex {
namespace {

TEST(PhaseInstants, BothScalesAndTheCFrontAgree)
{
    for (int32_t n : {kFirstLunation, -30000, -1, 0, 1, 12368, kLastLunation}) {
        for (int p = 0; p < 4; ++p) {
            const double tt = PhaseTT(n, p).jd;
            EXPECT_EQ(tt, theory::phaseJdTT(n, p)) << n << " " << p;
            EXPECT_EQ(tt, syzyg(n, p, nullptr)) << n << " " << p;
            EXPECT_EQ(PhaseUT(n, p).jd, ToUT(InstantTT{tt}).jd) << n << " " << p;
            EXPECT_EQ(PhaseUT(n, p).jd, tt - DeltaTMinutesAt(tt) / 1440.0) << n << " " << p;
        }
    }
    // The new moon of 2000-01-06 18:14 UT.
    EXPECT_NEAR(PhaseUT(0, kPhaseNewMoon).jd, 2451550.2597, 0.0005);
    EXPECT_EQ(PhaseTT(5, -1).jd, PhaseTT(5, kPhaseLastQuarter).jd);
}

// The estimate is the start of the theory's search, and stays within half
// its bound of the true phase over the years the lunar week calendar
// computes (-3210..6010 CE, lunations -64460..49620).
TEST(PhaseInstants, EstimatesStayWithinTheirBound)
{
    double largest = 0.0;
    int32_t worst = 0;
    for (int32_t lunation = -64460; lunation <= 49620; lunation += 53) {
        for (int16_t phase = 0; phase < 4; ++phase) {
            EXPECT_EQ(PhaseEstimateUT(lunation, phase).jd,
                      ToUT(InstantTT{theory::phaseEstimateJdTT(lunation, phase)}).jd);
            const double error = std::fabs(PhaseEstimateUT(lunation, phase).jd - PhaseUT(lunation, phase).jd);
            if (error > largest) {
                largest = error;
                worst = lunation;
            }
        }
    }
    std::cout << "largest |estimate - PhaseUT|: " << largest * 1440.0 << " min (lunation " << worst
              << "), bound " << kPhaseEstimateBoundDays * 1440.0 << " min, checked against half of it\n";
    EXPECT_LT(largest, kPhaseEstimateBoundDays / 2);
}

} // namespace
} // namespace lunavex
