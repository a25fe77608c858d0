// DisplayMoonData with the astronomy: the two methods (Moon position for
// 1600..2099 CE, phase interpolation elsewhere), the age label, the picture
// chosen at the principal phases, and the illuminated percentage against
// the apparent longitudes of the theories.
#include "MoonDataTestSupport.h"

#include "astro/MoonGateway.h"
#include "astronomy/SolarTheory.h"
#include "astronomy/LunarTheory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <vector>
#include <string>

namespace lunavex {
namespace {

using testing::Brightness;
using testing::MoonFixture;
using testing::PlainPicture;

constexpr ui::Colour kNavy = ui::rgb(0, 0, 128);

double PhaseUT(int32_t lunation, int16_t phase)
{
    EclipseInfo info{};
    return SyzygyUT(lunation, phase, info).jd;
}

// The percentage of the phase label ("Crescent moon (waxing), 37.3%" -> 37.3).
double PercentOfPhaseText(const std::string& text)
{
    const auto comma = text.rfind(", ");
    return std::stod(text.substr(comma + 2, text.size() - comma - 3));
}

class MoonDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLunationBase(); }
    MoonFixture fx;

    void Show(double ajd)
    {
        fx.ctx.dblCurrentAJDate = ajd;
        DisplayMoonData(fx.ctx, kNavy);
    }
    std::string AgePrefix(int32_t lunation) { return "[" + std::to_string(lunation) + "] "; }
};

TEST_F(MoonDataTest, ExactlyAtANewMoon)
{
    // Lunations of 1999/2000 (position method, one below zero), of 1300
    // and of 2500 (phase interpolation).
    for (int32_t n : {-5, 0, 37, -8700, 6200}) {
        SCOPED_TRACE(n);
        const double t = PhaseUT(n, kPhaseNewMoon);
        Show(t);
        EXPECT_EQ(fx.ageText(), AgePrefix(n) + "0 days, 0 hrs, 0 mins (0.0%)");
        EXPECT_EQ(fx.phaseText(), "Dark moon, 0.0%");
        EXPECT_EQ(fx.form.picMoon.pixels(), PlainPicture("darkmoon", kNavy).pixels);
        EXPECT_TRUE(fx.dialogs.boxes().empty());
    }
}

TEST_F(MoonDataTest, PrincipalPhasesOutsideThePositionRange)
{
    // 1599 and 2100 CE: no Moon position, illumination from the phases; at
    // a quarter exactly 50.0 %, at full moon 100.0 %.
    const double jd1599 = 2305447.5 - 180;   // mid-1599
    const double jd2100 = 2488070.5 + 180;   // mid-2100
    struct Case {
        double near;
        int16_t phase;
        const char* label;
        const char* picture;
    };
    const Case cases[] = {
        {jd1599, kPhaseFirstQuarter, "Half moon (waxing), 50.0%", "1stquarter"},
        {jd1599, kPhaseLastQuarter, "Half moon (waning), 50.0%", "lastquarter"},
        {jd1599, kPhaseFullMoon, "Full moon, 100.0%", "fullmoon"},
        {jd2100, kPhaseFirstQuarter, "Half moon (waxing), 50.0%", "1stquarter"},
        {jd2100, kPhaseLastQuarter, "Half moon (waning), 50.0%", "lastquarter"},
        {jd2100, kPhaseNewMoon, "Dark moon, 0.0%", "darkmoon"},
    };
    for (const auto& c : cases) {
        const int32_t n = LunationOf(InstantUT{c.near});
        const double t = PhaseUT(n, c.phase);
        SCOPED_TRACE(::testing::Message() << "lunation " << n << " phase " << c.phase << " at " << t);
        ASSERT_TRUE(MoonPosition(InstantUT{t}) == kMoonPositionTooEarly || MoonPosition(InstantUT{t}) == kMoonPositionTooLate);
        Show(t);
        EXPECT_EQ(fx.phaseText(), c.label);
        EXPECT_EQ(fx.form.picMoon.pixels(), PlainPicture(c.picture, kNavy).pixels);
        EXPECT_EQ(fx.ageText().rfind(AgePrefix(n), 0), 0u) << fx.ageText();
    }
}

