// Apparent longitudes and latitudes of the Sun and the Moon against DE431,
// the seasons against USNO, and the worked examples of Meeus for nutation
// and the Sun.
#include "TheoryRefData.h"

#include "astronomy/SolarTheory.h"
#include "astronomy/sun.h"
#include "astronomy/DeltaT.h"
#include "astronomy/LunarTheory.h"
#include "astronomy/syzyg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace lunavex::theory::test {
namespace {

struct De431Position {
    double jdTT, sunLonDeg, moonLonDeg, moonLatDeg, moonDistKm;
};

std::vector<De431Position> readPositions()
{
    std::vector<De431Position> out;
    std::ifstream in(dataPath("de431/positions_quarter.csv"));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        De431Position p;
        if (std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf", &p.jdTT, &p.sunLonDeg, &p.moonLonDeg, &p.moonLatDeg,
                        &p.moonDistKm) == 5)
            out.push_back(p);
    }
    return out;
}

bool inCore(double jd)
{
    const double y = decimalYear(jd);
    return y >= 1000.0 && y <= 3000.0;
}

TEST(SunMoonPosition, MoonApparentLongitudeAgainstDe431)
{
    const auto ref = readPositions();
    ASSERT_EQ(ref.size(), 5000u);
    Stats fastCore, fastAll, fullCore, fullAll;
    for (const auto& r : ref) {
        // moonpos is what the program calls; moonApparent is the full position.
        const double fast = diffArcsec(toDeg(moonpos(r.jdTT - 2451545.0)), r.moonLonDeg);
        const double full = diffArcsec(toDeg(moonApparent(r.jdTT).lonRad), r.moonLonDeg);
        fastAll.add(fast, r.jdTT);
        fullAll.add(full, r.jdTT);
        if (inCore(r.jdTT)) {
            fastCore.add(fast, r.jdTT);
            fullCore.add(full, r.jdTT);
        }
    }
    std::cout << "Moon (moonpos) 1000-3000: rms " << fastCore.rms() << "\", max " << fastCore.maxAbs
              << "\" (tolerance rms 5\", max 20\"); -3200..6000 max " << fastAll.maxAbs
              << "\" (tolerance 120\")\n"
              << "Moon (moonApparent) 1000-3000: rms " << fullCore.rms() << "\", max " << fullCore.maxAbs
              << "\"; -3200..6000 max " << fullAll.maxAbs << "\"\n";
    for (const Stats* s : {&fastCore, &fullCore}) {
        EXPECT_LT(s->rms(), 5.0);
        EXPECT_LT(s->maxAbs, 20.0);
    }
    EXPECT_LT(fastAll.maxAbs, 120.0);
    EXPECT_LT(fullAll.maxAbs, 120.0);
}

// Latitude and distance feed the eclipse geometry: the latitude to a few
// tenths of an arcsecond in 1000..3000 (a shallow partial lunar eclipse
// lasts about a minute longer per 0.5" of latitude), a few arcseconds over
// the whole range; the distance to about a hundred kilometres (0.03 %).
TEST(SunMoonPosition, MoonLatitudeAndDistanceAgainstDe431)
{
    Stats latCore, lat, dist;
    for (const auto& r : readPositions()) {
        const MoonPosition m = moonApparent(r.jdTT);
        const double err = (toDeg(m.latRad) - r.moonLatDeg) * 3600.0;
        lat.add(err, r.jdTT);
        if (inCore(r.jdTT))
            latCore.add(err, r.jdTT);
        dist.add(m.distKm - r.moonDistKm, r.jdTT);
    }
    std::cout << "Moon latitude 1000-3000: rms " << latCore.rms() << "\", max " << latCore.maxAbs
              << "\" (tolerance rms 0.2\", max 1\"); -3200..6000: rms " << lat.rms() << "\", max " << lat.maxAbs
              << "\" (tolerance 15\"); distance: rms " << dist.rms() << " km, max " << dist.maxAbs
              << " km (tolerance 150 km)\n";
    EXPECT_LT(latCore.rms(), 0.2);
    EXPECT_LT(latCore.maxAbs, 1.0);
    EXPECT_LT(lat.maxAbs, 15.0);
    EXPECT_LT(dist.maxAbs, 150.0);
}

