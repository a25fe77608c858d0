// MoonDrawing: the Moon's disc rasterised pixel by pixel.
//
// Geometry, in units of the disc's radius R with u to the right and v
// downwards from the centre: the disc is u^2 + v^2 <= 1; on the chord at
// height v (half-length s = sqrt(1 - v^2)) the terminator is at
// u = (1 - 2f) s, half an ellipse of semi-axis |1 - 2f|; the lit part of
// a waxing Moon is u > (1 - 2f) s (a waning one mirrored). Each chord is
// lit over the length 2 f s, so the lit area is f times the disc's.
//
// Anti-aliasing: a pixel's share of the disc and of the lit part is taken
// from the signed distance of its centre to the edge (in pixels, along the
// radius) and to the terminator (in pixels, along the row), clamped to
// 0..1 over one pixel. Along a row this is the exact share of a unit
// segment, so the lit pixels add up to the lit area.
#include "astro/MoonDrawing.h"

#include "astronomy/syzyg.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace lunavex {

namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb Scaled(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb Mixed(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

double Clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

uint8_t Byte(double x)
{
    const double rounded = std::floor(x + 0.5);
    return static_cast<uint8_t>(rounded < 0 ? 0 : (rounded > 255 ? 255 : rounded));
}

// The sunlit surface, its unlit part in earthshine, and the Earth's umbra.
constexpr Rgb kSunlit{232, 228, 210};
constexpr Rgb kEarthshine{34, 38, 66};
constexpr Rgb kUmbraTotal{168, 70, 40};
constexpr Rgb kUmbraPartial{104, 46, 32};

// Limb darkening: full brightness at the centre, 70 % at the edge.
double LimbFactor(double rSquared)
{
    const double mu = std::sqrt(std::max(0.0, 1.0 - rSquared));   // cosine of the angle from the centre of the disc
    return 0.70 + 0.30 * std::sqrt(mu);
}

// The colour of the sunlit surface at (u, v) under the shadow.
Rgb SunlitColour(MoonShadow shadow, double u, double v, double rSquared)
{
    const double limb = LimbFactor(rSquared);
    const double south = (v + 1.0) / 2.0;   // 0 at the north edge, 1 at the south edge
    switch (shadow) {
    case MoonShadow::None: return Scaled(kSunlit, limb);
    case MoonShadow::Penumbral: return Scaled(kSunlit, limb * (0.60 + 0.20 * south));
    case MoonShadow::Total: return Scaled(kUmbraTotal, limb * (0.70 + 0.30 * south));
    case MoonShadow::Partial: {
        // The umbra's edge: a circle of radius 1.3 R centred 1.55 R north of
        // the Moon's centre, softened over 0.12 R (the penumbra).
        const double du = u;
        const double dv = v + 1.55;
        const double d = std::sqrt(du * du + dv * dv);
        const double inUmbra = Clamp01((1.30 - d) / 0.12 + 0.5);
        return Mixed(Scaled(kSunlit, limb * 0.85), Scaled(kUmbraPartial, limb), inUmbra);
    }
    }
    return Scaled(kSunlit, limb);
}

} // namespace

MoonShadow MoonShadowOfEclipseKind(int32_t eclipseKind)
{
    switch (eclipseKind) {
    case kLunarPenumbral: return MoonShadow::Penumbral;
    case kLunarPartial: return MoonShadow::Partial;
    case kLunarTotal: return MoonShadow::Total;
    default: return MoonShadow::None;
    }
}

MoonDrawingStatus DrawMoon(const MoonLook& look, int size, ui::Colour background, RgbaImage& image)
{
    image = RgbaImage{};
    if (size < kMoonDrawingMinSize || size > kMoonDrawingMaxSize) return MoonDrawingStatus::SizeOutOfRange;
    if (std::isnan(look.illuminatedFraction)) return MoonDrawingStatus::FractionNotANumber;
    const double f = Clamp01(look.illuminatedFraction);
    const double k = 1.0 - 2.0 * f;   // the terminator's place on a chord, in chord half-lengths

    const Rgb back{static_cast<double>(ui::redOf(background)), static_cast<double>(ui::greenOf(background)),
                   static_cast<double>(ui::blueOf(background))};
    const double centre = size / 2.0;
    const double radiusPx = size / 2.0 - 1.0;

    image.width = image.height = size;
    image.rgba.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
    for (int y = 0; y < size; ++y) {
        const double v = (y + 0.5 - centre) / radiusPx;
        const double chord = std::sqrt(std::max(0.0, 1.0 - v * v));
        const double terminator = k * chord;
        uint8_t* row = image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(size) * 4;
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5 - centre) / radiusPx;
            const double rSquared = u * u + v * v;
            const double onDisc = Clamp01(0.5 + (1.0 - std::sqrt(rSquared)) * radiusPx);
            Rgb colour = back;
            if (onDisc > 0) {
                const double towardsLit = look.waxing ? u : -u;
                double lit = Clamp01(0.5 + (towardsLit - terminator) * radiusPx);
                if (f >= 1.0) lit = 1.0;
                if (f <= 0.0) lit = 0.0;
                Rgb surface = Scaled(kEarthshine, LimbFactor(rSquared));
                if (lit > 0) surface = Mixed(surface, SunlitColour(look.shadow, u, v, rSquared), lit);
                colour = Mixed(back, surface, onDisc);
            }
            uint8_t* p = row + static_cast<size_t>(x) * 4;
            p[0] = Byte(colour.r);
            p[1] = Byte(colour.g);
            p[2] = Byte(colour.b);
            p[3] = 255;
        }
    }
    return MoonDrawingStatus::Drawn;
}

ui::Picture PictureOfRgba(const RgbaImage& image)
{
    ui::Picture picture;
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = ui::rgb(image.rgba[4 * i], image.rgba[4 * i + 1], image.rgba[4 * i + 2]);
    return picture;
}

} // namespace lunavex
