// Sidereal time, topocentric positions and altitude/azimuth from a place:
// Meeus' worked examples, JPL Horizons' airless topocentric Moon (DE431,
// every 10 days 1900-2020 at 81 W 29 N, 10 m; tests/data/astronomy-engine/
// jpl_horizons_moon_topocentric_1900_2020.txt), the interpolated track
// against the direct evaluation, and the statuses.
#include "astronomy/RiseSet.h"
#include "astronomy/Sky.h"
#include "EclipseRefData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

namespace lunavex::sky {
namespace {

using eclipse::testdata::dataPath;
using eclipse::testdata::gregorianJdn;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadToSecondsOfTime = 86400.0 / (2 * kPi);

// Meeus, Astronomical Algorithms, examples 12.a and 12.b (1987 April 10).
TEST(SkyPosition, SiderealTimeMeeusExamples)
{
    const double midnight = 2446895.5;
    EXPECT_NEAR(greenwichMeanSiderealTimeRad(InstantUT{midnight}) * kRadToSecondsOfTime,
                13 * 3600 + 10 * 60 + 46.3668, 0.005);
    EXPECT_NEAR(greenwichApparentSiderealTimeRad(InstantUT{midnight}) * kRadToSecondsOfTime,
                13 * 3600 + 10 * 60 + 46.1351, 0.01);
    const double evening = midnight + (19 * 3600 + 21 * 60) / 86400.0;
    EXPECT_NEAR(greenwichMeanSiderealTimeRad(InstantUT{evening}) * kRadToSecondsOfTime,
                8 * 3600 + 34 * 60 + 57.0896, 0.005);
}

struct HorizonsRow {
    double jdUT, deltaTSeconds;
    double raDeg, decDeg, azDeg, altDeg;
};

std::vector<HorizonsRow> readHorizons()
{
    static const std::map<std::string, int> months = {{"Jan", 1}, {"Feb", 2}, {"Mar", 3}, {"Apr", 4},
                                                      {"May", 5}, {"Jun", 6}, {"Jul", 7}, {"Aug", 8},
                                                      {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12}};
    std::vector<HorizonsRow> rows;
    std::ifstream in(dataPath("astronomy-engine/jpl_horizons_moon_topocentric_1900_2020.txt"));
    std::string line;
    bool data = false;
    while (std::getline(in, line)) {
        if (line.rfind("$$SOE", 0) == 0) {
            data = true;
            continue;
        }
        if (line.rfind("$$EOE", 0) == 0)
            break;
        if (!data)
            continue;
        // Columns 19-20 hold the Sun and Moon presence flags, blank or not.
        if (line.size() < 22)
            continue;
        const std::string date = line.substr(1, 11), time = line.substr(13, 5);
        std::istringstream ss(line.substr(21));
        double raIcrf, decIcrf;
        HorizonsRow r{};
        ss >> raIcrf >> decIcrf >> r.raDeg >> r.decDeg >> r.azDeg >> r.altDeg >> r.deltaTSeconds;
        const int y = std::stoi(date.substr(0, 4));
        const int m = months.at(date.substr(5, 3));
        const int d = std::stoi(date.substr(9, 2));
        r.jdUT = static_cast<double>(gregorianJdn(y, m, d)) - 0.5 +
                 (std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2))) / 1440.0;
        rows.push_back(r);
    }
    return rows;
}

