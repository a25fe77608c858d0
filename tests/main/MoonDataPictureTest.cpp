// MoonData without astronomy: the texts of the Moon lines, the choice of
// picture, the overpainting of the unlit part and the picture files.
#include "MoonDataTestSupport.h"

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace lunavex {
namespace {

using testing::Brightness;
using testing::MoonFixture;
using testing::PlainPicture;

constexpr ui::Colour kNavy = ui::rgb(0, 0, 128);

// ---- texts ----------------------------------------------------------------

TEST(MoonDataTexts, FormatMoonAge)
{
    struct Case {
        double days;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0 days, 0 hrs, 0 mins"},
        {1.0 + 1.0 / 24.0, "1 day, 1 hr, 0 mins"},
        {1.0 + 1.0 / 1440.0, "1 day, 0 hrs, 1 min"},
        {(60.0 + 5.0) / 1440.0, "0 days, 1 hr, 5 mins"},
        {12.0 + 14.0 / 24.0 + 29.5 / 1440.0, "12 days, 14 hrs, 29 mins"},
        {29.0 + 23.0 / 24.0 + 59.99 / 1440.0, "29 days, 23 hrs, 59 mins"},
        {2.0 - 30.0 / 86400.0, "1 day, 23 hrs, 59 mins"},   // truncates, never rounds up
        {-0.001, "0 days, 0 hrs, 0 mins"},                    // below 0 counts as 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMoonAge(c.days), c.text) << c.days;
}

TEST(MoonDataTexts, AgeOfOneDayAndOneHourAsDifferenceOfInstants)
{
    // The age is a difference of two instants near 2.4 million days; it
    // still reads as a whole hour.
    for (double newMoon : {2451550.2597, 2305463.7731, 2488070.0123, 552290.4444}) {
        const double t = newMoon + 1.0 + 1.0 / 24.0;
        EXPECT_EQ(FormatMoonAge(t - newMoon), "1 day, 1 hr, 0 mins") << newMoon;
    }
}

TEST(MoonDataTexts, AgeLabel)
{
    EXPECT_EQ(MoonAgeText(1234, 12.0 + 14.0 / 24.0 + 29.0 / 1440.0, 29.5, "."),
              "[1234] 12 days, 14 hrs, 29 mins (42.7%)");
    EXPECT_EQ(MoonAgeText(-5, 0.0, 29.5, "."), "[-5] 0 days, 0 hrs, 0 mins (0.0%)");
    EXPECT_EQ(MoonAgeText(-64316, 14.75, 29.5, ","), "[-64316] 14 days, 18 hrs, 0 mins (50,0%)");
    EXPECT_EQ(MoonAgeText(0, 29.5, 29.5, "."), "[0] 29 days, 12 hrs, 0 mins (100.0%)");
}

TEST(MoonDataTexts, PhaseLabelNamesAndMarks)
{
    struct Case {
        double percent;
        bool waxing;
        const char* text;
    };
    const Case cases[] = {
        {0.0, true, "Dark moon, 0.0%"},
        {0.04, true, "Dark moon, 0.0%"},               // below 0.05: no mark
        {0.05, true, "Dark moon (waxing), 0.1%"},      // from 0.05 on: the mark
        {0.05, false, "Dark moon (waning), 0.1%"},
        {0.99, false, "Dark moon (waning), 1.0%"},
        {1.0, true, "Crescent moon (waxing), 1.0%"},
        {37.3, true, "Crescent moon (waxing), 37.3%"},
        {44.99, false, "Crescent moon (waning), 45.0%"},
        {45.0, true, "Half moon (waxing), 45.0%"},
        {50.0, false, "Half moon (waning), 50.0%"},
        {55.0, true, "Gibbous moon (waxing), 55.0%"},
        {98.99, false, "Gibbous moon (waning), 99.0%"},
        {99.0, true, "Full moon (waxing), 99.0%"},
        {99.6, false, "Full moon (waning), 99.6%"},
        {99.95, true, "Full moon (waxing), 100.0%"},
        {99.96, true, "Full moon, 100.0%"},            // above 99.95: no mark
        {100.0, false, "Full moon, 100.0%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoonPhaseText(c.percent / 100.0, c.waxing), c.text) << c.percent;
}

TEST(MoonDataTexts, OneDecimal)
{
    EXPECT_EQ(FormatOneDecimal(42.66, "."), "42.7");
    EXPECT_EQ(FormatOneDecimal(-0.01, "."), "0.0");   // never "-0.0"
    EXPECT_EQ(FormatOneDecimal(3.0, ","), "3,0");
    EXPECT_EQ(FormatOneDecimal(99.999, "."), "100.0");
}

TEST(MoonDataTexts, Elongation)
{
    const double pi = FullTurnRad / 2;
    EXPECT_DOUBLE_EQ(Elongation(1.0, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(Elongation(0.5, 1.0), 0.5);
    EXPECT_NEAR(Elongation(0.1, FullTurnRad - 0.1), 0.2, 1e-12);   // across 0
    EXPECT_NEAR(Elongation(pi + 0.3, 0.3), pi, 1e-12);
    EXPECT_NEAR(Elongation(0.0, pi), pi, 1e-12);
}

// ---- choice of picture ----------------------------------------------------

TEST(MoonDataPicture, CaseChoice)
{
    struct Case {
        double f;
        bool waxing;
        int pictureCase;
        const char* file;
    };
    const Case cases[] = {
        {0.0, true, 1, "darkmoon"},
        {0.0099, false, 1, "darkmoon"},
        {0.495, true, 2, "1stquarter"},    // the first quarter picture unchanged
        {0.5, true, 2, "1stquarter"},      // exactly half lit: cases 2 or 4
        {0.5, false, 4, "lastquarter"},
        {0.505, false, 4, "lastquarter"},  // the last quarter picture unchanged
        {0.49, true, 5, "1stquarter"},
        {0.01, true, 5, "1stquarter"},
        {0.51, true, 6, "fullmoon"},
        {0.99, true, 6, "fullmoon"},       // still overpainted
        {0.9901, true, 3, "fullmoon"},     // the plain full Moon
        {0.9901, false, 3, "fullmoon"},
        {0.99, false, 7, "fullmoon"},
        {0.51, false, 7, "fullmoon"},
        {0.49, false, 8, "lastquarter"},
        {0.01, false, 8, "lastquarter"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoonPictureCase(c.f, c.waxing), c.pictureCase) << c.f << (c.waxing ? " waxing" : " waning");
        EXPECT_STREQ(MoonPictureBaseName(MoonPictureCase(c.f, c.waxing)), c.file) << c.f;
    }
}

TEST(MoonDataPicture, DiscGeometry)
{
    for (int pictureCase : {5, 6, 7}) {
        const MoonDisc d = MoonDiscForCase(pictureCase, 89, 89);
        EXPECT_EQ(d.cx, 44);
        EXPECT_EQ(d.cy, 45);
        EXPECT_EQ(d.radiusSquared, 44.0 * 44.0);
    }
    const MoonDisc d8 = MoonDiscForCase(8, 89, 89);
    EXPECT_EQ(d8.cx, 46);
    EXPECT_EQ(d8.cy, 44);
    EXPECT_EQ(d8.radiusSquared, 46.0 * 46.0);
}

// ---- DrawMoon -------------------------------------------------------------

TEST(MoonDataPicture, UnchangedPicturesOfCasesOneToFour)
{
    struct Case {
        double f;
        bool waxing;
        const char* file;
        const char* label;
    };
    const Case cases[] = {
        {0.0004, true, "darkmoon", "Dark moon, 0.0%"},
        {0.495, true, "1stquarter", "Half moon (waxing), 49.5%"},
        {0.505, false, "lastquarter", "Half moon (waning), 50.5%"},
        {0.9901, true, "fullmoon", "Full moon (waxing), 99.0%"},
    };
    for (const auto& c : cases) {
        MoonFixture fx;
        DrawMoon(fx.ctx, c.f, c.waxing, kNavy);
        EXPECT_EQ(fx.phaseText(), c.label);
        const ui::Picture expected = PlainPicture(c.file, kNavy);
        ASSERT_EQ(expected.width, 90) << c.file;
        EXPECT_EQ(fx.form.picMoon.pixels(), expected.pixels) << c.file;
        EXPECT_TRUE(fx.form.picMoon.hasPicture());
        EXPECT_EQ(fx.form.picMoon.backColour(), kNavy);
        EXPECT_EQ(fx.form.picMoon.drawWidth(), 1);
        EXPECT_TRUE(fx.form.picMoon.visible());
    }
}

// A pixel of the lit surface.
bool IsLit(ui::Colour c) { return c != kNavy && Brightness(c) >= 100; }

TEST(MoonDataPicture, TerminatorOnTheCentreRow)
{
    // For each overpainted case: on the disc's centre row, the columns
    // [navyFrom, navyTo] are background (painted over), [litFrom, litTo]
    // lit, and [unlitFrom, unlitTo] the unlit half of a quarter picture,
    // which shows the background as the painted part does (none: -1).
    struct Case {
        int pictureCase;
        double f;
        bool waxing;
        int row;
        int navyFrom, navyTo, litFrom, litTo, unlitFrom, unlitTo;
    };
    const Case cases[] = {
        // waxing crescent, 1stquarter, centre (44, 45), k r = 0.4 * 44 = 17.6
        {5, 0.3, true, 45, 44, 61, 62, 87, 0, 43},
        // waxing gibbous, fullmoon, k r = 0.6 * 44 = 26.4: left of x = 18 painted
        {6, 0.8, true, 45, 0, 17, 18, 87, -1, -1},
        // waning gibbous, fullmoon: right of x = 70 painted
        {7, 0.8, false, 45, 71, 89, 1, 70, -1, -1},
        // waning crescent, lastquarter, centre (46, 44), k r = 0.4 * 46 = 18.4
        {8, 0.3, false, 44, 28, 46, 3, 27, 47, 89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << c.pictureCase);
        ASSERT_EQ(MoonPictureCase(c.f, c.waxing), c.pictureCase);
        MoonFixture fx;
        DrawMoon(fx.ctx, c.f, c.waxing, kNavy);
        for (int x = c.navyFrom; x <= c.navyTo; ++x) EXPECT_EQ(fx.pixel(x, c.row), kNavy) << "x " << x;
        for (int x = c.litFrom; x <= c.litTo; ++x)
            EXPECT_TRUE(IsLit(fx.pixel(x, c.row))) << "x " << x << " brightness " << Brightness(fx.pixel(x, c.row));
        for (int x = c.unlitFrom; c.unlitFrom >= 0 && x <= c.unlitTo; ++x)
            EXPECT_EQ(fx.pixel(x, c.row), kNavy) << "x " << x;
        // Nothing of the key colour is left anywhere.
        for (ui::Colour p : fx.form.picMoon.pixels()) ASSERT_NE(p, MoonKeyColour);
    }
}

TEST(MoonDataPicture, TerminatorFollowsTheEllipseOffTheCentreRow)
{
    // Waxing crescent f = 0.3: on row cy - 30 (dy = 30) the ellipse reaches
    // k * sqrt(r^2 - dy^2) = 0.4 * sqrt(1036) = 12.87 pixels right of centre.
    MoonFixture fx;
    DrawMoon(fx.ctx, 0.3, true, kNavy);
    const int row = 45 - 30;
    for (int x = 44; x <= 44 + 12; ++x) EXPECT_EQ(fx.pixel(x, row), kNavy) << x;
    EXPECT_TRUE(IsLit(fx.pixel(44 + 13, row)));
}

TEST(MoonDataPicture, OtherBackgroundColour)
{
    const ui::Colour black = ui::rgb(0, 0, 0);
    MoonFixture fx;
    DrawMoon(fx.ctx, 0.8, false, black);
    EXPECT_EQ(fx.pixel(0, 0), black);
    EXPECT_EQ(fx.pixel(80, 45), black);
    EXPECT_EQ(fx.form.picMoon.backColour(), black);
}

TEST(MoonDataPicture, MissingPictureLeavesTheBoxBlank)
{
    MoonFixture fx;
    DrawMoon(fx.ctx, 0.3, true, kNavy);   // a picture first
    fx.ctx.strPicPath = "/nonexistent-folder/";
    for (double f : {0.0, 0.3, 0.5, 0.8, 1.0}) {
        DrawMoon(fx.ctx, f, true, kNavy);
        EXPECT_FALSE(fx.form.picMoon.hasPicture());
        for (ui::Colour p : fx.form.picMoon.pixels()) ASSERT_EQ(p, kNavy);
        EXPECT_EQ(fx.phaseText(), MoonPhaseText(f, true));   // the label is still written
    }
    EXPECT_TRUE(fx.dialogs.boxes().empty());
}

TEST(MoonDataPicture, ReplaceKeyColourTouchesOnlyTheKey)
{
    MoonCanvas canvas{3, 1, {MoonKeyColour, MoonKeyColour + 1, ui::rgb(200, 0, 1)}};
    ReplaceKeyColour(canvas, kNavy);
    EXPECT_EQ(canvas.pixels, (std::vector<ui::Colour>{kNavy, MoonKeyColour + 1, ui::rgb(200, 0, 1)}));
}

TEST(MoonDataPicture, GetPhaseFailureMessage)
{
    MoonFixture fx;
    ReportGetPhaseFailure(fx.ctx, -2);
    ASSERT_EQ(fx.dialogs.boxes().size(), 1u);
    const auto& box = fx.dialogs.boxes()[0];
    EXPECT_EQ(box.text, "Error-2 when calling GetPhase() in DisplayMoonData().");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.buttons, ui::MsgBoxButtons::OK);
    EXPECT_EQ(box.icon, ui::MsgBoxIcon::Exclamation);
}

TEST(MoonDataPicture, WritePictureBoxPng)
{
    MoonFixture fx;
    DrawMoon(fx.ctx, 0.3, true, kNavy);
    const auto path = (std::filesystem::temp_directory_path() / "lunavex_moon_png_test.png").string();
    std::string error;
    ASSERT_TRUE(WritePictureBoxPng(fx.form.picMoon, path, &error)) << error;
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 3);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(w, 90);
    ASSERT_EQ(h, 90);
    int mismatches = 0;
    for (int i = 0; i < 90 * 90; ++i)
        if (ui::rgb(data[3 * i], data[3 * i + 1], data[3 * i + 2]) != fx.form.picMoon.pixels()[i]) ++mismatches;
    stbi_image_free(data);
    std::remove(path.c_str());
    EXPECT_EQ(mismatches, 0);

    ui::Application app;
    testing::MoonForm empty(app);
    EXPECT_FALSE(WritePictureBoxPng(empty.picMoon, path, &error));
    EXPECT_FALSE(WritePictureBoxPng(fx.form.picMoon, "/nonexistent-folder/x.png", &error));
}

// ---- the picture files ------------------------------------------------------

// Which side of a main picture's disc the Sun lights.
enum class LitSide { None, Right, All, Left };

struct MainPictureFile {
    const char* file;
    int cx, cy;
    LitSide lit;
};

constexpr MainPictureFile kMainPictureFiles[] = {{"darkmoon", 44, 45, LitSide::None},
                                                 {"1stquarter", 44, 45, LitSide::Right},
                                                 {"fullmoon", 44, 45, LitSide::All},
                                                 {"lastquarter", 46, 44, LitSide::Left}};

bool OnLitSide(LitSide side, int dx)
{
    switch (side) {
    case LitSide::None: return false;
    case LitSide::Right: return dx > 0;
    case LitSide::All: return true;
    case LitSide::Left: return dx < 0;
    }
    return false;
}

TEST(MoonPictureFiles, SizeKeyColourAndDisc)
{
    // Outside the disc and on the whole unlit side: the key colour, which
    // the program shows as the background, as it paints the unlit part of
    // crescents and gibbous phases. On the lit side: a visible Moon colour.
    for (const auto& c : kMainPictureFiles) {
        SCOPED_TRACE(c.file);
        const auto pic = ui::loadPictureFile(testing::MoonPicturePath() + c.file + ".bmp");
        ASSERT_TRUE(pic.has_value());
        ASSERT_EQ(pic->width, 90);
        ASSERT_EQ(pic->height, 90);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 90; ++x) {
                const double d = std::hypot(x - c.cx, c.cy - y);
                const ui::Colour p = pic->at(x, y);
                const bool lit = OnLitSide(c.lit, x - c.cx);
                if (d > 44.0 || !lit) {   // outside the disc, or its unlit side: key colour
                    EXPECT_EQ(p, MoonKeyColour) << x << "," << y;
                }
                if (d <= 43.0 && lit) {   // inside, lit: a visible Moon colour
                    EXPECT_NE(p, MoonKeyColour) << x << "," << y;
                    EXPECT_GE(Brightness(p), 25) << x << "," << y;
                }
            }
    }
}

TEST(MoonPictureFiles, QuartersAreLitOnTheirSide)
{
    // Mean brightness of the left and right halves of the disc (within 43
    // pixels of its centre), the key colour counting as dark (0).
    auto halves = [](const MainPictureFile& c) {
        const auto pic = ui::loadPictureFile(testing::MoonPicturePath() + c.file + ".bmp");
        double left = 0, right = 0;
        int nl = 0, nr = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 90; ++x) {
                if (std::hypot(x - c.cx, c.cy - y) > 43.0) continue;
                const ui::Colour p = pic->at(x, y);
                const int b = p == MoonKeyColour ? 0 : Brightness(p);
                if (x < c.cx - 2) {
                    left += b;
                    ++nl;
                }
                if (x > c.cx + 2) {
                    right += b;
                    ++nr;
                }
            }
        return std::pair{left / nl, right / nr};
    };
    const auto [dl, dr] = halves(kMainPictureFiles[0]);
    EXPECT_LT(dl, 95);
    EXPECT_LT(dr, 95);
    const auto [fl, fr] = halves(kMainPictureFiles[1]);
    EXPECT_LT(fl, 95);
    EXPECT_GT(fr, 140);
    const auto [ful, fur] = halves(kMainPictureFiles[2]);
    EXPECT_GT(ful, 140);
    EXPECT_GT(fur, 140);
    const auto [ll, lr] = halves(kMainPictureFiles[3]);
    EXPECT_GT(ll, 140);
    EXPECT_LT(lr, 95);
}

// ---- the day pictures of the lunation calendar ------------------------------

// day1.gif .. day32.gif without 8 and 24. The calendar page shows picture
// i + 1 in cell i and never shows cells 7 and 23, so picture n is seen on
// lunation day k = n, n - 1 past 8, n - 2 past 24; it shows the Moon k - 1
// days after new moon of a mean lunation.
TEST(MoonDayPictureFiles, ThirtyDaysThroughALunation)
{
    constexpr double kSynodicMonth = 29.530588861;
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kCentre = 25.5;      // disc centre, between the middle pixels
    constexpr double kDiscRadius = 24.0;  // pixels counted as the disc for the fractions
    struct Day {
        int n;
        int lit;          // sunlit pixels (not the key colour)
        double fraction;  // sunlit share of the disc
        double expected;  // illuminated fraction of the Moon that day
        int litLeft, litRight;   // sunlit pixels left and right of the centre
        bool waxing;
    };
    std::vector<Day> days;
    int diskPixels = 0;
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 52; ++x)
            if (std::hypot(x - kCentre, y - kCentre) <= kDiscRadius) ++diskPixels;
    for (int n = 1; n <= 32; ++n) {
        if (n == 8 || n == 24) {
            EXPECT_FALSE(std::filesystem::exists(testing::MoonPicturePath() + "day" + std::to_string(n) + ".gif"));
            continue;
        }
        SCOPED_TRACE(n);
        std::string error;
        const auto pic = ui::loadPictureFile(testing::MoonPicturePath() + "day" + std::to_string(n) + ".gif", &error);
        ASSERT_TRUE(pic.has_value()) << error;
        ASSERT_EQ(pic->width, 52);
        ASSERT_EQ(pic->height, 52);
        Day d{n, 0, 0, 0, 0, 0, false};
        int inDisc = 0;
        for (int y = 0; y < 52; ++y)
            for (int x = 0; x < 52; ++x) {
                const ui::Colour p = pic->at(x, y);
                ASSERT_NE(p, ui::kTransparent);   // the key colour, not transparency, marks the background
                const double r = std::hypot(x - kCentre, y - kCentre);
                if (r > 25.5) {   // outside the disc
                    EXPECT_EQ(p, MoonKeyColour) << x << "," << y;
                }
                if (p == MoonKeyColour) continue;
                ++d.lit;
                ++(x < kCentre ? d.litLeft : d.litRight);
                if (r <= kDiscRadius) ++inDisc;
            }
        d.fraction = double(inDisc) / diskPixels;
        const int cell = n - 1;
        const int lunationDay = cell + 1 - (cell > 7 ? 1 : 0) - (cell > 23 ? 1 : 0);
        const double age = lunationDay - 1.0;
        d.waxing = age < kSynodicMonth / 2;
        const double e = 2 * kPi * age / kSynodicMonth;
        d.expected = (1 - std::cos(e)) / 2;
        days.push_back(d);
    }
    ASSERT_EQ(days.size(), 30u);

    int full = 0;   // index of the day nearest full Moon
    for (size_t i = 0; i < days.size(); ++i)
        if (days[i].expected > days[static_cast<size_t>(full)].expected) full = static_cast<int>(i);
    EXPECT_EQ(days[static_cast<size_t>(full)].n, 17);   // lunation day 16, 15 days after new moon
    EXPECT_EQ(days.front().lit, 0);                                   // day 1: new Moon, all dark
    EXPECT_GE(days[static_cast<size_t>(full)].fraction, 0.99);        // nearest full: all lit
    double largest = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        const Day& d = days[i];
        SCOPED_TRACE(::testing::Message() << "day " << d.n << ": " << d.lit << " sunlit pixels, fraction "
                                          << d.fraction << ", illuminated " << d.expected);
        // The sunlit share of the disc follows the illumination.
        EXPECT_NEAR(d.fraction, d.expected, 0.04);
        largest = std::max(largest, std::fabs(d.fraction - d.expected));
        // Waxing lit on the right, waning on the left: crescents only on
        // their side, gibbous Moons more on it.
        if (d.lit > 0 && d.expected < 0.99) {
            if (d.waxing) {
                EXPECT_GT(d.litRight, d.litLeft);
            } else {
                EXPECT_GT(d.litLeft, d.litRight);
            }
            if (d.expected < 0.5) {
                EXPECT_EQ(d.waxing ? d.litLeft : d.litRight, 0);
            }
        }
        // The Moon grows to the full and shrinks after it to the end of
        // the lunation.
        if (i == 0) continue;
        const Day& before = days[i - 1];
        if (static_cast<int>(i) <= full) {
            EXPECT_GT(d.lit, before.lit);
        } else if (d.lit > 0) {
            EXPECT_LT(d.lit, before.lit);
        } else {
            EXPECT_LE(d.lit, before.lit);
        }
    }
    EXPECT_GT(days[days.size() - 2].lit, 0);   // picture 31, lunation day 29: the last crescent
    EXPECT_EQ(days.back().lit, 0);             // picture 32, lunation day 30: less than 1 % lit, a dark Moon
    std::cout << "largest difference of sunlit share and illumination: " << largest << "\n";
}

} // namespace
} // namespace lunavex
