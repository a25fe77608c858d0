// moon_picture_generator: draws the Moon pictures of the program:
//  - the four pictures of the main window (darkmoon.bmp, 1stquarter.bmp,
//    fullmoon.bmp, lastquarter.bmp), 90 x 90 pixels, 24-bit BMP;
//  - the thirty day pictures of the lunation calendar page (day1.gif ...
//    day32.gif without day8 and day24), 52 x 52 pixels, GIF.
//
// Key colour. Every pixel that does not show sunlit Moon -- outside the
// disc, and the whole unlit part of the disc -- has the key colour red 200,
// green 0, blue 0 (colour value 200), which the program replaces by the
// window background. The main window paints the unlit part of crescent and
// gibbous phases over these pictures in that same background colour, so
// every phase shows the unlit side alike: as the background, the Moon
// visible by its sunlit part only.
//
// Main pictures: the disc has a radius of 43.8 pixels ("about 44") around
//   darkmoon, 1stquarter, fullmoon   (44, 45)
//   lastquarter                      (46, 44)
// (x right, y down), the centres the program's overpainting of crescents
// and gibbous phases uses, so that it meets the picture's own disc.
//
// Day pictures: the same Moon scaled down, a disc of radius 25 pixels
// centred on (25.5, 25.5), i.e. between the middle pixels, so one pixel of
// key colour remains around it as around the main pictures' discs. A pixel
// shows sunlit Moon when at least 4 of its 16 samples do. Day n shows the
// Moon n - 1 days after new moon of a mean lunation (kMeanSynodicMonthDays),
// taken modulo the lunation: day 1 new, day 8.4 first quarter, day 15.8
// full, day 23.1 last quarter, days 31 and 32 the first days of the next
// lunation (0.47 and 1.47 days after new). Days 8 and 24 are not drawn:
// the calendar shows its quarter days with the quarter pictures. A day
// whose Moon is less than 1 % illuminated (days 1, 30, 31) is a dark Moon,
// all key colour, as the main window's dark-moon picture.
//
// The surface is rendered, not painted by hand: the near side is a sphere in
// orthographic projection; the maria are soft patches at their selenographic
// positions, roughened with value noise; a few young bright craters (Tycho,
// Copernicus, Kepler, Aristarchus) add highlights; the lit part follows a
// Lommel-Seeliger-like law with a mild limb darkening and fades into the
// navy window background over the last pixels before the terminator, as the
// limb fades into it. Everything is deterministic: the same program writes
// the same bytes.
//
// Usage: moon_picture_generator [OUTPUT_DIR] [--preview PREVIEW_DIR [SCALE]]
//   writes the four BMP files and the thirty GIF files into OUTPUT_DIR
//   (default: current folder); with --preview also writes
//   moon_pictures_preview.png (the four main pictures side by side) and
//   moon_day_pictures_preview.png (the thirty day pictures, ten a row),
//   scaled up SCALE times (default 4), the key colour shown as the navy
//   window background, for looking at.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_STATIC
#include <stb/stb_image_write.h>

#include "assets/GifWriter.h"
#include "astronomy/Constants.h"
#include "platform/base/Angles.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using lunavex::angles::kPi;
constexpr double kDeg = lunavex::angles::kDegToRad;
constexpr double kMeanSynodicMonth = lunavex::kMeanSynodicMonthDays;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

using Rgb8 = lunavex::assets::Rgb8;
constexpr Rgb8 kKeyColour{200, 0, 0};   // red 200: no sunlit Moon here
constexpr Rgb kNavy{0, 0, 128};         // window background
constexpr Rgb8 kNavy8{0, 0, 128};

struct Vec3 {
    double x, y, z;   // x right, y up, z towards the viewer
};

// Direction of the Sun seen from the Moon for an elongation e of the Moon
// from the Sun (radians): (sin e, 0, -cos e). New Moon (e = 0): the Sun
// behind the Moon; first quarter (90 degrees): lit on the right; full
// (180): lit face on; last quarter (270): lit on the left.
Vec3 SunAtElongation(double e) { return {std::sin(e), 0.0, -std::cos(e)}; }

