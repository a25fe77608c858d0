// Phase instants against DE431 (TT) and USNO (UT), and the walk over every
// supported lunation.
#include "TheoryRefData.h"

#include "astronomy/SolarTheory.h"
#include "astronomy/DeltaT.h"
#include "astronomy/LunarTheory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>

namespace lunavex::theory::test {
namespace {

struct De431Phase {
    int32_t lunation;
    int phase;
    double jdTT;
};

std::vector<De431Phase> readDe431Phases()
{
    std::vector<De431Phase> out;
    std::ifstream in(dataPath("de431/phases_every52.csv"));
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        De431Phase p;
        if (std::sscanf(line.c_str(), "%d,%d,%lf", &p.lunation, &p.phase, &p.jdTT) == 3)
            out.push_back(p);
    }
    return out;
}

// UT of a TT instant as the program converts it: delta T of the Gregorian
// year of the day (Julian date rounded to the nearest day number).
double toUt(double jdTT)
{
    const int64_t jdn = static_cast<int64_t>(std::floor(jdTT + 0.5));
    const double year = static_cast<double>(jdnToGregorianYear(jdn));
    return jdTT - deltaTMinutes(year + 0.5) / 1440.0;
}

TEST(LunarPhases, MatchDe431InTT)
{
    const auto ref = readDe431Phases();
    ASSERT_EQ(ref.size(), 8752u);
    Stats core, all;  // core: 1000..3000 CE
    for (const auto& r : ref) {
        const double errS = (phaseJdTT(r.lunation, r.phase) - r.jdTT) * 86400.0;
        all.add(errS, r.jdTT);
        const double y = decimalYear(r.jdTT);
        if (y >= 1000.0 && y <= 3000.0)
            core.add(errS, r.jdTT);
    }
    std::cout << "DE431 phases 1000-3000: n=" << core.n << " rms " << core.rms() << " s, max " << core.maxAbs
              << " s (tolerance rms 10 s, max 30 s)\n"
              << "DE431 phases -3200..6000: n=" << all.n << " max " << all.maxAbs << " s at JD " << all.maxAt
              << " (tolerance 120 s)\n";
    EXPECT_LT(core.rms(), 10.0);
    EXPECT_LT(core.maxAbs, 30.0);
    EXPECT_LT(all.maxAbs, 120.0);
}

// The far past, where the theory's mean longitude needs the terms fitted to
// DE431 (LunarTheory.cpp): every phase of -3200..-1000 within a minute of
// DE431 (without those terms the full moons were up to 99 s off, the
// phases 108 s), and the centuries 1000..3000 no worse than the theory
// without them (rms 1.97 s, largest 7.42 s here).
TEST(LunarPhases, FarPastWithinAMinuteOfDe431)
{
    const auto ref = readDe431Phases();
    Stats fullMoons, allPhases, core;
    for (const auto& r : ref) {
        const double errS = (phaseJdTT(r.lunation, r.phase) - r.jdTT) * 86400.0;
        const double y = decimalYear(r.jdTT);
        if (y <= -1000.0) {
            allPhases.add(errS, r.jdTT);
            if (r.phase == 2)
                fullMoons.add(errS, r.jdTT);
        } else if (y >= 1000.0 && y <= 3000.0) {
            core.add(errS, r.jdTT);
        }
    }
    ASSERT_GT(fullMoons.n, 500);
    std::cout << "DE431 -3200..-1000: full moons n=" << fullMoons.n << " rms " << fullMoons.rms() << " s, largest "
              << fullMoons.maxAbs << " s at JD " << fullMoons.maxAt << "; all phases rms " << allPhases.rms()
              << " s, largest " << allPhases.maxAbs << " s (tolerance 60 s); 1000..3000 rms " << core.rms()
              << " s, largest " << core.maxAbs << " s (tolerance 2.0 s, 7.5 s)\n";
    EXPECT_LT(fullMoons.maxAbs, 60.0);
    EXPECT_LT(allPhases.maxAbs, 60.0);
    EXPECT_LT(core.rms(), 2.0);
    EXPECT_LT(core.maxAbs, 7.5);
}

// The secular acceleration: at both ends of the range the phases must stay
// with DE431 (whose lunar tidal acceleration, -25.80"/cy^2 by its README,
// is close to the -25.858"/cy^2 this theory carries); a theory carrying the
// original ELP-2000/82 value would be off by about an hour here.
TEST(LunarPhases, SecularAccelerationAtBothEnds)
{
    const auto ref = readDe431Phases();
    Stats early, late;
    double meanEarly = 0, meanLate = 0;
    for (const auto& r : ref) {
        const double errS = (phaseJdTT(r.lunation, r.phase) - r.jdTT) * 86400.0;
        const double y = decimalYear(r.jdTT);
        if (y < -2900.0) {
            early.add(errS, r.jdTT);
            meanEarly += errS;
        } else if (y > 5700.0) {
            late.add(errS, r.jdTT);
            meanLate += errS;
        }
    }
    ASSERT_GT(early.n, 50);
    ASSERT_GT(late.n, 50);
    meanEarly /= early.n;
    meanLate /= late.n;
    std::cout << "before -2900: mean " << meanEarly << " s, max " << early.maxAbs << " s; after 5700: mean "
              << meanLate << " s, max " << late.maxAbs << " s (tolerance 120 s)\n";
    EXPECT_LT(early.maxAbs, 120.0);
    EXPECT_LT(late.maxAbs, 120.0);
}

// USNO gives whole minutes of UT. Up to 2050 the delta T of USNO and of the
// Espenak-Meeus polynomials agree within seconds, and every phase must be
// within 60 s. Later USNO extrapolates a much smaller delta T (about 116 s in
// 2100 against 204 s), so there the raw difference measures the two delta T
// predictions, not the phases. Within one year delta T is one number for both
// (the program changes it only at the turn of a year), so after taking out each
// year's mean offset the phases themselves must again agree within 60 s; the
// offsets are printed next to the Espenak-Meeus delta T.
TEST(LunarPhases, MatchUsnoInUT)
{
    std::ifstream in(dataPath("astronomy-engine/usno_moon_phases_1800_2100.txt"));
    ASSERT_TRUE(in.good());
    std::string line;
    Stats upTo2050, after2050;
    std::map<int, std::vector<double>> lateErrorsByYear;  // seconds
    while (std::getline(in, line)) {
        int q;
        char iso[64];
        double jdUt;
        if (std::sscanf(line.c_str(), "%d %63s", &q, iso) != 2 || !parseIsoUt(iso, jdUt))
            continue;
        // Lunation number from the mean synodic month; the nearest phase q.
        const double k = (jdUt - 2451550.1) / kMeanSynodicMonthDays - q / 4.0;
        const int32_t lunation = static_cast<int32_t>(std::lround(k));
        const double errS = (toUt(phaseJdTT(lunation, q)) - jdUt) * 86400.0;
        const int year = std::atoi(iso);
        if (year <= 2050) {
            upTo2050.add(errS, jdUt);
        } else {
            after2050.add(errS, jdUt);
            lateErrorsByYear[year].push_back(errS);
        }
    }
    ASSERT_EQ(upTo2050.n + after2050.n, 1534);
    ASSERT_EQ(lateErrorsByYear.size(), 5u);  // 2060, 2070, ..., 2100

    Stats lateWithinYear;
    std::cout << "USNO phases 1800-2050 (UT, whole minutes): rms " << upTo2050.rms() << " s, max "
              << upTo2050.maxAbs << " s (tolerance 60 s)\n"
              << "USNO phases 2060-2100: raw rms " << after2050.rms() << " s, max " << after2050.maxAbs
              << " s (two delta T predictions); per year:\n";
    for (const auto& [year, errors] : lateErrorsByYear) {
        double mean = 0.0;
        for (double e : errors)
            mean += e;
        mean /= static_cast<double>(errors.size());
        for (double e : errors)
            lateWithinYear.add(e - mean, 0.0);
        std::cout << "  " << year << ": offset " << mean << " s, so USNO's delta T is about "
                  << deltaTMinutes(year + 0.5) * 60.0 + mean << " s against Espenak-Meeus "
                  << deltaTMinutes(year + 0.5) * 60.0 << " s\n";
    }
    std::cout << "USNO phases 2060-2100 within each year, offset taken out: rms " << lateWithinYear.rms()
              << " s, max " << lateWithinYear.maxAbs << " s (tolerance 60 s)\n";
    EXPECT_LT(upTo2050.maxAbs, 60.0);
    EXPECT_LT(lateWithinYear.maxAbs, 60.0);
    // The raw difference stays bounded by the gap between the predictions.
    EXPECT_LT(after2050.maxAbs, 120.0);
}

TEST(LunarPhases, LunationZeroIsTheNewMoonOf2000January6)
{
    // DE431: 2000-01-06 18:14:43 TT.
    EXPECT_NEAR(phaseJdTT(0, 0), 2451550.260225, 10.0 / 86400.0);
    EXPECT_NEAR(meanPhaseJdTT(0, 0), 2451550.09766, 1e-9);
}

TEST(LunarPhases, PhaseCodeIsTakenModuloFour)
{
    EXPECT_EQ(phaseJdTT(100, -1), phaseJdTT(100, 3));
    EXPECT_EQ(phaseJdTT(100, 6), phaseJdTT(100, 2));
}

// The returned instant is the root of the elongation itself, not only close
// to DE431: the residual elongation is below 0.01".
TEST(LunarPhases, NewtonConverges)
{
    double worst = 0;
    for (int32_t n = kFirstLunation; n <= kLastLunation; n += 997) {
        for (int p = 0; p < 4; ++p) {
            const double jd = phaseJdTT(n, p);
            const double e = toDeg(moonLongitudeAndRate(jd).lonRad - sunAberratedLongitudeAndRate(jd).lonRad);
            const double res = std::fabs(diffArcsec(e, p * 90.0));
            worst = std::max(worst, res);
        }
    }
    std::cout << "largest residual elongation " << worst << "\" (tolerance 0.01\")\n";
    EXPECT_LT(worst, 0.01);
}

// Every phase of every supported lunation: finite, strictly increasing, and
// spaced like quarters of a synodic month (5.5 .. 9.5 days).
TEST(LunarPhases, WalkAllLunationsStrictlyIncreasing)
{
    double prev = phaseJdTT(kFirstLunation - 1, 3);
    double minGap = 1e9, maxGap = 0;
    int64_t count = 0, bad = 0;
    for (int32_t n = kFirstLunation; n <= kLastLunation; ++n) {
        for (int p = 0; p < 4; ++p) {
            const double jd = phaseJdTT(n, p);
            const double gap = jd - prev;
            if (!std::isfinite(jd) || !(gap > 0.0))
                ++bad;
            minGap = std::min(minGap, gap);
            maxGap = std::max(maxGap, gap);
            prev = jd;
            ++count;
        }
    }
    std::cout << count << " phases walked; quarter gaps " << minGap << " .. " << maxGap << " days\n";
    EXPECT_EQ(bad, 0);
    EXPECT_GT(minGap, 5.5);
    EXPECT_LT(maxGap, 9.5);
    // The range ends where the program's date range ends.
    EXPECT_LT(phaseJdTT(kFirstLunation, 0), static_cast<double>(gregorianToJdn(-3200, 1, 1)) + 30.0);
    EXPECT_GT(phaseJdTT(kLastLunation, 3), static_cast<double>(gregorianToJdn(5999, 12, 1)));
}

// Lunations far outside the supported range (a caller's fault) still give
// finite, increasing instants.
TEST(LunarPhases, EveryInt32LunationGivesAFiniteIncreasingInstant)
{
    const int32_t samples[] = {INT32_MIN, INT32_MIN + 1, -10000000, kFirstLunation - 1001, kFirstLunation - 1000,
                               kFirstLunation - 1, kLastLunation + 1, kLastLunation + 1000, kLastLunation + 1001,
                               10000000, INT32_MAX - 1, INT32_MAX};
    for (const int32_t n : samples) {
        double prev = -INFINITY;
        for (int p = 0; p < 4; ++p) {
            const double jd = phaseJdTT(n, p);
            EXPECT_TRUE(std::isfinite(jd)) << n << " " << p;
            EXPECT_GT(jd, prev) << n << " " << p;
            prev = jd;
        }
        if (n < INT32_MAX) {
            EXPECT_GT(phaseJdTT(n + 1, 0), phaseJdTT(n, 3)) << n;
        }
    }
}

} // namespace
} // namespace lunavex::theory::test