// The Sun's latitude (at most 1.2") enters the eclipse geometry beside the
// Moon's: a few hundredths of an arcsecond.
TEST(SunMoonPosition, SunLatitudeAgainstDe431)
{
    std::ifstream in(dataPath("de431/sun_latitude_1800_2400.csv"));
    ASSERT_TRUE(in.good());
    std::string line;
    std::getline(in, line);
    Stats st;
    while (std::getline(in, line)) {
        double jd, latDeg;
        if (std::sscanf(line.c_str(), "%lf,%lf", &jd, &latDeg) == 2)
            st.add((toDeg(sunApparent(jd).latRad) - latDeg) * 3600.0, jd);
    }
    ASSERT_EQ(st.n, 1200);
    std::cout << "Sun latitude 1800-2400: rms " << st.rms() << "\", max " << st.maxAbs
              << "\" (tolerance rms 0.02\", max 0.06\")\n";
    EXPECT_LT(st.rms(), 0.02);
    EXPECT_LT(st.maxAbs, 0.06);
}

TEST(SunMoonPosition, SunApparentLongitudeAgainstDe431)
{
    Stats appCore, appAll, fullCore;
    double au = 0;
    for (const auto& r : readPositions()) {
        const double app = diffArcsec(toDeg(sun_app(r.jdTT, nullptr)), r.sunLonDeg);
        const double full = diffArcsec(toDeg(sun_app(r.jdTT, &au)), r.sunLonDeg);
        appAll.add(app, r.jdTT);
        if (inCore(r.jdTT)) {
            appCore.add(app, r.jdTT);
            fullCore.add(full, r.jdTT);
        }
        ASSERT_GT(au, 0.98);
        ASSERT_LT(au, 1.02);
    }
    std::cout << "Sun (sun_app) 1000-3000: rms " << appCore.rms() << "\", max " << appCore.maxAbs
              << "\" (tolerance 3\"); full series max " << fullCore.maxAbs << "\"; -3200..6000 max "
              << appAll.maxAbs << "\"\n";
    EXPECT_LT(appCore.maxAbs, 3.0);
    EXPECT_LT(fullCore.maxAbs, 3.0);
    EXPECT_LT(appAll.maxAbs, 20.0);
}

