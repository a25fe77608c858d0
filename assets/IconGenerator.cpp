// Draws the application icon of Lunavex at the sizes a desktop asks for:
// a gibbous Moon, lit from the right, with a thin crescent of earthshine
// on its dark side, on a navy rounded square (the window's colour).
//
//   icon_generator OUT_DIR     writes OUT_DIR/lunavex-N.png, N = 16 24 32 48 64 128 256
//
// Each size is drawn directly (8 x 8 samples a pixel), not scaled down, so
// the small ones stay sharp. RGBA PNG; transparent outside the square. The
// output is deterministic. The files are committed in assets/icons/.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_STATIC
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

// The colour at (x, y) in units of the icon's side (0..1), premultiplied.
Rgba Sample(double x, double y)
{
    Rgba out;
    // Rounded square: corner radius 0.18, margin 0.03.
    const double m = 0.03, cr = 0.18;
    const double qx = std::max({m + cr - x, x - (1 - m - cr), 0.0});
    const double qy = std::max({m + cr - y, y - (1 - m - cr), 0.0});
    if (x < m || x > 1 - m || y < m || y > 1 - m || qx * qx + qy * qy > cr * cr)
        return out;
    // Navy, a little lighter towards the top.
    out = {0.0, 0.0, 0.42 + 0.14 * (1 - y), 1.0};

    // The Moon: radius 0.36 about the centre.
    const double cx = 0.5, cy = 0.5, r = 0.36;
    const double dx = (x - cx) / r, dy = (y - cy) / r;
    const double d2 = dx * dx + dy * dy;
    if (d2 > 1)
        return out;
    const double z = std::sqrt(1 - d2);
    // Sun from the right and a little behind: a waxing gibbous Moon.
    const double sx = 0.80, sz = 0.60;
    const double light = dx * sx + z * sz;
    double grey;
    if (light > 0) {
        // Lommel-Seeliger-like law, mild limb darkening, two dark maria.
        grey = 0.55 + 0.45 * std::min(1.0, 2 * light / (light + z + 1e-9));
        const double m1 = std::hypot(dx + 0.05, dy + 0.30), m2 = std::hypot(dx - 0.35, dy - 0.15);
        if (m1 < 0.28) grey *= 0.80;
        if (m2 < 0.22) grey *= 0.84;
        grey = std::min(grey, 1.0);
        out = {0.96 * grey, 0.95 * grey, 0.88 * grey, 1.0};
    } else {
        // The dark side: a faint earthshine grey-blue.
        grey = 0.20;
        out = {grey * 0.8, grey * 0.85, grey + 0.25, 1.0};
    }
    return out;
}

bool WriteIcon(const std::string& path, int size)
{
    constexpr int kSamples = 8;
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Rgba sum;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Rgba c = Sample((px + (sx + 0.5) / kSamples) / size, (py + (sy + 0.5) / kSamples) / size);
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            }
            uint8_t* p = &rgba[(static_cast<size_t>(py) * size + px) * 4];
            const double n = kSamples * kSamples;
            const double a = sum.a / n;
            auto channel = [&](double v) {
                return static_cast<uint8_t>(std::lround(std::clamp(a > 0 ? v / sum.a : 0.0, 0.0, 1.0) * 255));
            };
            p[0] = channel(sum.r);
            p[1] = channel(sum.g);
            p[2] = channel(sum.b);
            p[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    }
    return stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4) != 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_generator OUT_DIR\n");
        return 2;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string path = std::string(argv[1]) + "/lunavex-" + std::to_string(size) + ".png";
        if (!WriteIcon(path, size)) {
            std::fprintf(stderr, "icon_generator: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
