// moon_picture_generator: draws the four Moon pictures of the main window
// (darkmoon.bmp, 1stquarter.bmp, fullmoon.bmp, lastquarter.bmp).
//
// Each picture is 90 x 90 pixels, 24-bit BMP. The Moon is a disc of radius
// 44 pixels; every pixel whose centre lies outside the disc has the key
// colour red 200, green 0, blue 0, which the program replaces by the window
// background. Disc centres (x right, y down):
//   darkmoon, 1stquarter, fullmoon   (44, 45)
//   lastquarter                      (46, 44)
// so that the program's overpainting of crescents and gibbous phases, which
// uses these centres, meets the picture's own disc.
//
// The surface is rendered, not painted by hand: the near side is a sphere in
// orthographic projection; the maria are soft patches at their selenographic
// positions, roughened with value noise; a few young bright craters (Tycho,
// Copernicus, Kepler, Aristarchus) add highlights; the lit part follows a
// Lommel-Seeliger-like law with a mild limb darkening; the unlit part is a dim
// grey-blue ("earthshine") so that the dark Moon stays visible on navy.
// Everything is deterministic: the same program writes the same bytes.
//
// Usage: moon_picture_generator [OUTPUT_DIR] [--preview PREVIEW_DIR [SCALE]]
//   writes the four BMP files into OUTPUT_DIR (default: current folder);
//   with --preview also writes moon_pictures_preview.png, the four pictures
//   side by side, scaled up SCALE times (default 4) on the navy window
//   background, for looking at.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_STATIC
#include <stb/stb_image_write.h>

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

constexpr int kSize = 90;          // pixels per side
constexpr double kRadius = 43.8;   // disc radius, pixels ("about 44"; no lone pixels on the axes)
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr std::array<uint8_t, 3> kKeyColour{200, 0, 0};   // red 200: outside the disc
constexpr Rgb kNavy{0, 0, 128};                            // window background

enum class Lighting { Dark, FirstQuarter, Full, LastQuarter };

struct PictureSpec {
    const char* baseName;
    Lighting lighting;
    int cx, cy;   // disc centre, pixels
};

constexpr std::array<PictureSpec, 4> kPictures{{
    {"darkmoon", Lighting::Dark, 44, 45},
    {"1stquarter", Lighting::FirstQuarter, 44, 45},
    {"fullmoon", Lighting::Full, 44, 45},
    {"lastquarter", Lighting::LastQuarter, 46, 44},
}};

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

// Colour of one point of the disc (x, y in picture pixels).
Rgb Shade(Lighting lighting, double px, double py, int cx, int cy)
{
    const double edge = kRadius + 0.5;   // the disc reaches the outer edge of its last pixels
    const double u = (px - cx) / edge;
    const double v = (cy - py) / edge;
    const double rho2 = u * u + v * v;
    SurfacePoint p{};
    p.x = u;
    p.y = v;
    p.z = std::sqrt(std::max(0.0, 1.0 - rho2));
    p.latRad = std::asin(std::clamp(v, -1.0, 1.0));
    p.lonRad = std::atan2(u, p.z);
    const double albedo = Albedo(p);

    // Earthshine: the unlit surface, dim grey-blue, faint maria still showing.
    const double limbDark = 0.78 + 0.22 * std::sqrt(p.z);
    const double ashen = (0.80 + 0.20 * albedo) * limbDark;
    const Rgb dark{62.0 * ashen, 68.0 * ashen, 98.0 * ashen};

    // Sunlight: Lommel-Seeliger-like law, normalised to 1 at full Moon.
    double sunX = 0, sunZ = 1;   // direction of the Sun seen from the Moon
    switch (lighting) {
    case Lighting::Dark: return dark;
    case Lighting::FirstQuarter: sunX = 1; sunZ = 0; break;
    case Lighting::LastQuarter: sunX = -1; sunZ = 0; break;
    case Lighting::Full: break;
    }
    const double mu0 = p.x * sunX + p.z * sunZ;   // cosine of the incidence
    if (mu0 <= 0)
        return dark;
    const double mu = p.z;                        // cosine of the emergence
    double law = std::min(1.0, 2.0 * mu0 / (mu0 + mu + 1e-9));
    law = std::pow(law, 0.55);
    const double brightness = albedo * law * (0.80 + 0.20 * std::sqrt(mu));
    const Rgb lit{222.0 * brightness, 219.0 * brightness, 210.0 * brightness};

    // Screen blend: the lit surface over the earthshine, so the terminator
    // fades into the dim side without a seam.
    auto screen = [](double a, double b) { return 255.0 - (255.0 - a) * (255.0 - std::min(255.0, b)) / 255.0; };
    return {screen(dark.r, lit.r), screen(dark.g, lit.g), screen(dark.b, lit.b)};
}

using Image = std::vector<std::array<uint8_t, 3>>;   // row-major, y down

uint8_t ToByte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

Image Render(const PictureSpec& spec)
{
    constexpr int kSub = 4;   // 4 x 4 samples per pixel
    Image img(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double dx = x - spec.cx, dy = spec.cy - y;
            auto& out = img[y * kSize + x];
            if (dx * dx + dy * dy > kRadius * kRadius) {   // inside the program's mask of radius 44
                out = kKeyColour;
                continue;
            }
            Rgb sum;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const double px = x - 0.5 + (sx + 0.5) / kSub;
                    const double py = y - 0.5 + (sy + 0.5) / kSub;
                    const double ex = px - spec.cx, ey = spec.cy - py;
                    // Samples beyond the limb show the window background, which
                    // smooths the outline against navy.
                    const Rgb c = (std::hypot(ex, ey) > kRadius + 0.5) ? kNavy
                                                                       : Shade(spec.lighting, px, py, spec.cx, spec.cy);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            constexpr double n = kSub * kSub;
            out = {ToByte(sum.r / n), ToByte(sum.g / n), ToByte(sum.b / n)};
            if (out == kKeyColour)   // never let a disc pixel read as the key colour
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

// The pictures side by side, scaled up, the key colour shown as navy.
bool WritePreview(const std::string& path, const std::vector<Image>& imgs, int scale)
{
    const int side = kSize * scale;
    const int width = side * static_cast<int>(imgs.size());
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * side * 3);
    for (size_t i = 0; i < imgs.size(); ++i)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                auto c = imgs[i][(y / scale) * kSize + x / scale];
                if (c == kKeyColour)
                    c = {0, 0, 128};
                const size_t at = (static_cast<size_t>(y) * width + i * side + x) * 3;
                std::copy(c.begin(), c.end(), rgb.begin() + static_cast<std::ptrdiff_t>(at));
            }
    return stbi_write_png(path.c_str(), width, side, 3, rgb.data(), width * 3) != 0;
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
    std::vector<Image> all;
    for (const PictureSpec& spec : kPictures) {
        const Image img = Render(spec);
        all.push_back(img);
        const std::string path = outDir + "/" + spec.baseName + ".bmp";
        if (!WriteBmp(path, img)) {
            std::cerr << "moon_picture_generator: cannot write " << path << "\n";
            ++failures;
            continue;
        }
        std::cout << "wrote " << path << "\n";
    }
    if (!previewDir.empty()) {
        const std::string png = previewDir + "/moon_pictures_preview.png";
        if (WritePreview(png, all, scale)) {
            std::cout << "wrote " << png << "\n";
        } else {
            std::cerr << "moon_picture_generator: cannot write " << png << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