// A picture's square and the Moon's disc in it (pixel centres at whole
// coordinates, x right, y down).
struct Disc {
    int size;        // pixels per side
    double cx, cy;   // centre
    double radius;   // the sphere's outline lies half a pixel beyond
    // Which pixels show sunlit Moon. false: those whose centre lies within
    // radius and on the sunlit side (the main pictures, whose discs the
    // program's overpainting repeats); true: those with at least a quarter
    // of their samples sunlit (the day pictures: a crescent thinner than a
    // pixel still shows).
    bool byCoverage;
};

constexpr int kMainSize = 90;
constexpr double kMainRadius = 43.8;   // "about 44"; no lone pixels on the axes

struct MainPicture {
    const char* baseName;
    Vec3 sun;
    int cx, cy;   // disc centre, pixels
};

const std::array<MainPicture, 4> kMainPictures{{
    {"darkmoon", {0, 0, -1}, 44, 45},
    {"1stquarter", {1, 0, 0}, 44, 45},
    {"fullmoon", {0, 0, 1}, 44, 45},
    {"lastquarter", {-1, 0, 0}, 46, 44},
}};

constexpr int kDaySize = 52;
constexpr Disc kDayDisc{kDaySize, 25.5, 25.5, 24.5, true};
// The numbers of the day pictures: day1.gif .. day32.gif without 8 and 24.
constexpr std::array<int, 30> kDays{1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32};

// The lunation day that picture n is shown on. The calendar page has 32
// cells, cell i showing picture i + 1; cells 7 and 23 are never shown, so
// the lunation days run 1..7 in cells 0..6, 8..22 in cells 8..22 and 23..30
// in cells 24..31: picture n shows day n, n - 1 past 8, n - 2 past 24.
int LunationDayOfPicture(int n)
{
    return n - (n > 8 ? 1 : 0) - (n > 24 ? 1 : 0);
}

// Elongation shown by picture n: its lunation day k is k - 1 days after
// new moon (at noon of the day, on average over where in day 1 the new
// moon falls), of a mean lunation.
double ElongationOfDay(int n)
{
    const double age = LunationDayOfPicture(n) - 1.0;
    return 2.0 * kPi * age / kMeanSynodicMonth;
}

// The Sun of day n's picture. Below 1 % illumination the day is a dark
// Moon, as the main window shows it (its dark-moon picture below 1 %): no
// lone sunlit pixels at the limb.
Vec3 SunOfDay(int day)
{
    const double e = ElongationOfDay(day);
    const double illuminated = (1.0 - std::cos(e)) / 2.0;
    return illuminated < 0.01 ? Vec3{0, 0, -1} : SunAtElongation(e);
}

// ---- deterministic 3-D value noise --------------------------------------

uint32_t Hash3(int32_t x, int32_t y, int32_t z, uint32_t seed)
{
    uint32_t h = seed;
    h ^= static_cast<uint32_t>(x) * 0x8da6b343u;
    h ^= static_cast<uint32_t>(y) * 0xd8163841u;
    h ^= static_cast<uint32_t>(z) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

double Lattice(int32_t x, int32_t y, int32_t z, uint32_t seed)
{
    return (Hash3(x, y, z, seed) & 0xffffffu) / double(0xffffff);   // 0..1
}

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double ValueNoise(double x, double y, double z, uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy), iz = static_cast<int32_t>(fz);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy), tz = Smooth(z - fz);
    double c[2][2];
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 2; ++k) {
            const double a = Lattice(ix, iy + j, iz + k, seed);
            const double b = Lattice(ix + 1, iy + j, iz + k, seed);
            c[j][k] = a + (b - a) * tx;
        }
    const double c0 = c[0][0] + (c[1][0] - c[0][0]) * ty;
    const double c1 = c[0][1] + (c[1][1] - c[0][1]) * ty;
    return c0 + (c1 - c0) * tz;   // 0..1
}

// Fractal sum of octaves, result about 0..1 (mean 0.5).
double Fbm(double x, double y, double z, int octaves, uint32_t seed)
{
    double sum = 0, amp = 0.5, norm = 0, f = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * ValueNoise(x * f, y * f, z * f, seed + 101u * o);
        norm += amp;
        amp *= 0.5;
        f *= 2.03;
    }
    return sum / norm;
}