TEST_F(MoonDataTest, PhaseInterpolationBetweenThePhases)
{
    // Halfway from a new moon to the first quarter: s = 0.25, f = (1 - cos(pi/4)) / 2.
    const int32_t n = LunationOf(InstantUT{2305447.5 - 100});   // 1599
    const double t0 = PhaseUT(n, kPhaseNewMoon);
    const double t1 = PhaseUT(n, kPhaseFirstQuarter);
    Show((t0 + t1) / 2);
    EXPECT_EQ(fx.phaseText(), "Crescent moon (waxing), 14.6%");
    // Halfway from the full moon to the last quarter (waning gibbous), in 2100.
    const int32_t m = LunationOf(InstantUT{2488070.5 + 100});
    Show((PhaseUT(m, kPhaseFullMoon) + PhaseUT(m, kPhaseLastQuarter)) / 2);
    EXPECT_EQ(fx.phaseText(), "Gibbous moon (waning), 85.4%");
    EXPECT_TRUE(fx.dialogs.boxes().empty());
}

TEST_F(MoonDataTest, AgeOfOneDayAndOneHour)
{
    for (int32_t n : {-5, 300, -8000}) {
        const double t0 = PhaseUT(n, kPhaseNewMoon);
        Show(t0 + 1.0 + 1.0 / 24.0);
        EXPECT_EQ(fx.ageText().substr(0, AgePrefix(n).size() + 19), AgePrefix(n) + "1 day, 1 hr, 0 mins") << fx.ageText();
    }
}

TEST_F(MoonDataTest, AgeLabelPercentageOfTheLunation)
{
    const int32_t n = 100;
    const double t0 = PhaseUT(n, kPhaseNewMoon);
    const double length = PhaseUT(n + 1, kPhaseNewMoon) - t0;
    Show(t0 + length * 0.4271);
    EXPECT_NE(fx.ageText().find(" (42.7%)"), std::string::npos) << fx.ageText();
    fx.ctx.decimalSeparator = ",";
    Show(t0 + length * 0.4271);
    EXPECT_NE(fx.ageText().find(" (42,7%)"), std::string::npos) << fx.ageText();
}

TEST_F(MoonDataTest, NegativeLunationNumber)
{
    Show(2451545.0);   // 2000-01-01 12:00 UT, in the lunation before lunation 0
    EXPECT_EQ(fx.ageText().rfind("[-1] ", 0), 0u) << fx.ageText();
    Show(2305447.5 - 3000);   // 1591: phase interpolation
    EXPECT_EQ(fx.ageText().rfind("[-", 0), 0u) << fx.ageText();
}

TEST_F(MoonDataTest, FullMoonOf2000January21)
{
    // 2000-01-21 04:44 UT, the total lunar eclipse: a full Moon.
    Show(2451564.5 + (4 * 60 + 44) / 1440.0);
    EXPECT_EQ(fx.phaseText().rfind("Full moon", 0), 0u) << fx.phaseText();
    EXPECT_EQ(fx.form.picMoon.pixels(), PlainPicture("fullmoon", kNavy).pixels);
    EXPECT_EQ(fx.ageText().rfind("[0] 14 days, ", 0), 0u) << fx.ageText();
}

TEST_F(MoonDataTest, WaxingAndWaningFromThePhaseReached)
{
    // Three days after each principal phase of a lunation of 2024.
    const int32_t n = LunationOf(InstantUT{2460400.5});
    const struct {
        int16_t phase;
        const char* mark;
    } cases[] = {{kPhaseNewMoon, "(waxing)"}, {kPhaseFirstQuarter, "(waxing)"},
                 {kPhaseFullMoon, "(waning)"}, {kPhaseLastQuarter, "(waning)"}};
    for (const auto& c : cases) {
        Show(PhaseUT(n, c.phase) + 3.0);
        EXPECT_NE(fx.phaseText().find(c.mark), std::string::npos) << c.phase << ": " << fx.phaseText();
    }
}

TEST_F(MoonDataTest, IlluminationAgreesWithTheApparentLongitudes1600To2099)
{
    // The shown percentage against 100 (1 - cos e) / 2, e the elongation of
    // the apparent longitudes of Moon and Sun at the instant in TT. The
    // label rounds to 0.05 and the library reads the UT instant as TT (the
    // Moon moves 0.5 degree an hour): tolerance 0.1 percentage point.
    const double first = 2305447.5 + 0.3;   // 1600-01-01
    const double last = 2488069.5;          // 2099-12-31
    constexpr int kSamples = 400;
    double largest = 0;
    double at = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double t = first + (last - first) * (i + 0.5) / kSamples + 0.37 * i;
        Show(t);
        const double jdTT = t + DeltaTMinutes(InstantUT{t}) / 1440.0;
        const double e = Elongation(theory::moonApparentLongitudeRad(jdTT), theory::sunApparentLongitudeRad(jdTT));
        const double expected = 100.0 * (1.0 - std::cos(e)) / 2.0;
        const double error = std::fabs(PercentOfPhaseText(fx.phaseText()) - expected);
        if (error > largest) {
            largest = error;
            at = t;
        }
    }
    std::cout << "largest illumination error " << largest << " percentage points at AJD " << at
              << " (tolerance 0.1)\n";
    RecordProperty("largest_error_pp", std::to_string(largest));
    EXPECT_LE(largest, 0.1);
    EXPECT_TRUE(fx.dialogs.boxes().empty());
}