// Horizons is asked at the same UT (the same turn of the Earth); where its
// delta T and ours differ, the Moon has moved by up to 0.6" per second of
// the difference, so only the rows where they agree within 1 s are taken.
// From 1962-01-20 on, Horizons' times are UTC, up to 0.9 s (14" of the
// Earth's turn) from UT1: those rows are left out too.
TEST(SkyPosition, MoonAgainstHorizonsTopocentric)
{
    const std::vector<HorizonsRow> rows = readHorizons();
    ASSERT_EQ(rows.size(), 4420u);
    const Place place{29.0, -81.0, 10.0};
    int compared = 0;
    double worstAlt = 0, worstAz = 0, worstRa = 0, worstDec = 0;
    for (const HorizonsRow& r : rows) {
        constexpr double kUtcSinceJd = 2437684.5;  // 1962-01-20
        if (r.jdUT >= kUtcSinceJd || std::fabs(DeltaTMinutesAt(r.jdUT) * 60.0 - r.deltaTSeconds) > 1.0)
            continue;
        ++compared;
        Horizontal h;
        ASSERT_EQ(horizontal(Body::Moon, place, InstantUT{r.jdUT}, h), SkyStatus::Ok);
        const double dAlt = (h.airlessAltitudeDeg - r.altDeg) * 3600.0;
        const double dAz = std::remainder(h.azimuthDeg - r.azDeg, 360.0) * 3600.0 * std::cos(r.altDeg * kPi / 180);
        Equatorial e;
        ASSERT_EQ(topocentricEquatorial(Body::Moon, place, InstantUT{r.jdUT}, e), SkyStatus::Ok);
        const double dRa =
            std::remainder(e.raRad * 180 / kPi - r.raDeg, 360.0) * 3600.0 * std::cos(r.decDeg * kPi / 180);
        const double dDec = (e.decRad * 180 / kPi - r.decDeg) * 3600.0;
        EXPECT_LT(std::fabs(dAlt), 6.0) << std::fixed << r.jdUT;
        EXPECT_LT(std::fabs(dAz), 6.0) << std::fixed << r.jdUT;
        EXPECT_LT(std::fabs(dRa), 6.0) << std::fixed << r.jdUT;
        EXPECT_LT(std::fabs(dDec), 6.0) << std::fixed << r.jdUT;
        worstAlt = std::max(worstAlt, std::fabs(dAlt));
        worstAz = std::max(worstAz, std::fabs(dAz));
        worstRa = std::max(worstRa, std::fabs(dRa));
        worstDec = std::max(worstDec, std::fabs(dDec));
    }
    EXPECT_GT(compared, 500);
    std::printf("Topocentric Moon against Horizons (%d rows): largest difference altitude %.2f\", azimuth %.2f\", "
                "right ascension %.2f\", declination %.2f\"\n",
                compared, worstAlt, worstAz, worstRa, worstDec);
}

// The day's sky reads its positions from interpolated tracks; they agree
// with the direct evaluation of the theories.
TEST(SkyPosition, SkyStateMatchesDirectEvaluation)
{
    struct Case {
        Place place;
        double dayStartUT;
    };
    const Case cases[] = {
        {{51.48, 0.0, 45.0}, 2460409.5},          // 2024-04-08, Greenwich
        {{-33.87, 151.21, 58.0}, 2451544.5 - 10 / 24.0},  // 2000-01-01 in Sydney
        {{69.65, 18.96, 10.0}, 1721423.5},        // 0000-12-31, Tromso
        {{0.0, -78.5, 2850.0}, 552300.5},         // -3200, Quito's height
        {{35.0, 139.0, 0.0}, 3912000.5},          // 5998
    };
    for (const Case& c : cases)
        for (double frac : {0.0, 0.3, 0.77, 1.0}) {
            const InstantUT at{c.dayStartUT + frac};
            SkyState s;
            ASSERT_EQ(skyState(c.place, at, InstantUT{c.dayStartUT}, InstantUT{c.dayStartUT + 1}, s), SkyStatus::Ok);
            Horizontal moon, sun;
            ASSERT_EQ(horizontal(Body::Moon, c.place, at, moon), SkyStatus::Ok);
            ASSERT_EQ(horizontal(Body::Sun, c.place, at, sun), SkyStatus::Ok);
            EXPECT_NEAR(s.moon.airlessAltitudeDeg, moon.airlessAltitudeDeg, 0.3 / 3600) << c.dayStartUT;
            EXPECT_NEAR(std::remainder(s.moon.azimuthDeg - moon.azimuthDeg, 360.0), 0.0, 1.0 / 3600) << c.dayStartUT;
            EXPECT_NEAR(s.sun.airlessAltitudeDeg, sun.airlessAltitudeDeg, 0.3 / 3600) << c.dayStartUT;
            EXPECT_NEAR(std::remainder(s.sun.azimuthDeg - sun.azimuthDeg, 360.0), 0.0, 1.0 / 3600) << c.dayStartUT;
            EXPECT_NEAR(s.moon.semidiameterDeg, moon.semidiameterDeg, 0.01 / 3600);
        }
}

// At a transit the hour angle is 0 and the body at its highest; at a rise
// the upper limb is on the horizon (-(34' + semidiameter) for the centre).
TEST(SkyPosition, EventsMeanWhatTheySay)
{
    const Place place{40.7, -74.0, 10.0};
    for (double day = 2460000.5; day < 2460030.5; day += 1.0) {
        for (Body body : {Body::Moon, Body::Sun}) {
            SkyEvents ev;
            ASSERT_EQ(skyEvents(body, place, InstantUT{day}, InstantUT{day + 1}, ev), SkyStatus::Ok);
            for (int i = 0; i < ev.count; ++i) {
                Horizontal h;
                ASSERT_EQ(horizontal(body, place, InstantUT{ev.events[i].jdUT}, h), SkyStatus::Ok);
                if (ev.events[i].kind == SkyEventKind::Transit) {
                    EXPECT_NEAR(h.hourAngleDeg, 0.0, 0.01);
                } else {
                    EXPECT_NEAR(h.airlessAltitudeDeg, -(kRefractionAtHorizonDeg + h.semidiameterDeg), 0.002);
                }
            }
        }
    }
}

