// The drawn Moon's look for a display state: the phase and side of the
// Moon, and the Earth's shadow only while the report shown is that of a
// lunar eclipse at this full moon (kinds checked against the eclipse list:
// lunation 0 total, 18 partial, 24 penumbral; 2000-01-06 + lunations).
#include "session/MoonLook.h"

#include <gtest/gtest.h>

using namespace lunavex;

namespace {

DisplayState Shown(double f, bool waxing, int32_t lunation, int16_t phase, const char* report, const char* shownReport)
{
    DisplayState d;
    d.moon.illuminatedFraction = f;
    d.moon.waxing = waxing;
    d.moon.getPhaseStatus = 2;
    d.eclipseReport = shownReport;
    d.reportEclipse = {lunation, phase, report};
    return d;
}

} // namespace

TEST(MoonLook, ShadowOnlyWhileALunarEclipseReportIsShown)
{
    struct Case {
        int32_t lunation;
        int16_t phase;
        const char* report;
        const char* shownReport;
        MoonShadow shadow;
    };
    const Case cases[] = {
        {0, 2, "Total lunar eclipse", "Total lunar eclipse", MoonShadow::Total},
        {18, 2, "Partial lunar eclipse", "Partial lunar eclipse", MoonShadow::Partial},
        {24, 2, "Penumbral lunar eclipse", "Penumbral lunar eclipse", MoonShadow::Penumbral},
        {0, 2, "Total lunar eclipse", "", MoonShadow::None},                    // the report cleared by a move
        {0, 2, "Total lunar eclipse", "Another report", MoonShadow::None},      // another report shown
        {0, 0, "Partial solar eclipse", "Partial solar eclipse", MoonShadow::None},   // a new moon
        {1, 2, "No eclipse", "No eclipse", MoonShadow::None},                   // a full moon without eclipse
    };
    for (const Case& c : cases) {
        const std::optional<MoonLook> look = ShownMoonLook(Shown(0.997, false, c.lunation, c.phase, c.report, c.shownReport));
        ASSERT_TRUE(look.has_value());
        EXPECT_EQ(look->shadow, c.shadow) << c.lunation << " " << c.report << " / " << c.shownReport;
        EXPECT_DOUBLE_EQ(look->illuminatedFraction, 0.997);
        EXPECT_FALSE(look->waxing);
    }
    DisplayState unknown = Shown(0.5, true, 0, 2, "x", "x");
    unknown.moon.getPhaseStatus = -2;
    EXPECT_FALSE(ShownMoonLook(unknown).has_value());
}