double SmoothStep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return Smooth(t);
}

// ---- the near side ------------------------------------------------------

// A mare: centre in selenographic latitude/longitude (degrees, longitude
// positive towards Mare Crisium, i.e. to the right of the picture), half
// extents in degrees along longitude (on the sphere) and latitude, and how
// dark it is (0..1).
struct Mare {
    double latDeg, lonDeg, halfLonDeg, halfLatDeg, darkness;
};

constexpr std::array<Mare, 20> kMaria{{
    {33.0, -16.0, 19.0, 15.0, 0.95},    // Imbrium
    {28.0, -50.0, 16.0, 18.0, 0.85},    // Procellarum, north
    {8.0, -50.0, 18.0, 22.0, 0.85},     // Procellarum, middle
    {-8.0, -40.0, 12.0, 12.0, 0.75},    // Procellarum, south
    {6.0, -30.0, 10.0, 8.0, 0.75},      // Insularum
    {-20.0, -15.0, 11.0, 9.0, 0.80},    // Nubium
    {-10.0, -23.0, 7.0, 6.0, 0.70},     // Cognitum
    {-24.0, -39.0, 6.0, 6.0, 0.90},     // Humorum
    {28.0, 17.5, 11.0, 10.0, 1.00},     // Serenitatis
    {8.0, 31.0, 14.0, 11.0, 0.95},      // Tranquillitatis
    {17.0, 59.0, 8.0, 8.0, 1.00},       // Crisium
    {-6.0, 51.0, 8.0, 13.0, 0.85},      // Fecunditatis
    {-15.0, 35.0, 6.0, 6.0, 0.80},      // Nectaris
    {13.0, 4.0, 5.0, 4.0, 0.80},        // Vaporum
    {2.0, 2.0, 4.0, 3.0, 0.50},         // Sinus Medii
    {57.0, 12.0, 14.0, 3.5, 0.45},      // Frigoris, east
    {55.0, -8.0, 12.0, 4.0, 0.50},      // Frigoris, middle
    {51.0, -28.0, 9.0, 3.5, 0.45},      // Frigoris, west
    {44.0, -31.0, 5.0, 4.0, 0.60},      // Sinus Iridum
    {-42.0, 62.0, 5.0, 6.0, 0.50},      // Australe (near the limb)
}};

// A young crater: bright spot with a halo, optionally with rays.
struct Crater {
    double latDeg, lonDeg, radiusDeg, brightness, rays;
};

constexpr std::array<Crater, 5> kCraters{{
    {-43.3, -11.4, 2.2, 0.55, 1.0},   // Tycho
    {9.6, -20.1, 2.0, 0.35, 0.5},     // Copernicus
    {8.1, -38.0, 1.4, 0.30, 0.3},     // Kepler
    {23.7, -47.4, 1.2, 0.55, 0.0},    // Aristarchus
    {-8.0, 25.0, 1.2, 0.25, 0.0},     // small bright patch near Theophilus
}};

struct SurfacePoint {
    double x, y, z;          // unit vector: x right, y up, z towards the viewer
    double latRad, lonRad;   // selenographic coordinates
};

double AngleBetween(const SurfacePoint& p, double latRad, double lonRad)
{
    const double qx = std::cos(latRad) * std::sin(lonRad);
    const double qy = std::sin(latRad);
    const double qz = std::cos(latRad) * std::cos(lonRad);
    const double dot = std::clamp(p.x * qx + p.y * qy + p.z * qz, -1.0, 1.0);
    return std::acos(dot);
}

