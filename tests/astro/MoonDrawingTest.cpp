// The drawn Moon: the share of lit pixels is the illuminated fraction over a
// table of phases, the lit side follows waxing and waning, the size is
// respected and refused outside its range, the bytes are the same on every
// run, and the eclipse shadows show as they should.
#include "astro/MoonDrawing.h"

#include "astronomy/syzyg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

using namespace lunavex;

namespace {

constexpr ui::Colour kBack = ui::kNavy;

RgbaImage Draw(MoonLook look, int size)
{
    RgbaImage image;
    EXPECT_EQ(DrawMoon(look, size, kBack, image), MoonDrawingStatus::Drawn);
    return image;
}

const uint8_t* Pixel(const RgbaImage& image, int x, int y)
{
    return image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
}

// Sunlit share of a pixel, from its green channel: the unlit surface in
// earthshine is at most 38, the sunlit surface at least 0.7 * 228 = 160.
double LitShare(const uint8_t* p)
{
    const double share = (p[1] - 56.0) / (160.0 - 56.0);
    return share < 0 ? 0 : (share > 1 ? 1 : share);
}

struct LitCount {
    double left = 0, right = 0;
    double total() const { return left + right; }
};

LitCount CountLit(const RgbaImage& image)
{
    LitCount count;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) (2 * x < image.width ? count.left : count.right) += LitShare(Pixel(image, x, y));
    return count;
}

} // namespace

TEST(MoonDrawing, LitPixelsMatchTheIlluminatedFraction)
{
    constexpr int kSize = 400;
    const double discPixels = std::numbers::pi * (kSize / 2.0 - 1) * (kSize / 2.0 - 1);
    for (double f : {0.0, 0.02, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 0.98, 1.0}) {
        for (bool waxing : {true, false}) {
            const RgbaImage image = Draw({f, waxing}, kSize);
            const double lit = CountLit(image).total() / discPixels;
            EXPECT_NEAR(lit, f, 0.01) << "f " << f << (waxing ? " waxing" : " waning");
        }
    }
}

TEST(MoonDrawing, WaxingIsLitOnTheRightWaningOnTheLeft)
{
    struct Case {
        double f;
        bool waxing;
        bool litRight;   // the lit half
    };
    const Case cases[] = {{0.1, true, true}, {0.3, true, true}, {0.1, false, false}, {0.3, false, false},
                          {0.5, true, true}, {0.5, false, false}};
    for (const Case& c : cases) {
        const LitCount lit = CountLit(Draw({c.f, c.waxing}, 200));
        const double litSide = c.litRight ? lit.right : lit.left;
        const double darkSide = c.litRight ? lit.left : lit.right;
        EXPECT_GT(litSide, 1000) << c.f;
        EXPECT_LT(darkSide, 0.01 * litSide) << c.f << (c.waxing ? " waxing" : " waning");
    }
    // Gibbous: the dark crescent on the other side.
    const LitCount gibbous = CountLit(Draw({0.8, true}, 200));
    EXPECT_GT(gibbous.right, gibbous.left * 1.4);
    const LitCount waningGibbous = CountLit(Draw({0.8, false}, 200));
    EXPECT_GT(waningGibbous.left, waningGibbous.right * 1.4);
}

TEST(MoonDrawing, SizeIsRespectedAndRefusedOutsideItsRange)
{
    for (int size : {kMoonDrawingMinSize, 17, 90, 333, 1024, kMoonDrawingMaxSize}) {
        const RgbaImage image = Draw({0.6, true}, size);
        EXPECT_EQ(image.width, size);
        EXPECT_EQ(image.height, size);
        EXPECT_EQ(image.rgba.size(), static_cast<size_t>(size) * size * 4);
        // The corners are the background, the centre is on the disc.
        const uint8_t* corner = Pixel(image, size - 1, size - 1);
        EXPECT_EQ(ui::rgb(corner[0], corner[1], corner[2]), kBack);
        EXPECT_EQ(corner[3], 255);
        EXPECT_NE(ui::rgb(Pixel(image, size / 2, size / 2)[0], Pixel(image, size / 2, size / 2)[1],
                          Pixel(image, size / 2, size / 2)[2]),
                  kBack);
        // The disc reaches to one pixel from the square's edge, not beyond.
        EXPECT_EQ(ui::rgb(Pixel(image, size / 2, 0)[0], Pixel(image, size / 2, 0)[1], Pixel(image, size / 2, 0)[2]),
                  kBack)
            << size;
        EXPECT_NE(ui::rgb(Pixel(image, size / 2, 2)[0], Pixel(image, size / 2, 2)[1], Pixel(image, size / 2, 2)[2]),
                  kBack)
            << size;
    }
    for (int size : {-1, 0, 15, kMoonDrawingMaxSize + 1, 100000}) {
        RgbaImage image;
        image.width = 3;
        EXPECT_EQ(DrawMoon({0.5, true}, size, kBack, image), MoonDrawingStatus::SizeOutOfRange) << size;
        EXPECT_EQ(image.width, 0);
        EXPECT_TRUE(image.rgba.empty());
    }
    RgbaImage image;
    EXPECT_EQ(DrawMoon({std::nan(""), true}, 64, kBack, image), MoonDrawingStatus::FractionNotANumber);
    EXPECT_TRUE(image.rgba.empty());
    // Fractions beyond 0..1 are drawn as new and full.
    EXPECT_EQ(Draw({-0.5, true}, 64).rgba, Draw({0.0, true}, 64).rgba);
    EXPECT_EQ(Draw({1.5, true}, 64).rgba, Draw({1.0, true}, 64).rgba);
}

