// The C entry points of the syzyg and sun libraries: record layout and
// filling, phase code handling, and agreement with the theory functions.
#include "astronomy/SolarTheory.h"
#include "astronomy/sun.h"
#include "astronomy/LunarTheory.h"
#include "astronomy/syzyg.h"
#include "astronomy/EclipseClassify.h"
#include "astronomy/Constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace lunavex::theory;

TEST(SyzygEntry, RecordLayoutIs88Bytes)
{
    EXPECT_EQ(sizeof(EclipseInfo), 88u);
    EXPECT_EQ(offsetof(EclipseInfo, lunation), 0u);
    EXPECT_EQ(offsetof(EclipseInfo, saros), 8u);
    EXPECT_EQ(offsetof(EclipseInfo, type), 12u);
    EXPECT_EQ(offsetof(EclipseInfo, maxEclipseTT), 24u);
    EXPECT_EQ(offsetof(EclipseInfo, penumbralSemiDuration), 64u);
    EXPECT_EQ(offsetof(EclipseInfo, umbralSemiDuration), 72u);
    EXPECT_EQ(offsetof(EclipseInfo, totalSemiDuration), 80u);
}

TEST(SyzygEntry, ReturnsThePhaseInstantAndFillsTheRecord)
{
    struct Case {
        int32_t lunation;
        int32_t phase;
    };
    for (const Case c : {Case{0, 0}, Case{0, 1}, Case{-64316, 2}, Case{49472, 3}, Case{1234, 2}}) {
        EclipseInfo info;
        std::memset(&info, 0xAB, sizeof info);  // the library must overwrite all of it
        const double jd = syzyg(c.lunation, c.phase, &info);
        EXPECT_EQ(jd, phaseJdTT(c.lunation, c.phase));
        EXPECT_EQ(info.lunation, c.lunation);
        EXPECT_EQ(info.reserved4, 0);
        for (unsigned char b : info.reserved16)
            EXPECT_EQ(b, 0);
        for (unsigned char b : info.reserved32)
            EXPECT_EQ(b, 0);
        if (c.phase == 1 || c.phase == 3) {
            // Quarters never carry an eclipse.
            EXPECT_EQ(info.type, 0);
            EXPECT_EQ(info.saros, 0);
            EXPECT_EQ(info.maxEclipseTT, 0.0);
            EXPECT_EQ(info.penumbralSemiDuration, 0.0);
        }
        EXPECT_GE(info.type, 0);
        EXPECT_LE(info.type, 10);
    }
}

TEST(SyzygEntry, OnlyTheLow16BitsCarryThePhase)
{
    EXPECT_EQ(syzyg(10, 0x00010002, nullptr), syzyg(10, 2, nullptr));
    EXPECT_EQ(syzyg(10, 0x7FFF0001, nullptr), syzyg(10, 1, nullptr));
}

TEST(SyzygEntry, NullRecordIsAllowed)
{
    EXPECT_TRUE(std::isfinite(syzyg(0, 0, nullptr)));
}

TEST(SyzygEntry, MoonposAndSunAppAreApparentLongitudesOnOneScale)
{
    const double jd = 2460000.5;
    EXPECT_NEAR(moonpos(jd - 2451545.0), moonApparentLongitudeRad(jd), 1e-12);
    // The fast and the full lunar longitude agree within a few arcseconds.
    EXPECT_NEAR(std::remainder(moonpos(jd - 2451545.0) - moonApparent(jd).lonRad, 2 * M_PI), 0.0, 5.0 / 206265);
    double au = 0;
    const double withAux = sun_app(jd, &au);
    EXPECT_NEAR(std::remainder(withAux - sun_app(jd, nullptr), 2 * M_PI), 0.0, 0.5 / 206265);
    EXPECT_NEAR(au, sunApparent(jd).distAU, 1e-12);
    // At the new moon the two longitudes coincide.
    const double nm = phaseJdTT(300, 0);
    EXPECT_NEAR(std::remainder(moonpos(nm - 2451545.0) - sun_app(nm, nullptr), 2 * M_PI), 0.0, 2.0 / 206265);
}

TEST(SyzygEntry, NonFiniteInputsGiveFiniteResults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isfinite(moonpos(nan)));
    EXPECT_TRUE(std::isfinite(sun_app(nan, nullptr)));
    EXPECT_TRUE(std::isfinite(deltat(nan, 1915)));
}

} // namespace

// The eclipse-only entry fills the record byte for byte as syzyg does, with
// the instant left out: over every new and full moon of 1900-2100, at the
// edges of the supported lunations and beyond, for quarters, negative and
// large phase numbers, and over a record left dirty by an earlier call.
TEST(SyzygEntry, EclipseOnlyEntryFillsTheRecordAsSyzygDoes)
{
    std::vector<std::pair<int32_t, int>> cases;
    for (int32_t n = -1237; n <= 1237; ++n)
        for (int p : {0, 2})
            cases.push_back({n, p});
    for (int32_t n : {lunavex::kFirstLunation, lunavex::kFirstLunation - 1, lunavex::kLastLunation,
                      lunavex::kLastLunation + 1, INT32_MIN, INT32_MAX})
        for (int p : {0, 1, 2, 3})
            cases.push_back({n, p});
    for (int p : {-4, -2, -1, 4, 6, 1001})
        cases.push_back({0, p});  // -2 and 6 are the full moon of 2000-01-21, a total lunar eclipse
    int eclipses = 0;
    for (const auto& [n, p] : cases) {
        EclipseInfo viaSyzyg, eclipseOnly;
        std::memset(&viaSyzyg, 0xA5, sizeof viaSyzyg);
        std::memset(&eclipseOnly, 0x5A, sizeof eclipseOnly);
        syzyg(n, p, &viaSyzyg);
        const int32_t type = lunavex::eclipse::eclipseOfSyzygy(n, p, eclipseOnly);
        EXPECT_EQ(type, eclipseOnly.type) << n << " " << p;
        EXPECT_EQ(std::memcmp(&viaSyzyg, &eclipseOnly, sizeof viaSyzyg), 0) << "lunation " << n << " phase " << p;
        eclipses += type != 0;
    }
    // 2.4 eclipses a year, 200 years.
    EXPECT_GT(eclipses, 450);
}