// Equinoxes and solstices: the apparent longitude of the Sun reaches a
// multiple of 90 degrees; UT as the program converts (delta T of the year).
// As for the lunar phases, USNO's delta T after 2050 is much smaller than
// the Espenak-Meeus prediction: there the bound is 120 s.
// As with the lunar phases, after 2050 USNO's delta T prediction falls well
// below the Espenak-Meeus one; there a parabola fitted to the differences (the
// gap between the two predictions) is taken out, and what remains must be
// within 60 s.
TEST(SunMoonPosition, SeasonsAgainstUsno)
{
    std::ifstream in(dataPath("astronomy-engine/usno_seasons_1800_2100.txt"));
    ASSERT_TRUE(in.good());
    std::string line;
    Stats st, late;
    std::vector<double> lateYears, lateErrors;  // years from 2075 / 25, seconds
    while (std::getline(in, line)) {
        char iso[32], name[32];
        double jdUt;
        if (std::sscanf(line.c_str(), "%31s %31s", iso, name) != 2 || !parseIsoUt(iso, jdUt))
            continue;
        const std::string kind = name;
        if (kind != "Equinox" && kind != "Solstice")
            continue;
        double jd = jdUt + 70.0 / 86400.0;
        const double target = std::round(toDeg(sunApparentLongitudeRad(jd)) / 90.0) * 90.0;
        for (int i = 0; i < 4; ++i)
            jd -= diffArcsec(toDeg(sunApparentLongitudeRad(jd)), target) / 3600.0 / 0.9856;
        int y, mo, d;
        std::sscanf(iso, "%d-%d-%d", &y, &mo, &d);
        const double ut = jd - deltaTMinutes(y + 0.5) / 1440.0;
        const double errS = (ut - jdUt) * 86400.0;
        if (y <= 2050) {
            st.add(errS, jdUt);
        } else {
            late.add(errS, jdUt);
            lateYears.push_back((decimalYear(jdUt) - 2075.0) / 25.0);
            lateErrors.push_back(errS);
        }
    }
    ASSERT_EQ(st.n + late.n, 1204);
    const Parabola gap = fitParabola(lateYears, lateErrors);
    Stats lateResidual;
    for (size_t i = 0; i < lateYears.size(); ++i)
        lateResidual.add(lateErrors[i] - gap(lateYears[i]), lateYears[i]);
    std::cout << "USNO equinoxes and solstices 1800-2050: rms " << st.rms() << " s, max " << st.maxAbs
              << " s (tolerance 60 s)\n2051-2100: raw max " << late.maxAbs << " s; gap of the delta T predictions "
              << gap(-0.6) << " s in 2060, " << gap(1.0) << " s in 2100; without it rms " << lateResidual.rms()
              << " s, max " << lateResidual.maxAbs << " s (tolerance 60 s)\n";
    EXPECT_LT(st.maxAbs, 60.0);
    EXPECT_LT(lateResidual.maxAbs, 60.0);
    EXPECT_LT(late.maxAbs, 120.0);
}

// Meeus, Astronomical Algorithms, example 22.a: 1987 April 10, 0h TD.
// The Sun from one evaluation with its derivatives (the eclipse window's)
// against evaluating the series at each instant, up to 0.25 day away over
// the whole range: equal but for rounding (the Earth's longitude runs to
// 30,000 rad, whose last bit is 1.5e-6"), 2e-5" in longitude and latitude
// and 1e-12 au in distance. Without the fourth derivative the longitude
// was 1e-5" off at J2000 itself.
TEST(SunMoonPosition, SunNearAnInstantMatchesTheSeries)
{
    constexpr double kArcsec = 180.0 * 3600.0 / 3.14159265358979323846;
    double worstAngle = 0, worstDist = 0;
    for (double jd = 552000.5; jd < 3912000.0; jd += 1733.37) {
        const SunSeriesNear near = sunSeriesNear(jd);
        for (double dt : {-0.25, -0.18, -0.05, 0.0, 0.0731, 0.2, 0.25}) {
            const double nut = nutationInLongitudeRad(jd + dt);
            const SunPosition a = sunApparentNear(near, jd + dt, nut);
            const SunPosition b = sunApparent(jd + dt);
            worstAngle = std::max({worstAngle, std::fabs(std::remainder(a.lonRad - b.lonRad, 2 * 3.14159265358979323846)),
                                   std::fabs(a.latRad - b.latRad)});
            worstDist = std::max(worstDist, std::fabs(a.distAU - b.distAU));
        }
    }
    std::cout << "Sun near an instant: largest difference " << worstAngle * kArcsec << "\", " << worstDist
              << " au (tolerance 2e-5\", 1e-12 au)\n";
    EXPECT_LT(worstAngle * kArcsec, 2e-5);
    EXPECT_LT(worstDist, 1e-12);
}