// Normal albedo of the surface, about 0.45 (dark mare) .. 1.2 (ray crater).
double Albedo(const SurfacePoint& p)
{
    // Maria: soft-edged patches whose outline is roughened by noise at two
    // scales, and whose floor is not uniformly dark.
    const double edgeNoise = (Fbm(p.x * 3.3 + 7.0, p.y * 3.3, p.z * 3.3, 3, 17u) - 0.5) +
                             0.6 * (Fbm(p.x * 9.0, p.y * 9.0 - 5.0, p.z * 9.0, 3, 23u) - 0.5);
    const double floorNoise = Fbm(p.x * 6.0 - 3.0, p.y * 6.0, p.z * 6.0 + 1.0, 4, 31u) - 0.5;
    double maria = 0;
    for (const Mare& m : kMaria) {
        const double dLon = std::remainder(p.lonRad - m.lonDeg * kDeg, 2 * kPi) * std::cos(p.latRad);
        const double dLat = p.latRad - m.latDeg * kDeg;
        const double q = std::hypot(dLon / (m.halfLonDeg * kDeg), dLat / (m.halfLatDeg * kDeg));
        const double w = m.darkness * (1.0 - SmoothStep(0.60, 1.25, q + 1.1 * edgeNoise));
        maria = 1.0 - (1.0 - maria) * (1.0 - w);
    }
    maria = std::clamp(maria * (1.0 + 0.45 * floorNoise), 0.0, 1.0);
    double albedo = 1.0 - 0.52 * maria;

    // Highlands are rougher than maria: crater-scale noise, stronger outside.
    const double fine = Fbm(p.x * 14.0, p.y * 14.0 + 3.0, p.z * 14.0, 3, 911u) - 0.5;
    const double broad = Fbm(p.x * 5.0 + 1.0, p.y * 5.0, p.z * 5.0 - 2.0, 3, 4242u) - 0.5;
    albedo *= 1.0 + (0.22 - 0.12 * maria) * fine + 0.10 * broad;

    // Young craters and Tycho's rays.
    for (const Crater& c : kCraters) {
        const double d = AngleBetween(p, c.latDeg * kDeg, c.lonDeg * kDeg) / kDeg;
        albedo += c.brightness * std::exp(-(d * d) / (2.0 * c.radiusDeg * c.radiusDeg));
        if (c.rays > 0 && d > c.radiusDeg && d < 60.0) {
            // Direction of the point seen from the crater, on the tangent plane.
            const double bearing = std::atan2(
                std::sin(p.lonRad - c.lonDeg * kDeg) * std::cos(p.latRad),
                std::cos(c.latDeg * kDeg) * std::sin(p.latRad) -
                    std::sin(c.latDeg * kDeg) * std::cos(p.latRad) * std::cos(p.lonRad - c.lonDeg * kDeg));
            const double streaks = std::pow(std::max(0.0, std::cos(9.0 * bearing + 0.7 * std::sin(5.0 * bearing))), 12.0);
            albedo += 0.10 * c.rays * streaks * std::exp(-d / 25.0);
        }
    }
    return albedo;
}

// Where a point of the picture lies on the sphere.
SurfacePoint PointOnSphere(double px, double py, const Disc& disc)
{
    const double edge = disc.radius + 0.5;   // the disc reaches the outer edge of its last pixels
    const double u = (px - disc.cx) / edge;
    const double v = (disc.cy - py) / edge;
    const double rho2 = u * u + v * v;
    SurfacePoint p{};
    p.x = u;
    p.y = v;
    p.z = std::sqrt(std::max(0.0, 1.0 - rho2));
    p.latRad = std::asin(std::clamp(v, -1.0, 1.0));
    p.lonRad = std::atan2(u, p.z);
    return p;
}

// Cosine of the Sun's incidence at a point; sunlit where it is positive.
double Incidence(const SurfacePoint& p, const Vec3& sun) { return p.x * sun.x + p.y * sun.y + p.z * sun.z; }