TEST(SkyPosition, Statuses)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const InstantUT t{2460000.5};
    Horizontal h;
    EXPECT_EQ(horizontal(Body::Moon, Place{91.0, 0, 0}, t, h), SkyStatus::InvalidPlace);
    EXPECT_EQ(horizontal(Body::Moon, Place{0, 180.5, 0}, t, h), SkyStatus::InvalidPlace);
    EXPECT_EQ(horizontal(Body::Moon, Place{nan, 0, 0}, t, h), SkyStatus::InvalidPlace);
    EXPECT_EQ(horizontal(Body::Moon, Place{0, 0, 20000.0}, t, h), SkyStatus::InvalidPlace);
    EXPECT_EQ(horizontal(Body::Sun, Place{0, 0, 0}, InstantUT{nan}, h), SkyStatus::OutOfRange);
    EXPECT_EQ(horizontal(Body::Sun, Place{0, 0, 0}, InstantUT{kLastSkyJdUT + 1}, h), SkyStatus::OutOfRange);
    EXPECT_EQ(horizontal(Body::Sun, Place{0, 0, 0}, InstantUT{kFirstSkyJdUT - 1}, h), SkyStatus::OutOfRange);
    EXPECT_EQ(horizontal(Body::Sun, Place{90, 180, 0}, InstantUT{kFirstSkyJdUT}, h), SkyStatus::Ok);
    SkyEvents ev;
    EXPECT_EQ(skyEvents(Body::Sun, Place{}, t, t, ev), SkyStatus::InvalidInterval);
    EXPECT_EQ(skyEvents(Body::Sun, Place{}, InstantUT{t.jd + 1}, t, ev), SkyStatus::InvalidInterval);
    EXPECT_EQ(skyEvents(Body::Sun, Place{}, t, InstantUT{t.jd + 3}, ev), SkyStatus::InvalidInterval);
    SkyState s;
    EXPECT_EQ(skyState(Place{}, InstantUT{nan}, t, InstantUT{t.jd + 1}, s), SkyStatus::OutOfRange);
}

// Whatever doubles come in, every entry point answers with a status (the
// sanitizer run checks that nothing overflows or reads out of bounds).
TEST(SkyPosition, AnyInputGivesAStatus)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {nan, inf, -inf, 0.0, -0.0, 1e300, -1e300, 5e-324, 90.0, -90.0, 180.0, -180.0,
                             kFirstSkyJdUT, kLastSkyJdUT, 2451545.0};
    int ok = 0;
    for (double a : values)
        for (double b : values) {
            const Place place{a, b, 0.0};
            const InstantUT t{b};
            Horizontal h;
            Equatorial e;
            SkyEvents ev;
            SkyState s;
            BodyDay d;
            const SkyStatus statuses[] = {
                horizontal(Body::Moon, place, InstantUT{2451545.0}, h),
                horizontal(Body::Sun, Place{0, 0, a}, t, h),
                topocentricEquatorial(Body::Moon, Place{a, 0, 0}, t, e),
                skyEvents(Body::Moon, Place{45, 0, 0}, t, InstantUT{a}, ev),
                riseTransitSet(Body::Sun, place, t, InstantUT{b + 1}, d),
                skyState(Place{10, 10, 10}, InstantUT{a}, t, InstantUT{b + 0.5}, s),
            };
            for (SkyStatus st : statuses) {
                EXPECT_TRUE(st == SkyStatus::Ok || st == SkyStatus::InvalidPlace || st == SkyStatus::OutOfRange ||
                            st == SkyStatus::InvalidInterval);
                ok += st == SkyStatus::Ok;
            }
            if (statuses[0] == SkyStatus::Ok) {
                EXPECT_TRUE(std::isfinite(h.airlessAltitudeDeg) && h.airlessAltitudeDeg >= -90 &&
                            h.airlessAltitudeDeg <= 90);
            }
        }
    EXPECT_GT(ok, 50);
    (void)greenwichApparentSiderealTimeRad(InstantUT{nan});
    EXPECT_TRUE(std::isfinite(standardRefractionDeg(inf)) && std::isfinite(standardRefractionDeg(nan)));
}