// The Moon at the four instants of an eclipse window, its planetary terms
// from their values and rates at the centre, against moonApparent at each:
// equal but for rounding over the whole range.
TEST(SunMoonPosition, MoonNearAnInstantMatchesTheSeries)
{
    constexpr double kArcsec = 180.0 * 3600.0 / 3.14159265358979323846;
    double worstAngle = 0, worstKm = 0;
    for (double jd = 552000.5; jd < 3912000.0; jd += 1733.37) {
        // Uneven instants, and instants in pairs either side of the centre
        // (an eclipse window's Chebyshev nodes), which share their series.
        for (double span : {0.2, 0.25, -0.2, -0.25}) {
            const double offsets[4] = {-span, span < 0 ? 0.383 * span : -0.4 * span, -0.383 * span, span};
            double nut[4];
            for (int k = 0; k < 4; ++k)
                nut[k] = nutationInLongitudeRad(jd + offsets[k]);
            MoonPosition near[4];
            moonApparentNear(jd, offsets, nut, near);
            for (int k = 0; k < 4; ++k) {
                const MoonPosition direct = moonApparent(jd + offsets[k]);
                worstAngle = std::max({worstAngle, std::fabs(std::remainder(near[k].lonRad - direct.lonRad, 2 * 3.14159265358979323846)),
                                       std::fabs(near[k].latRad - direct.latRad)});
                worstKm = std::max(worstKm, std::fabs(near[k].distKm - direct.distKm));
            }
        }
    }
    std::cout << "Moon near an instant: largest difference " << worstAngle * kArcsec << "\", " << worstKm
              << " km (tolerance 1e-5\", 1e-6 km)\n";
    EXPECT_LT(worstAngle * kArcsec, 1e-5);
    EXPECT_LT(worstKm, 1e-6);
}

TEST(SunMoonPosition, NutationMeeusExample)
{
    const double jd = 2446895.5;
    const Nutation n = nutation(jd);
    constexpr double kRadToArcsec = 206264.80624709636;
    EXPECT_NEAR(n.dPsiRad * kRadToArcsec, -3.788, 0.001);
    EXPECT_NEAR(n.dEpsRad * kRadToArcsec, 9.443, 0.001);
    EXPECT_NEAR(n.meanObliquityRad * kRadToArcsec, 23 * 3600 + 26 * 60 + 27.407, 0.001);
    EXPECT_NEAR(n.trueObliquityRad * kRadToArcsec, 23 * 3600 + 26 * 60 + 36.850, 0.001);
    EXPECT_NEAR(nutationInLongitudeRad(jd) * kRadToArcsec, -3.788, 0.1);
}

// Meeus example 25.b: 1992 October 13, 0h TD; apparent longitude
// 199 deg 54' 21.818" from the full VSOP87 (here: the truncated series and
// the IAU 2006 equinox, 0.03" apart at this date); R = 0.99760775 AU.
TEST(SunMoonPosition, SunMeeusExample)
{
    const double jd = 2448908.5;
    const SunPosition p = sunApparent(jd);
    EXPECT_NEAR(diffArcsec(toDeg(p.lonRad), 199.0 + 54.0 / 60 + 21.818 / 3600), 0.0, 0.5);
    EXPECT_NEAR(p.distAU, 0.99760775, 2e-6);
    EXPECT_NEAR(diffArcsec(toDeg(sunApparentLongitudeRad(jd)), toDeg(p.lonRad)), 0.0, 0.5);
}

TEST(SunMoonPosition, NoNanOverTheWholeRange)
{
    for (double jd = 552000.0; jd <= 3912000.0; jd += 1234.567) {
        const MoonPosition m = moonApparent(jd);
        const SunPosition s = sunApparent(jd);
        ASSERT_TRUE(std::isfinite(m.lonRad) && std::isfinite(m.latRad) && std::isfinite(m.distKm)) << jd;
        ASSERT_TRUE(std::isfinite(s.lonRad) && std::isfinite(s.distAU)) << jd;
        ASSERT_GE(m.lonRad, 0.0);
        ASSERT_LT(m.lonRad, 6.2831853072);
        ASSERT_GE(moonpos(jd - 2451545.0), 0.0);
        ASSERT_LT(sun_app(jd, nullptr), 6.2831853072);
    }
}

} // namespace
} // namespace lunavex::theory::test
