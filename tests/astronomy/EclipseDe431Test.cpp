// Eclipses at the far ends of the range (-3200..-2900 and 5700..6000 CE)
// against DE431 (tests/data/de431): every reference eclipse found at the
// right syzygy, the same kind for at least 99 %, greatest eclipse within
// 3 minutes (TT). The reference uses slightly different shadow conventions
// (its README), so a few borderline kinds may differ; they are listed.
#include "astronomy/Eclipse.h"
#include "astronomy/LunarTheory.h"
#include "astronomy/syzyg.h"

#include "EclipseRefData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

namespace lunavex::eclipse {
namespace {

using namespace testdata;

// Greatest eclipse against DE431 at both ends of the range: within 22 s
// since the Moon's mean longitude carries the terms fitted to DE431's
// phases (107 s without them).
constexpr double kMaxTimeErrorSec = 60.0;
// Agreement is the share of reference eclipses whose kind matches. With 1434 solar eclipses this
// allows at most 14 differing kinds: 1 - 14/1434 ≈ 0.9902, while 15 gives 0.9895. The lunar
// table's 1457 also allows 14.
constexpr double kMinKindAgreement = 0.99;

// One reference eclipse: greatest eclipse as a TT Julian date, the kind already mapped to the
// library's constants, and gamma and magnitudes that only feed the printed listing. penMagnitude
// is filled for lunar rows and left at 0 for solar ones.
struct Ref {
    double jdMaxTT;
    int type;
    double gamma, magnitude, penMagnitude;
};

// Tallies of one compare run. The saros bounds start at ±2^30, so the first found eclipse replaces
// both.
struct Stats {
    int total = 0, found = 0, kindDiffs = 0, extra = 0;
    double maxTimeErr = 0;
    int32_t maxTimeLunation = 0;
    int32_t minSaros = 1 << 30, maxSaros = -(1 << 30);
    double maxScreenGammaErr = 0;  // |gamma| of the mean-element screen against the reference
};

// Compares every syzygy of phase `phase` between the first and last
// reference lunation of each end of the range.
Stats compare(const std::map<int32_t, Ref>& refs, int phase, const char* what)
{
    Stats st;
    st.total = static_cast<int>(refs.size());
    // refs must be non-empty, since begin() is dereferenced. The map is ordered by lunation, so a
    // jump of more than 1000 lunations (about 81 years) between neighbouring keys closes one run
    // and starts the next. Only those runs are walked, not the millennia between the two ends.
    int32_t first = refs.begin()->first, prev = first;
    std::vector<std::pair<int32_t, int32_t>> ranges;
    for (const auto& [n, r] : refs) {
        if (n - prev > 1000) {
            ranges.push_back({first, prev});
            first = n;
        }
        prev = n;
    }
    // The run still open when the loop ends is closed here, because inside the loop only a gap
    // closes a run.
    ranges.push_back({first, prev});

    // Every lunation of each run is computed, not just the listed ones. A syzygy the reference
    // lacks but syzyg calls an eclipse is therefore counted as extra.
    for (const auto& [a, b] : ranges) {
        for (int32_t n = a; n <= b; ++n) {
            EclipseInfo info{};
            syzyg(n, phase, &info);
            const auto it = refs.find(n);
            if (it == refs.end()) {
                if (info.type != 0) {
                    ++st.extra;
                    std::cout << what << ": extra eclipse at lunation " << n << " type " << info.type << "\n";
                }
                continue;
            }
            const Ref& r = it->second;
            double meanGamma = 0;
            // Every reference eclipse must pass the mean-element screen. Its mean gamma is
            // compared with the reference gamma by absolute value only.
            EXPECT_TRUE(mayBeEclipse(n, phase, &meanGamma)) << what << ": screen rejects lunation " << n;
            st.maxScreenGammaErr = std::max(st.maxScreenGammaErr, std::fabs(std::fabs(meanGamma) - std::fabs(r.gamma)));
            // A missing eclipse fails at once and is not counted as found, so the caller's found
            // == total check fails as well.
            if (info.type == 0) {
                ADD_FAILURE() << what << ": reference eclipse missing at lunation " << n << " (gamma " << r.gamma
                              << ", magnitude " << r.magnitude << ")";
                continue;
            }
            ++st.found;
            // Days to seconds: a difference of 0.0005 day is 43.2 s.
            const double err = std::fabs(info.maxEclipseTT - r.jdMaxTT) * 86400.0;
            if (err > st.maxTimeErr) {
                st.maxTimeErr = err;
                st.maxTimeLunation = n;
            }
            if (info.type != r.type) {
                ++st.kindDiffs;
                // Only for a differing kind are the circumstances recomputed at the theory's
                // syzygy, to print our gamma and magnitudes beside the reference's. Phase 0
                // selects the solar geometry, phase 2 the lunar one.
                const double syzygyTT = theory::phaseJdTT(n, phase);
                const Circumstances c = phase == 0 ? solarCircumstances(n, syzygyTT) : lunarCircumstances(n, syzygyTT);
                std::cout << what << ": kind differs at lunation " << n << ": reference " << r.type << " (gamma "
                          << r.gamma << ", magnitude " << r.magnitude;
                if (phase == 2)
                    std::cout << ", penumbral magnitude " << r.penMagnitude;
                std::cout << ") ours " << info.type << " (gamma " << c.gamma << ", magnitude " << c.magnitude;
                if (phase == 0)
                    std::cout << ", umbral radius at the ends of the central line " << c.umbraRadiusAtEnds
                              << ", axis " << c.axisDistance;
                else
                    std::cout << ", penumbral magnitude " << c.penumbralMagnitude;
                std::cout << ")\n";
            }
            // The saros range covers found eclipses only and is just printed.
            st.minSaros = std::min(st.minSaros, info.saros);
            st.maxSaros = std::max(st.maxSaros, info.saros);
        }
    }
    std::cout << what << ": " << st.found << " of " << st.total << " found, " << st.extra << " extra, "
              << st.kindDiffs << " kinds differ; largest greatest-eclipse error " << st.maxTimeErr << " s (lunation "
              << st.maxTimeLunation << "), tolerance " << kMaxTimeErrorSec << " s; saros " << st.minSaros << " .. "
              << st.maxSaros << "; screen's gamma off by at most " << st.maxScreenGammaErr
              << " (its margin: 0.15)\n";
    // The screen's mean gamma must stay within 0.05 of the reference, a third of the 0.15 margin
    // quoted above.
    EXPECT_LT(st.maxScreenGammaErr, 0.05);
    return st;
}

TEST(EclipseDe431, SolarEclipsesAtTheEnds)
{
    std::map<int32_t, Ref> refs;
    for (const auto& r : readTable("de431/solar_eclipses_edges.csv", ',')) {
        const double jd = std::stod(r[0]);
        // Column 4 flags a central eclipse. It splits annular, total and hybrid into their central
        // and non-central kinds.
        const bool central = r[4] == "1";
        // Unrecognised kind text keeps -1, which matches no library type and so counts as a kind
        // difference.
        int type = -1;
        if (r[3] == "partial")
            type = kSolarPartial;
        else if (r[3] == "annular")
            type = central ? kSolarCentralAnnular : kSolarNonCentralAnnular;
        else if (r[3] == "total")
            type = central ? kSolarCentralTotal : kSolarNonCentralTotal;
        else if (r[3] == "hybrid")
            type = central ? kSolarCentralHybrid : kSolarNonCentralHybrid;
        // Nearest lunation: days since the epoch divided by the mean synodic month, rounded. For
        // example, a date 10 months plus 3 days after the epoch gives 10.10, which rounds to 10,
        // so a syzygy several days off its mean date still lands on its own lunation.
        const auto n = static_cast<int32_t>(std::lround((jd - 2451550.26) / 29.530588861));
        // Gamma is column 6 and magnitude column 5. Two rows rounding to the same lunation would
        // overwrite each other and shrink the count checked next.
        refs[n] = Ref{jd, type, std::stod(r[6]), std::stod(r[5]), 0};
    }
    // ASSERT stops the test before compare dereferences begin() of an empty map if the table is
    // missing or short.
    ASSERT_EQ(refs.size(), 1434u);
    const Stats st = compare(refs, 0, "DE431 solar");
    EXPECT_EQ(st.found, st.total);
    EXPECT_GE(1.0 - static_cast<double>(st.kindDiffs) / st.total, kMinKindAgreement);
    EXPECT_LE(st.maxTimeErr, kMaxTimeErrorSec);
}

TEST(EclipseDe431, LunarEclipsesAtTheEnds)
{
    std::map<int32_t, Ref> refs;
    for (const auto& r : readTable("de431/lunar_eclipses_edges.csv", ',')) {
        const double jd = std::stod(r[0]);
        // Any text other than "penumbral" or "partial" is taken as total.
        const int type = r[3] == "penumbral" ? kLunarPenumbral : r[3] == "partial" ? kLunarPartial : kLunarTotal;
        // The epoch is 14.94 days later than the solar one (2451565.2 - 2451550.26), about half a
        // month, so full moons round to the same lunation numbers as the new moons before them.
        const auto n = static_cast<int32_t>(std::lround((jd - 2451565.2) / 29.530588861));
        // Columns 9, 7 and 8 hold gamma, umbral magnitude and penumbral magnitude.
        refs[n] = Ref{jd, type, std::stod(r[9]), std::stod(r[7]), std::stod(r[8])};
    }
    ASSERT_EQ(refs.size(), 1457u);
    const Stats st = compare(refs, 2, "DE431 lunar");
    EXPECT_EQ(st.found, st.total);
    EXPECT_GE(1.0 - static_cast<double>(st.kindDiffs) / st.total, kMinKindAgreement);
    EXPECT_LE(st.maxTimeErr, kMaxTimeErrorSec);
}

} // namespace
} // namespace lunavex::eclipse
