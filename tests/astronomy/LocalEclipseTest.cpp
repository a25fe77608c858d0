// Eclipses from a place: the central phase at NASA's points of greatest
// eclipse (Five Millennium Catalog, 1701-2200), lunar eclipse contacts above
// and below the horizon on nights whose visibility is known, and the search
// for the next visible eclipse against a scan of every lunation.
#include "astronomy/Constants.h"
#include "astronomy/LocalEclipse.h"
#include "astronomy/RiseSet.h"
#include "astronomy/syzyg.h"
#include "EclipseRefData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace lunavex::sky {
namespace {

using eclipse::testdata::gregorianJdn;
using eclipse::testdata::readTable;

double jdOf(int y, int m, int d, double hourUT = 0)
{
    return static_cast<double>(gregorianJdn(y, m, d)) - 0.5 + hourUT / 24.0;
}

// At the catalogue's point of greatest eclipse (given to 0.1 degree) a
// central eclipse is seen total or annular, with the central phase lasting
// the catalogue's central duration (a point 6 km off the centre line of a
// path 100 km wide or more loses under 1% of it) and the Sun at the
// catalogue's altitude (whole degrees).
TEST(LocalEclipse, CentralPhaseAtNasaPointsOfGreatestEclipse)
{
    const auto rows = readTable("astronomy-engine/nasa_solar_eclipses_1701_2200.tsv", '\t');
    ASSERT_EQ(rows.size(), 1180u);
    int compared = 0;
    double worstDurationPct = 0, worstAlt = 0;
    for (const auto& r : rows) {
        const std::string type = r[5];
        const char letter = r[6][0];
        // Central eclipses wide enough for the rounding of the point.
        if (letter == 'P' || (type.size() > 1 && (type[1] == '+' || type[1] == '-')) || r[13].empty() ||
            r[14].empty() || std::stod(r[13]) < 100.0)
            continue;
        const int32_t lunation = std::stoi(r[3]);
        const Place place{std::stod(r[9]), std::stod(r[10]), 0.0};
        LocalSolarEclipse e;
        ASSERT_EQ(localSolarEclipse(place, lunation, e), SkyStatus::Ok);
        const std::string what = r[1] + " " + type;
        if (letter == 'A') {
            EXPECT_EQ(e.kind, LocalSolarKind::Annular) << what;
        } else if (letter == 'T') {
            EXPECT_EQ(e.kind, LocalSolarKind::Total) << what;
        } else {
            EXPECT_NE(e.kind, LocalSolarKind::Partial) << what;
        }
        if (!e.c2.occurs || !e.c3.occurs)
            continue;
        ++compared;
        const double duration = (e.c3.jdUT - e.c2.jdUT) * 86400.0;
        const double nasa = std::stod(r[14]);
        const double pct = 100.0 * std::fabs(duration - nasa) / nasa;
        EXPECT_LT(std::fabs(duration - nasa), std::max(2.0, 0.01 * nasa)) << what << ": " << duration << " s";
        const double dAlt = std::fabs(e.maximum.sunAltitudeDeg - std::stod(r[11]));
        EXPECT_LT(dAlt, 1.0) << what;
        worstDurationPct = std::max(worstDurationPct, pct);
        worstAlt = std::max(worstAlt, dAlt);
        EXPECT_GT(e.magnitude, letter == 'A' ? 0.9 : 1.0) << what;
        EXPECT_TRUE(e.visible) << what;
    }
    EXPECT_GT(compared, 500);
    std::printf("Central phase at %d NASA points of greatest eclipse: largest duration difference %.2f%%, largest "
                "Sun altitude difference %.2f deg\n",
                compared, worstDurationPct, worstAlt);
}

// Lunar eclipses whose visibility is well known: 2019-01-21 (greatest
// 05:12 UT) over the whole night in the Americas and in daylight in India;
// 2022-11-08 (greatest 10:59 UT) all evening in Tokyo, and in New York
// setting during the partial phase after totality, before sunrise.
TEST(LocalEclipse, LunarContactsAboveTheHorizon)
{
    struct Case {
        const char* name;
        Place place;
        int y, m, d;
        bool p1, u2, greatest, u4, p4, visible, atMoonset;
    };
    const Case cases[] = {
        {"Orlando 2019", {28.55, -81.36, 30}, 2019, 1, 21, true, true, true, true, true, true, false},
        {"New Delhi 2019", {28.61, 77.21, 216}, 2019, 1, 21, false, false, false, false, false, false, false},
        {"Tokyo 2022", {35.68, 139.69, 40}, 2022, 11, 8, true, true, true, true, true, true, false},
        {"New York 2022", {40.71, -74.01, 10}, 2022, 11, 8, true, true, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        const double jd = jdOf(c.y, c.m, c.d, 12);
        const int32_t lunation =
            static_cast<int32_t>(std::lround((jd - kLunation0MeanNewMoonJde) / kMeanSynodicMonthDays - 0.5));
        LocalLunarEclipse e;
        ASSERT_EQ(localLunarEclipse(c.place, lunation, e), SkyStatus::Ok);
        ASSERT_EQ(e.globalType, kLunarTotal) << c.name;
        EXPECT_EQ(e.p1.aboveHorizon, c.p1) << c.name;
        EXPECT_EQ(e.u2.aboveHorizon, c.u2) << c.name;
        EXPECT_EQ(e.greatest.aboveHorizon, c.greatest) << c.name;
        EXPECT_EQ(e.u4.aboveHorizon, c.u4) << c.name;
        EXPECT_EQ(e.p4.aboveHorizon, c.p4) << c.name;
        EXPECT_EQ(e.visible, c.visible) << c.name;
        EXPECT_EQ(e.underWayAtMoonset, c.atMoonset) << c.name;
        // Contacts in order, each altitude the Moon's at that instant.
        const LunarContact* all[] = {&e.p1, &e.u1, &e.u2, &e.greatest, &e.u3, &e.u4, &e.p4};
        for (int i = 0; i < 7; ++i) {
            ASSERT_TRUE(all[i]->occurs) << c.name << " " << i;
            if (i > 0) {
                EXPECT_LT(all[i - 1]->jdUT, all[i]->jdUT) << c.name << " " << i;
            }
            Horizontal h;
            ASSERT_EQ(horizontal(Body::Moon, c.place, InstantUT{all[i]->jdUT}, h), SkyStatus::Ok);
            EXPECT_NEAR(all[i]->moonAltitudeDeg, h.airlessAltitudeDeg, 1.0 / 3600) << c.name << " " << i;
        }
    }
    // A penumbral eclipse has no umbral contacts (2020-01-10).
    LocalLunarEclipse pen;
    const int32_t k = static_cast<int32_t>(std::floor((jdOf(2020, 1, 10) - kLunation0MeanNewMoonJde) / kMeanSynodicMonthDays));
    ASSERT_EQ(localLunarEclipse(Place{48.85, 2.35, 35}, k, pen), SkyStatus::Ok);
    ASSERT_EQ(pen.globalType, kLunarPenumbral);
    EXPECT_TRUE(pen.p1.occurs && pen.p4.occurs);
    EXPECT_FALSE(pen.u1.occurs || pen.u2.occurs || pen.u3.occurs || pen.u4.occurs);
}

// A new moon without an eclipse, and a place the penumbra misses.
TEST(LocalEclipse, NoEclipseAndNotSeen)
{
    LocalSolarEclipse e;
    const int32_t k2024Apr = static_cast<int32_t>(std::lround((jdOf(2024, 4, 8) - kLunation0MeanNewMoonJde) / kMeanSynodicMonthDays));
    ASSERT_EQ(localSolarEclipse(Place{41.03, -83.65, 0}, k2024Apr + 1, e), SkyStatus::Ok);
    EXPECT_EQ(e.globalType, 0);
    EXPECT_EQ(e.kind, LocalSolarKind::NotSeen);
    EXPECT_FALSE(e.visible);
    ASSERT_EQ(localSolarEclipse(Place{-33.87, 151.21, 0}, k2024Apr, e), SkyStatus::Ok);  // Sydney
    EXPECT_NE(e.globalType, 0);
    EXPECT_EQ(e.kind, LocalSolarKind::NotSeen);
    EXPECT_FALSE(e.visible || e.c1.occurs || e.maximum.occurs);
    EXPECT_EQ(localSolarEclipse(Place{0, 0, 0}, kLastLunation + 1, e), SkyStatus::OutOfRange);
    EXPECT_EQ(localSolarEclipse(Place{0, 200, 0}, 0, e), SkyStatus::InvalidPlace);
}

// The first eclipse visible after (before) an instant, by brute force: every
// lunation's eclipse, local circumstances, first visible one.
VisibleEclipse bruteForce(const Place& place, EclipseFamily family, double fromUT, bool forward)
{
    const int32_t k0 = static_cast<int32_t>(
        std::floor((ToTT(InstantUT{fromUT}).jd - kLunation0MeanNewMoonJde) / kMeanSynodicMonthDays));
    for (int32_t k = k0 + (forward ? -1 : 1);; k += forward ? 1 : -1) {
        VisibleEclipse v;
        bool visible = false;
        double maxTT = 0;
        if (family == EclipseFamily::Solar) {
            localSolarEclipse(place, k, v.solar);
            visible = v.solar.visible;
            maxTT = v.solar.globalMaxTT;
        } else {
            localLunarEclipse(place, k, v.lunar);
            visible = v.lunar.visible;
            maxTT = v.lunar.globalMaxTT;
        }
        const double greatest = ToUT(InstantTT{maxTT}).jd;
        if (maxTT != 0 && visible && (forward ? greatest > fromUT : greatest < fromUT)) {
            v.lunation = k;
            return v;
        }
    }
}

TEST(LocalEclipse, SearchFindsTheFirstVisibleOne)
{
    std::mt19937 rng(25);
    std::uniform_real_distribution<double> lat(-80, 80), lon(-180, 180), when(kFirstSkyJdUT + 3000, kLastSkyJdUT - 3000);
    for (int i = 0; i < 12; ++i) {
        const Place place{lat(rng), lon(rng), 0.0};
        const double from = when(rng);
        for (EclipseFamily family : {EclipseFamily::Solar, EclipseFamily::Lunar})
            for (bool forward : {true, false}) {
                VisibleEclipse found;
                ASSERT_EQ(findVisibleEclipse(place, family, InstantUT{from}, forward, 0, found), SkyStatus::Ok);
                const VisibleEclipse expected = bruteForce(place, family, from, forward);
                EXPECT_EQ(found.lunation, expected.lunation)
                    << place.latDeg << "," << place.lonDeg << " from " << std::fixed << from << " forward " << forward;
                EXPECT_TRUE(family == EclipseFamily::Solar ? found.solar.visible : found.lunar.visible);
            }
    }
}

TEST(LocalEclipse, SearchKnownEclipses)
{
    const Place orlando{28.55, -81.36, 30};
    VisibleEclipse v;
    // 2017-02-26 (annular, South America and Africa) is not seen from
    // Florida; 2017-08-21 is.
    ASSERT_EQ(findVisibleEclipse(orlando, EclipseFamily::Solar, InstantUT{jdOf(2017, 1, 1)}, true, 0, v), SkyStatus::Ok);
    EXPECT_NEAR(v.greatestUT, jdOf(2017, 8, 21, 18 + 25 / 60.0), 0.01);
    EXPECT_EQ(v.solar.kind, LocalSolarKind::Partial);
    // Backward from the day after: the same eclipse.
    VisibleEclipse back;
    ASSERT_EQ(findVisibleEclipse(orlando, EclipseFamily::Solar, InstantUT{jdOf(2017, 8, 22)}, false, 0, back),
              SkyStatus::Ok);
    EXPECT_EQ(back.lunation, v.lunation);
    // Only total eclipses: the next total one seen from Orlando skips the
    // partial views of 2017 and 2024... and is not 2017-08-21.
    const EclipseTypeMask totalOnly = (1u << kSolarCentralTotal) | (1u << kSolarNonCentralTotal);
    VisibleEclipse total;
    ASSERT_EQ(findVisibleEclipse(orlando, EclipseFamily::Solar, InstantUT{jdOf(2017, 1, 1)}, true, totalOnly, total),
              SkyStatus::Ok);
    EXPECT_GT(total.greatestUT, jdOf(2017, 8, 1));
    EXPECT_TRUE(total.globalType == kSolarCentralTotal || total.globalType == kSolarNonCentralTotal);
    // Lunar: 2019-01-21 from Orlando; from New Delhi the next is the partial
    // eclipse of 2019-07-16/17.
    ASSERT_EQ(findVisibleEclipse(orlando, EclipseFamily::Lunar, InstantUT{jdOf(2019, 1, 1)}, true, 0, v), SkyStatus::Ok);
    EXPECT_NEAR(v.greatestUT, jdOf(2019, 1, 21, 5.2), 0.02);
    ASSERT_EQ(findVisibleEclipse(Place{28.61, 77.21, 216}, EclipseFamily::Lunar, InstantUT{jdOf(2019, 1, 1)}, true, 0, v),
              SkyStatus::Ok);
    EXPECT_NEAR(v.greatestUT, jdOf(2019, 7, 16, 21.5), 0.02);
    EXPECT_EQ(v.globalType, kLunarPartial);
    // Statuses, and the end of the range.
    EXPECT_EQ(findVisibleEclipse(Place{95, 0, 0}, EclipseFamily::Solar, InstantUT{jdOf(2017, 1, 1)}, true, 0, v),
              SkyStatus::InvalidPlace);
    EXPECT_EQ(findVisibleEclipse(orlando, EclipseFamily::Solar, InstantUT{std::numeric_limits<double>::quiet_NaN()},
                                 true, 0, v),
              SkyStatus::OutOfRange);
    EXPECT_EQ(findVisibleEclipse(orlando, EclipseFamily::Solar, InstantUT{kLastSkyJdUT - 1}, true, 0, v),
              SkyStatus::NotFound);
}

} // namespace
} // namespace lunavex::sky