// The polar cases in words: the midnight Sun and the polar night, and the
// Moon that neither rises nor sets for days near the pole.
TEST(SkyPosition, PolarDays)
{
    struct Case {
        Body body;
        Place place;
        int y, m, d;
        Circumpolar expected;
    };
    const Case cases[] = {
        {Body::Sun, {89.0, 30.0, 0.0}, 2022, 6, 21, Circumpolar::AlwaysUp},
        {Body::Sun, {89.0, 30.0, 0.0}, 2022, 12, 21, Circumpolar::NeverUp},
        {Body::Sun, {-78.0, 166.0, 0.0}, 2022, 12, 21, Circumpolar::AlwaysUp},  // McMurdo
        {Body::Sun, {69.65, 18.96, 0.0}, 2022, 12, 21, Circumpolar::NeverUp},   // Tromso
        {Body::Sun, {48.85, 2.35, 35.0}, 2022, 6, 21, Circumpolar::No},          // Paris
    };
    for (const Case& c : cases) {
        const double day = static_cast<double>(gregorianJdn(c.y, c.m, c.d)) - 0.5;
        BodyDay bd;
        ASSERT_EQ(riseTransitSet(c.body, c.place, InstantUT{day}, InstantUT{day + 1}, bd), SkyStatus::Ok);
        EXPECT_EQ(bd.circumpolar, c.expected) << c.place.latDeg << " " << c.m;
        EXPECT_EQ(bd.riseUT.has_value(), c.expected == Circumpolar::No);
        EXPECT_TRUE(bd.transitUT.has_value());  // the Sun culminates every day, up or down
    }
    // Near 85 N the Moon stays up for about ten days a month and down for
    // about ten: over a month both polar cases occur, and never on a day
    // with a rise or a set.
    int up = 0, down = 0;
    for (double day = 2459580.5; day < 2459610.5; day += 1.0) {
        BodyDay bd;
        ASSERT_EQ(riseTransitSet(Body::Moon, Place{85.0, 140.0, 0.0}, InstantUT{day}, InstantUT{day + 1}, bd),
                  SkyStatus::Ok);
        if (bd.circumpolar == Circumpolar::AlwaysUp)
            ++up;
        if (bd.circumpolar == Circumpolar::NeverUp)
            ++down;
        EXPECT_EQ(bd.circumpolar != Circumpolar::No, !bd.riseUT && !bd.setUT);
    }
    EXPECT_GE(up, 5);
    EXPECT_GE(down, 5);
}

} // namespace
} // namespace lunavex::sky

namespace lunavex::sky {
namespace {

// Delta T steps at each TT New Year (by a few minutes' blend; 33 s a year
// near -3200). A day whose interval holds that step must still give the
// positions of the direct evaluation everywhere inside it, not a smooth
// curve through samples taken on both sides of the step.
TEST(SkyPosition, DayAcrossTheNewYearOfDeltaT)
{
    struct Case {
        Place place;
        int64_t year;   // the TT New Year inside the day
    };
    const Case cases[] = {
        {{0.0, -78.5, 2850.0}, -3199},
        {{51.48, 0.0, 45.0}, -3000},
        {{-33.87, 151.21, 58.0}, -1500},
        {{35.0, 139.0, 0.0}, 5990},
    };
    double worstArcsec = 0;
    for (const Case& c : cases) {
        // Where that New Year falls in UT, and a day of UT around it.
        const double newYearTT = static_cast<double>(eclipse::testdata::gregorianJdn(c.year, 1, 1)) - 0.5;
        const double newYearUT = ToUT(InstantTT{newYearTT}).jd;
        for (double lead : {0.1, 0.5, 0.9}) {
            const double dayStart = newYearUT - lead;
            for (int k = 0; k <= 96; ++k) {
                const InstantUT at{dayStart + k / 96.0};
                SkyState s;
                ASSERT_EQ(skyState(c.place, at, InstantUT{dayStart}, InstantUT{dayStart + 1}, s), SkyStatus::Ok);
                Horizontal moon;
                ASSERT_EQ(horizontal(Body::Moon, c.place, at, moon), SkyStatus::Ok);
                const double diff = std::fabs(s.moon.airlessAltitudeDeg - moon.airlessAltitudeDeg) * 3600;
                worstArcsec = std::max(worstArcsec, diff);
                EXPECT_LT(diff, 0.3) << c.year << " lead " << lead << " k " << k;
            }
        }
    }
    std::printf("Day across a delta T New Year: largest Moon altitude difference %.3f\"\n", worstArcsec);
}

} // namespace
} // namespace lunavex::sky
