// Eclipses against NASA's catalogues 1701-2200 (tests/data/astronomy-engine,
// "Eclipse Predictions by Fred Espenak and Jean Meeus (NASA's GSFC)" and
// "Eclipse Predictions by Fred Espenak, NASA's GSFC"):
// every catalogue eclipse at the same syzygy and no other, the same kind
// (a borderline case, gamma or magnitude within 0.002 of a limit, is listed
// and allowed), the same saros number, greatest eclipse within 60 s (TT) and
// lunar semi-durations within 1 minute of the catalogue's whole minutes.
#include "astronomy/Eclipse.h"
#include "astronomy/LunarTheory.h"
#include "astronomy/DeltaT.h"
#include "astronomy/syzyg.h"

#include "EclipseRefData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

namespace lunavex::eclipse {
namespace {

using namespace testdata;

// The whole-catalogue limit on the greatest-eclipse time error; unlike the DE431 test, each
// eclipse is also checked on its own.
constexpr double kMaxTimeErrorSec = 60.0;
constexpr double kMaxSemiDurationErrorMin = 1.0;
// A gamma or magnitude within 0.002 of a limit between kinds marks a borderline case, whose
// differing kind is allowed.
constexpr double kBorderline = 0.002;

// Catalogue span: 1701-01-01 0h to 2201-01-01 0h.
const double kSpanStart = static_cast<double>(gregorianJdn(1701, 1, 1)) - 0.5;
// A Julian day number minus 0.5 is 0h of that date. The span is half-open, so a syzygy at or after
// 2201-01-01 0h lies outside it.
const double kSpanEnd = static_cast<double>(gregorianJdn(2201, 1, 1)) - 0.5;

// tdJd is already in TD, so it is compared with TT without a delta T.
struct SolarRow {
    double tdJd;
    int saros;
    std::string type;
    double gamma, magnitude;
};

// The first letter gives the kind, and a '+' or '-' second character marks it non-central. For
// example, "A-" gives a non-central annular eclipse and "T" alone a central total one. An unknown
// letter, or an empty string whose t[0] is the terminating null, gives -1.
int expectedSolarType(const std::string& t)
{
    const bool nonCentral = t.size() > 1 && (t[1] == '+' || t[1] == '-');
    switch (t[0]) {
    case 'P': return kSolarPartial;
    case 'A': return nonCentral ? kSolarNonCentralAnnular : kSolarCentralAnnular;
    case 'T': return nonCentral ? kSolarNonCentralTotal : kSolarCentralTotal;
    case 'H': return nonCentral ? kSolarNonCentralHybrid : kSolarCentralHybrid;
    }
    return -1;
}

// A solar case near a limit of its kind (by our own geometry).
bool solarBorderline(const Circumstances& c)
{
    // An axis distance of 1 Earth radius separates central from non-central eclipses.
    const double centralLimit = std::fabs(c.axisDistance - 1.0);
    // A non-central umbral eclipse needs the axis within 1 + |l2| of the centre, so this measures
    // the distance to that edge.
    const double umbraLimit = std::fabs(c.axisDistance - 1.0 - std::fabs(c.umbraRadius));
    // A magnitude of 1 separates total from annular.
    const double magnitudeLimit = std::fabs(c.magnitude - 1.0);
    // Magnitude at the ends of the central line: 1 - about 2 l2 / (l1 + l2).
    const double endLimit = std::fabs(2.0 * c.umbraRadiusAtEnds / 1.09);
    // Any one nearby limit makes the case borderline, as does a magnitude near 0 (barely an
    // eclipse).
    return centralLimit < kBorderline || umbraLimit < kBorderline || magnitudeLimit < kBorderline
        || endLimit < kBorderline || c.magnitude < kBorderline;
}

TEST(EclipseNasa, SolarCatalogue1701To2200)
{
    std::map<int32_t, SolarRow> catalogue;
    for (const auto& r : readTable("astronomy-engine/nasa_solar_eclipses_1701_2200.tsv", '\t'))
        catalogue[std::stoi(r[3])] = SolarRow{isoToJd(r[1]), std::stoi(r[4]), r[5], std::stod(r[7]), std::stod(r[8])};
    // The catalogue is keyed by its own lunation column, so duplicate numbers would lower this
    // count.
    ASSERT_EQ(catalogue.size(), 1180u);

    double maxTimeErr = 0;
    int32_t maxTimeLunation = 0;
    int found = 0, kindDiffs = 0, borderlineDiffs = 0;
    // Two extra lunations on each side let extras just past the listed ones be seen. Those outside
    // the span are then dropped by the date test.
    for (int32_t n = catalogue.begin()->first - 2; n <= catalogue.rbegin()->first + 2; ++n) {
        EclipseInfo info{};
        const double syzygyTT = syzyg(n, 0, &info);
        const auto it = catalogue.find(n);
        if (it == catalogue.end()) {
            // An extra eclipse inside the span is allowed only if our own geometry puts it near a
            // limit. It then adds to the borderline count.
            if (syzygyTT >= kSpanStart && syzygyTT < kSpanEnd && info.type != 0) {
                const Circumstances c = solarCircumstances(n, syzygyTT);
                std::cout << "extra solar eclipse: lunation " << n << " type " << info.type << " gamma " << c.gamma
                          << " magnitude " << c.magnitude << "\n";
                EXPECT_TRUE(solarBorderline(c)) << "lunation " << n;
                ++borderlineDiffs;
            }
            continue;
        }
        const SolarRow& row = it->second;
        if (info.type == 0) {
            const Circumstances c = solarCircumstances(n, syzygyTT);
            std::cout << "solar eclipse missing: lunation " << n << " catalogue " << row.type << " (gamma " << row.gamma
                      << ", magnitude " << row.magnitude << ") ours gamma " << c.gamma << ", magnitude "
                      << c.magnitude << "\n";
            // A missing eclipse is allowed only when the catalogue's or our magnitude is under
            // 0.002.
            const bool borderline = row.magnitude < kBorderline || std::fabs(c.magnitude) < kBorderline;
            EXPECT_TRUE(borderline) << "catalogue eclipse missing at lunation " << n;
            if (borderline)
                ++borderlineDiffs;
            continue;
        }
        ++found;
        // Saros numbers must match exactly for every found eclipse.
        EXPECT_EQ(info.saros, row.saros) << "lunation " << n;
        const double err = std::fabs(info.maxEclipseTT - row.tdJd) * 86400.0;
        if (err > maxTimeErr) {
            maxTimeErr = err;
            maxTimeLunation = n;
        }
        EXPECT_LE(err, kMaxTimeErrorSec) << "lunation " << n;
        if (info.type != expectedSolarType(row.type)) {
            ++kindDiffs;
            const Circumstances c = solarCircumstances(n, syzygyTT);
            std::cout << "solar kind differs: lunation " << n << " catalogue " << row.type << " (gamma "
                      << row.gamma << ", magnitude " << row.magnitude << ") ours " << info.type << " (gamma "
                      << c.gamma << ", magnitude " << c.magnitude << ", axis " << c.axisDistance << ", l2 "
                      << c.umbraRadius << ", l2 at ends " << c.umbraRadiusAtEnds << ")\n";
            // A differing kind passes if our geometry is borderline or the catalogue magnitude is
            // within 0.002 of 1.
            const bool borderline = solarBorderline(c) || std::fabs(row.magnitude - 1.0) < kBorderline;
            EXPECT_TRUE(borderline) << "lunation " << n;
            if (borderline)
                ++borderlineDiffs;
        }
    }
    std::cout << "NASA solar 1701-2200: " << found << " of " << catalogue.size() << " found, " << kindDiffs
              << " kinds differ (" << borderlineDiffs << " borderline incl. extras); largest greatest-eclipse error "
              << maxTimeErr << " s (lunation " << maxTimeLunation << "), tolerance " << kMaxTimeErrorSec << " s\n";
    // Each borderline case excuses one unfound catalogue eclipse. For example, 1180 entries with 3
    // borderline cases need at least 1177 found.
    EXPECT_GE(found, static_cast<int>(catalogue.size()) - borderlineDiffs);
}

// utJd is in UT, unlike the solar rows. sdPartial and sdTotal are the catalogue's semi-durations
// in whole minutes.
struct LunarRow {
    double utJd;
    int saros;
    char type;
    double gamma, penMag, umbMag;
    int sdPartial, sdTotal;
};

// 'N' maps to penumbral, 'P' to partial, and any other letter to total.
int expectedLunarType(char t) { return t == 'N' ? kLunarPenumbral : t == 'P' ? kLunarPartial : kLunarTotal; }

// This is near the penumbral-contact (0), umbral-contact (0) or totality (1) limit, judged on
// whichever magnitudes are passed in.
bool lunarBorderline(double penMag, double umbMag)
{
    return std::fabs(penMag) < kBorderline || std::fabs(umbMag) < kBorderline || std::fabs(umbMag - 1.0) < kBorderline;
}

// Full moon lunation nearest a Julian date.
int32_t fullMoonLunation(double jd) { return static_cast<int32_t>(std::lround((jd - 2451565.2) / 29.530588861)); }

// Counts of one compareLunar run; the borderline count is shared by extra, missing and
// kind-difference cases.
struct LunarStats {
    int found = 0, kindDiffs = 0, borderline = 0, missing = 0, extra = 0, sarosDiffs = 0, borderlineDurations = 0;
    double maxTimeErr = 0, maxPartialErr = 0, maxTotalErr = 0;
    int32_t maxTimeLunation = 0, maxPartialLunation = 0;
};

// Rereads the catalogue on each call. The rule selects the shadow enlargement used by
// lunarCircumstances, and verbose prints each listed case.
LunarStats compareLunar(ShadowRule rule, bool verbose)
{
    std::map<int32_t, LunarRow> catalogue;
    for (const auto& r : readTable("astronomy-engine/nasa_lunar_eclipses_1701_2200.tsv", '\t')) {
        const double ut = isoToJd(r[0]);
        // Keyed by the nearest full-moon lunation. Using UT instead of TT shifts the date by far
        // less than the half month rounding allows.
        catalogue[fullMoonLunation(ut)] = LunarRow{ut, std::stoi(r[3]), r[2][0], std::stod(r[4]), std::stod(r[5]),
                                                   std::stod(r[6]), std::stoi(r[7]), std::stoi(r[8])};
    }
    LunarStats st;
    for (int32_t n = catalogue.begin()->first - 2; n <= catalogue.rbegin()->first + 2; ++n) {
        const double syzygyTT = theory::phaseJdTT(n, 2);
        // Only syzygies that pass the screen get the full geometry. The others keep a
        // value-initialised record, which the branches below read as no eclipse.
        const Circumstances c = mayBeEclipse(n, 2) ? lunarCircumstances(n, syzygyTT, rule) : Circumstances{};
        const auto it = catalogue.find(n);
        if (it == catalogue.end()) {
            // As in the solar test, extras count only inside the half-open span.
            if (syzygyTT >= kSpanStart && syzygyTT < kSpanEnd && c.type != 0) {
                ++st.extra;
                if (verbose)
                    std::cout << "extra lunar eclipse: lunation " << n << " penumbral magnitude "
                              << c.penumbralMagnitude << "\n";
                if (lunarBorderline(c.penumbralMagnitude, c.magnitude))
                    ++st.borderline;
            }
            continue;
        }
        const LunarRow& row = it->second;
        // A missing eclipse is counted and checked for borderline against the catalogue's
        // magnitudes only.
        if (c.type == 0) {
            ++st.missing;
            if (verbose)
                std::cout << "missing lunar eclipse: lunation " << n << " catalogue penumbral magnitude " << row.penMag
                          << "\n";
            if (lunarBorderline(row.penMag, row.umbMag))
                ++st.borderline;
            continue;
        }
        ++st.found;
        // Saros differences are counted here and must total zero in the catalogue test.
        if (c.saros != row.saros) {
            ++st.sarosDiffs;
            if (verbose)
                std::cout << "lunar saros differs: lunation " << n << " catalogue " << row.saros << " ours " << c.saros
                          << "\n";
        }
        // The catalogue gives UT; its own delta T is taken as the
        // Espenak-Meeus value of the same date.
        const double tt = row.utJd + theory::deltaTSeconds(decimalYear(row.utJd)) / 86400.0;
        // The catalogue time converted to TT above is compared in seconds, as for solar eclipses.
        const double err = std::fabs(c.maxEclipseTT - tt) * 86400.0;
        if (err > st.maxTimeErr) {
            st.maxTimeErr = err;
            st.maxTimeLunation = n;
        }
        // Semi-durations are compared only when the kinds agree. A differing kind is borderline if
        // either side's magnitudes are near a limit.
        if (c.type != expectedLunarType(row.type)) {
            ++st.kindDiffs;
            if (verbose)
                std::cout << "lunar kind differs: lunation " << n << " catalogue " << row.type << " (pen " << row.penMag
                          << ", umb " << row.umbMag << ") ours " << c.type << " (pen " << c.penumbralMagnitude
                          << ", umb " << c.magnitude << ")\n";
            if (lunarBorderline(row.penMag, row.umbMag) || lunarBorderline(c.penumbralMagnitude, c.magnitude))
                ++st.borderline;
        } else {
            // A phase that barely happens (its magnitude within 0.002 of the
            // limit) has a semi-duration that hangs on the last digit of the
            // magnitude: listed if it is more than a minute off, not
            // compared. Such cases (umbral magnitude catalogue / ours,
            // semi-duration ours / catalogue), all within the minute today:
            // lunation -1772 (1856-10-13) 1.002 / 1.0018, total 3.14 / 3 min;
            // -1232 (1900-06-13) 0.001 / 0.0012, partial 3.94 / 4 min;
            // 2430 (2196-07-10) 1.000 / 1.0008, total 2.37 / 2 min.
            const double ep = std::fabs(c.umbralSemiDurationMin - row.sdPartial);
            // Both errors are in minutes against whole-minute catalogue values, so rounding alone
            // can contribute up to half a minute.
            const double et = std::fabs(c.totalSemiDurationMin - row.sdTotal);
            // A partial phase is borderline when either umbral magnitude is within 0.002 of 0. A
            // total phase is borderline when it is within 0.002 of 1.
            const bool partialBorderline = std::fabs(row.umbMag) < kBorderline || std::fabs(c.magnitude) < kBorderline;
            const bool totalBorderline =
                std::fabs(row.umbMag - 1.0) < kBorderline || std::fabs(c.magnitude - 1.0) < kBorderline;
            // A borderline phase whose semi-duration is more than a minute off is listed and
            // counted but does not fail.
            if ((partialBorderline && ep > kMaxSemiDurationErrorMin) || (totalBorderline && et > kMaxSemiDurationErrorMin)) {
                ++st.borderlineDurations;
                if (verbose)
                    std::cout << "borderline semi-duration: lunation " << n << " catalogue umbral magnitude "
                              << row.umbMag << " (" << row.sdPartial << "/" << row.sdTotal << " min) ours "
                              << c.magnitude << " (" << c.umbralSemiDurationMin << "/" << c.totalSemiDurationMin
                              << " min)\n";
            }
            // Borderline phases are left out of the maxima that the tests bound.
            if (!partialBorderline && ep > st.maxPartialErr) {
                st.maxPartialErr = ep;
                st.maxPartialLunation = n;
            }
            if (!totalBorderline)
                st.maxTotalErr = std::max(st.maxTotalErr, et);
        }
    }
    return st;
}

// Which enlargement of the Earth's shadow the catalogue uses: the one that
// reproduces its kinds and semi-durations is the library's default.
TEST(EclipseNasa, ShadowEnlargementConvention)
{
    // Index 0 holds Danjon and index 1 Chauvenet.
    int mismatches[2] = {0, 0};
    double worstDuration[2] = {0, 0};
    for (const ShadowRule rule : {ShadowRule::Danjon, ShadowRule::Chauvenet}) {
        const LunarStats st = compareLunar(rule, false);
        const int i = rule == ShadowRule::Danjon ? 0 : 1;
        // Mismatches are kind differences plus missing plus extra eclipses, each counted once.
        mismatches[i] = st.kindDiffs + st.missing + st.extra;
        worstDuration[i] = std::max(st.maxPartialErr, st.maxTotalErr);
        std::cout << (i == 0 ? "Danjon   " : "Chauvenet") << ": " << st.kindDiffs << " kinds differ, " << st.missing
                  << " missing, " << st.extra << " extra; largest semi-duration errors partial " << st.maxPartialErr
                  << " min, total " << st.maxTotalErr << " min\n";
    }
    // Chauvenet wins with fewer mismatches, or on a tie with a smaller worst semi-duration error.
    // For example, 5 against 5 mismatches with 0.8 against 0.6 min picks Chauvenet. A full tie
    // picks Danjon.
    const int best = (mismatches[1] < mismatches[0] || (mismatches[1] == mismatches[0] && worstDuration[1] < worstDuration[0])) ? 1 : 0;
    // The library's default must be the rule that wins here.
    EXPECT_EQ(kDefaultShadowRule, best == 1 ? ShadowRule::Chauvenet : ShadowRule::Danjon);
}

TEST(EclipseNasa, LunarCatalogue1701To2200)
{
    const LunarStats st = compareLunar(kDefaultShadowRule, true);
    std::cout << "NASA lunar 1701-2200: " << st.found << " found, " << st.missing << " missing, " << st.extra
              << " extra, " << st.kindDiffs << " kinds differ (" << st.borderline << " borderline); largest errors: "
              << "greatest eclipse " << st.maxTimeErr << " s (lunation " << st.maxTimeLunation << ", tolerance "
              << kMaxTimeErrorSec << " s), partial semi-duration " << st.maxPartialErr << " min (lunation "
              << st.maxPartialLunation << "), total semi-duration " << st.maxTotalErr << " min (tolerance "
              << kMaxSemiDurationErrorMin << " min); " << st.borderlineDurations << " borderline semi-durations listed\n";
    // Borderline is only counted in the missing, extra and kind-difference branches, at most once
    // per case. Equality therefore means every such case was borderline.
    EXPECT_EQ(st.missing + st.extra + st.kindDiffs, st.borderline);
    EXPECT_EQ(st.sarosDiffs, 0);
    EXPECT_LE(st.maxTimeErr, kMaxTimeErrorSec);
    // Both semi-duration maxima exclude borderline phases, so the one-minute limit applies only to
    // phases clear of their limits.
    EXPECT_LE(st.maxPartialErr, kMaxSemiDurationErrorMin);
    EXPECT_LE(st.maxTotalErr, kMaxSemiDurationErrorMin);
}

} // namespace
} // namespace lunavex::eclipse