TEST(MoonDrawing, SameBytesEveryTimeAndTheKnownColours)
{
    const RgbaImage a = Draw({0.37, false}, 257);
    const RgbaImage b = Draw({0.37, false}, 257);
    EXPECT_EQ(a.rgba, b.rgba);
    // The full Moon's centre is the sunlit colour, the new Moon's centre
    // the unlit surface, faint but not the background.
    const RgbaImage full = Draw({1.0, true}, 201);
    const uint8_t* c = Pixel(full, 100, 100);
    EXPECT_EQ(ui::rgb(c[0], c[1], c[2]), ui::rgb(232, 228, 210));
    const RgbaImage newMoon = Draw({0.0, true}, 201);
    c = Pixel(newMoon, 100, 100);
    EXPECT_EQ(ui::rgb(c[0], c[1], c[2]), ui::rgb(34, 38, 66));
    // Limb darkening: near the edge darker than at the centre, gently.
    const uint8_t* limb = Pixel(full, 100, 4);
    EXPECT_LT(limb[1], 228 * 0.9);
    EXPECT_GT(limb[1], 228 * 0.6);
    // The edge is anti-aliased: on most rows one pixel (two at most) lies
    // strictly between the background and the lit limb.
    int rowsWithABlend = 0;
    for (int y = 20; y <= 180; ++y) {
        int between = 0;
        for (int x = 0; x < 100; ++x) {
            const uint8_t* p = Pixel(full, x, y);
            if (p[1] > 4 && p[1] < 150) ++between;
        }
        EXPECT_LE(between, 2) << y;
        if (between > 0) ++rowsWithABlend;
    }
    EXPECT_GT(rowsWithABlend, 120);
}

TEST(MoonDrawing, EclipseShadows)
{
    EXPECT_EQ(MoonShadowOfEclipseKind(kLunarTotal), MoonShadow::Total);
    EXPECT_EQ(MoonShadowOfEclipseKind(kLunarPartial), MoonShadow::Partial);
    EXPECT_EQ(MoonShadowOfEclipseKind(kLunarPenumbral), MoonShadow::Penumbral);
    for (int32_t kind : std::initializer_list<int32_t>{kEclipseNone, kSolarPartial, kSolarCentralTotal, kSolarCentralHybrid, 11, -1})
        EXPECT_EQ(MoonShadowOfEclipseKind(kind), MoonShadow::None) << kind;

    constexpr int kSize = 201;
    const RgbaImage plain = Draw({1.0, true, MoonShadow::None}, kSize);
    const RgbaImage total = Draw({1.0, true, MoonShadow::Total}, kSize);
    const RgbaImage partial = Draw({1.0, true, MoonShadow::Partial}, kSize);
    const RgbaImage penumbral = Draw({1.0, true, MoonShadow::Penumbral}, kSize);
    // Total: reddish all over.
    for (int y : {20, 100, 180}) {
        const uint8_t* p = Pixel(total, 100, y);
        EXPECT_GT(p[0], 1.8 * p[1]) << y;
        EXPECT_GT(p[0], 1.8 * p[2]) << y;
    }
    // Partial: the north (top) in the dark copper umbra, the south sunlit.
    const uint8_t* north = Pixel(partial, 100, 15);
    const uint8_t* south = Pixel(partial, 100, 185);
    EXPECT_GT(north[0], 1.8 * north[1]);
    EXPECT_LT(north[1], 70);
    EXPECT_GT(south[1], 150);
    // Penumbral: dimmed, still grey (not red), darker than the plain Moon.
    const uint8_t* dim = Pixel(penumbral, 100, 100);
    const uint8_t* bright = Pixel(plain, 100, 100);
    EXPECT_LT(dim[1], bright[1] * 0.85);
    EXPECT_LT(dim[0], 1.2 * dim[1]);
    // Outside the disc, every look is the background.
    EXPECT_EQ(Pixel(total, 0, 0)[2], 128);
}