// Colour of one point of the disc (x, y in picture pixels): the sunlit
// surface, or the navy background where the Sun does not reach.
Rgb Shade(const Vec3& sun, double px, double py, const Disc& disc)
{
    const SurfacePoint p = PointOnSphere(px, py, disc);
    const double mu0 = Incidence(p, sun);
    if (mu0 <= 0)
        return kNavy;
    const double albedo = Albedo(p);

    // A faint grey-blue floor under the lit surface keeps the dark maria
    // from turning black (the screen blend below).
    const double limbDark = 0.78 + 0.22 * std::sqrt(p.z);
    const double ashen = (0.80 + 0.20 * albedo) * limbDark;
    const Rgb floor{62.0 * ashen, 68.0 * ashen, 98.0 * ashen};

    // Sunlight: Lommel-Seeliger-like law, normalised to 1 at full Moon.
    const double mu = p.z;                        // cosine of the emergence
    double law = std::min(1.0, 2.0 * mu0 / (mu0 + mu + 1e-9));
    law = std::pow(law, 0.55);
    const double brightness = albedo * law * (0.80 + 0.20 * std::sqrt(mu));
    const Rgb lit{222.0 * brightness, 219.0 * brightness, 210.0 * brightness};
    auto screen = [](double a, double b) { return 255.0 - (255.0 - a) * (255.0 - std::min(255.0, b)) / 255.0; };
    const Rgb surface{screen(floor.r, lit.r), screen(floor.g, lit.g), screen(floor.b, lit.b)};

    // Towards the terminator the surface fades into the background, as
    // the limb does, so the boundary of the lit part has no seam.
    const double alpha = std::clamp(law / 0.35, 0.0, 1.0);
    return {alpha * surface.r + (1 - alpha) * kNavy.r, alpha * surface.g + (1 - alpha) * kNavy.g,
            alpha * surface.b + (1 - alpha) * kNavy.b};
}

using Image = std::vector<Rgb8>;   // row-major, y down

uint8_t ToByte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Main pictures: a pixel shows sunlit Moon when its centre lies within the
// disc and on the sunlit side; day pictures: when at least 4 of its 4 x 4
// samples do. Every other pixel has the key colour. A sunlit pixel is the
// mean of its 4 x 4 samples, those beyond the limb or the terminator taken
// as the navy background (a smooth outline against navy).
Image Render(const Vec3& sun, const Disc& disc)
{
    constexpr int kSub = 4;
    constexpr int kMinSunlitSamples = 4;
    const double edge = disc.radius + 0.5;   // the sphere's outline
    Image img(static_cast<size_t>(disc.size) * disc.size);
    for (int y = 0; y < disc.size; ++y) {
        for (int x = 0; x < disc.size; ++x) {
            auto& out = img[static_cast<size_t>(y) * disc.size + x];
            out = kKeyColour;
            if (!disc.byCoverage) {
                const double dx = x - disc.cx, dy = disc.cy - y;
                if (dx * dx + dy * dy > disc.radius * disc.radius)
                    continue;
                if (Incidence(PointOnSphere(x, y, disc), sun) <= 0)
                    continue;
            }
            Rgb sum;
            int sunlit = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const double px = x - 0.5 + (sx + 0.5) / kSub;
                    const double py = y - 0.5 + (sy + 0.5) / kSub;
                    const double ex = px - disc.cx, ey = disc.cy - py;
                    const bool onDisc = std::hypot(ex, ey) <= edge;
                    if (onDisc && Incidence(PointOnSphere(px, py, disc), sun) > 0)
                        ++sunlit;
                    const Rgb c = onDisc ? Shade(sun, px, py, disc) : kNavy;
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            if (disc.byCoverage && sunlit < kMinSunlitSamples)
                continue;
            constexpr double n = kSub * kSub;
            const Rgb8 mean{ToByte(sum.r / n), ToByte(sum.g / n), ToByte(sum.b / n)};
            // A pixel at the terminator that has faded wholly into the
            // background counts as unlit: one colour for the unlit side.
            if (mean == kNavy8)
                continue;
            out = mean;
            if (out == kKeyColour)   // never let a sunlit pixel read as the key colour
                out[1] = 1;
        }
    }
    return img;
}