TEST_F(MoonDataTest, OneUnlitSideThroughALunation)
{
    // Sixty instants through lunation 0 (2000-01-06 .. 2000-02-05) and its
    // four principal phases, so that each of the eight pictures is drawn:
    // within the disc the unlit side has one colour, the background; the
    // lit side is on the right while the Moon waxes and on the left while
    // it wanes; the lit share of the disc follows the illumination.
    const double newMoon = PhaseUT(0, kPhaseNewMoon);
    const double fullMoon = PhaseUT(0, kPhaseFullMoon);
    const double nextNewMoon = PhaseUT(1, kPhaseNewMoon);
    std::vector<double> instants;
    for (int i = 0; i < 60; ++i) instants.push_back(newMoon + (nextNewMoon - newMoon) * (i + 0.5) / 60.0);
    for (int16_t phase : {kPhaseNewMoon, kPhaseFirstQuarter, kPhaseFullMoon, kPhaseLastQuarter})
        instants.push_back(PhaseUT(0, phase));

    std::set<int> cases;
    double largest = 0;
    for (double t : instants) {
        Show(t);
        const double f = PercentOfPhaseText(fx.phaseText()) / 100.0;
        const bool waxing = t < fullMoon;
        const int pictureCase = MoonPictureCase(f, waxing);
        cases.insert(pictureCase);
        SCOPED_TRACE(::testing::Message() << "AJD " << t << ", " << fx.phaseText() << ", case " << pictureCase);
        // The drawn disc of the picture shown (the last quarter's sits 2
        // pixels right and 1 up).
        const bool lastQuarterPicture = pictureCase == 4 || pictureCase == 8;
        const int cx = lastQuarterPicture ? 46 : 44;
        const int cy = lastQuarterPicture ? 44 : 45;
        int discPixels = 0, litPixels = 0;
        for (int y = 0; y < 90; ++y) {
            // Along a row the lit part is one run at the right limb
            // (waxing) or at the left limb (waning): scanning from the dark
            // limb, no unlit pixel follows a lit one.
            bool previousLit = false;
            for (int i = 0; i < 90; ++i) {
                const int x = waxing ? i : 89 - i;
                const double d = std::hypot(x - cx, cy - y);
                const ui::Colour p = fx.pixel(x, y);
                if (d > 44.5) {   // beyond the limb: background
                    ASSERT_EQ(p, kNavy) << x << "," << y;
                    continue;
                }
                if (d > 43.8) continue;   // the limb's pixels: either
                ++discPixels;
                // Unlit: exactly the background, no second dark tone.
                const bool lit = p != kNavy;
                if (lit) {
                    ++litPixels;
                    EXPECT_GE(Brightness(p), 25) << x << "," << y;   // a visible Moon colour
                }
                if (!lit && previousLit) ADD_FAILURE() << (waxing ? "waxing" : "waning") << ", unlit beyond lit at " << x << "," << y;
                previousLit = lit;
            }
        }
        const double share = double(litPixels) / discPixels;
        largest = std::max(largest, std::fabs(share - f));
        EXPECT_NEAR(share, f, 0.05);
    }
    std::cout << "largest difference of lit share and illumination: " << largest << "\n";
    EXPECT_EQ(cases, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(fx.dialogs.boxes().empty());
}

TEST_F(MoonDataTest, MissingPicturesDoNotStopTheDisplay)
{
    fx.ctx.strPicPath = "/nonexistent-folder/";
    Show(2451564.5 + (4 * 60 + 44) / 1440.0);
    EXPECT_EQ(fx.phaseText().rfind("Full moon", 0), 0u);
    EXPECT_EQ(fx.ageText().rfind("[0] ", 0), 0u);
    EXPECT_FALSE(fx.form.picMoon.hasPicture());
    for (ui::Colour p : fx.form.picMoon.pixels()) ASSERT_EQ(p, kNavy);
}

} // namespace
} // namespace lunavex