void PutLe(std::vector<uint8_t>& buf, size_t at, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        buf[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

bool WriteBmp(const std::string& path, const Image& img)
{
    constexpr int kSize = kMainSize;
    constexpr uint32_t rowBytes = (kSize * 3 + 3) / 4 * 4;   // rows padded to 4 bytes: 272
    constexpr uint32_t dataBytes = rowBytes * kSize;
    constexpr uint32_t headerBytes = 14 + 40;
    std::vector<uint8_t> buf(headerBytes + dataBytes, 0);
    buf[0] = 'B';
    buf[1] = 'M';
    PutLe(buf, 2, headerBytes + dataBytes, 4);   // file size
    PutLe(buf, 10, headerBytes, 4);              // offset of the pixels
    PutLe(buf, 14, 40, 4);                       // BITMAPINFOHEADER
    PutLe(buf, 18, kSize, 4);                    // width
    PutLe(buf, 22, kSize, 4);                    // height (positive: bottom-up rows)
    PutLe(buf, 26, 1, 2);                        // planes
    PutLe(buf, 28, 24, 2);                       // bits per pixel
    PutLe(buf, 34, dataBytes, 4);
    PutLe(buf, 38, 2835, 4);                     // 72 dpi
    PutLe(buf, 42, 2835, 4);
    for (int y = 0; y < kSize; ++y) {
        const size_t row = headerBytes + static_cast<size_t>(kSize - 1 - y) * rowBytes;
        for (int x = 0; x < kSize; ++x) {
            const auto& c = img[y * kSize + x];
            buf[row + 3 * x + 0] = c[2];   // blue
            buf[row + 3 * x + 1] = c[1];   // green
            buf[row + 3 * x + 2] = c[0];   // red
        }
    }
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(buf.data()), static_cast<std::streamsize>(buf.size()));
    return static_cast<bool>(f);
}

// The pictures in rows of `perRow`, scaled up, the key colour shown as navy.
bool WritePreview(const std::string& path, const std::vector<Image>& imgs, int size, int perRow, int scale)
{
    const int side = size * scale;
    const int count = static_cast<int>(imgs.size());
    const int columns = std::min(count, perRow);
    const int rows = (count + perRow - 1) / perRow;
    const int width = side * columns;
    const int height = side * rows;
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                auto c = imgs[static_cast<size_t>(i)][static_cast<size_t>((y / scale) * size + x / scale)];
                if (c == kKeyColour)
                    c = kNavy8;
                const size_t at =
                    (static_cast<size_t>((i / perRow) * side + y) * width + static_cast<size_t>((i % perRow) * side + x)) * 3;
                std::copy(c.begin(), c.end(), rgb.begin() + static_cast<std::ptrdiff_t>(at));
            }
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string outDir = ".";
    std::string previewDir;
    int scale = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--preview" && i + 1 < argc) {
            previewDir = argv[++i];
            if (i + 1 < argc && std::isdigit(static_cast<unsigned char>(argv[i + 1][0])))
                scale = std::clamp(std::atoi(argv[++i]), 1, 16);
        } else if (a == "-h" || a == "--help") {
            std::cout << "usage: moon_picture_generator [OUTPUT_DIR] [--preview PREVIEW_DIR [SCALE]]\n";
            return 0;
        } else {
            outDir = a;
        }
    }
    int failures = 0;
    auto report = [&](bool ok, const std::string& path) {
        if (ok) {
            std::cout << "wrote " << path << "\n";
        } else {
            std::cerr << "moon_picture_generator: cannot write " << path << "\n";
            ++failures;
        }
    };

    std::vector<Image> main;
    for (const MainPicture& pic : kMainPictures) {
        const Disc disc{kMainSize, double(pic.cx), double(pic.cy), kMainRadius, false};
        main.push_back(Render(pic.sun, disc));
        const std::string path = outDir + "/" + pic.baseName + ".bmp";
        report(WriteBmp(path, main.back()), path);
    }

    std::vector<Image> days;
    for (int day : kDays) {
        days.push_back(Render(SunOfDay(day), kDayDisc));
        const std::string path = outDir + "/day" + std::to_string(day) + ".gif";
        report(lunavex::assets::WriteGif(path, kDaySize, kDaySize, days.back(), kKeyColour), path);
    }

    if (!previewDir.empty()) {
        const std::string png = previewDir + "/moon_pictures_preview.png";
        report(WritePreview(png, main, kMainSize, 4, scale), png);
        const std::string dayPng = previewDir + "/moon_day_pictures_preview.png";
        report(WritePreview(dayPng, days, kDaySize, 10, scale), dayPng);
    }
    return failures == 0 ? 0 : 1;
}
