// The GIF writer of the picture generator, read back with the program's
// own picture loader (stb_image): exact round trips, the 12-bit code table
// filling up and starting again, and the reduction of many colours to a
// palette that keeps the key colour exact.
#include "assets/GifWriter.h"
#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lunavex {
namespace {

using assets::Rgb8;

constexpr Rgb8 kKey{200, 0, 0};

std::string TempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("lunavex_gif_test_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

ui::Colour ToColour(const Rgb8& c) { return ui::rgb(c[0], c[1], c[2]); }

// Writes the pixels as GIF and reads them back with the program's loader.
std::optional<ui::Picture> RoundTrip(const std::string& name, int w, int h, const std::vector<Rgb8>& pixels,
                                     std::optional<Rgb8> exact)
{
    const std::string path = TempPath(name);
    EXPECT_TRUE(assets::WriteGif(path, w, h, pixels, exact));
    std::string error;
    auto pic = ui::loadPictureFile(path, &error);
    EXPECT_TRUE(pic.has_value()) << error;
    std::remove(path.c_str());
    return pic;
}

// A deterministic pseudo-random sequence (xorshift).
struct Random {
    uint32_t s = 2463534242u;
    uint32_t next()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
};

TEST(GifWriter, ExactRoundTrips)
{
    // Palettes of 1, 2, 3, 17 and 256 colours (minimum code sizes 2 to 8),
    // sizes from one pixel to a picture whose codes fill the 4096-entry
    // table several times (noise compresses badly: one code every pixel or
    // two).
    struct Case {
        const char* name;
        int w, h, colours;
        bool noise;
    };
    const Case cases[] = {
        {"one_pixel", 1, 1, 1, false},  {"two_colours", 7, 5, 2, true},  {"three_colours", 16, 16, 3, true},
        {"stripes", 52, 52, 17, false}, {"noise_256", 300, 200, 256, true}, {"flat", 120, 90, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rgb8> palette;
        for (int i = 0; i < c.colours; ++i)
            palette.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>((i * 37) % 256)});
        std::vector<Rgb8> pixels;
        Random random;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                pixels.push_back(palette[c.noise ? random.next() % c.colours : static_cast<unsigned>(x / 3 + y) % c.colours]);
        const auto pic = RoundTrip(c.name, c.w, c.h, pixels, std::nullopt);
        ASSERT_TRUE(pic.has_value());
        ASSERT_EQ(pic->width, c.w);
        ASSERT_EQ(pic->height, c.h);
        int mismatches = 0;
        for (size_t i = 0; i < pixels.size(); ++i)
            if (pic->pixels[i] != ToColour(pixels[i])) ++mismatches;
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(GifWriter, ManyColoursReduceToAPaletteThatKeepsTheKeyExact)
{
    // 4096 shades of grey-blue and a frame of key colour.
    constexpr int kW = 64, kH = 66;
    std::vector<Rgb8> pixels;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (y == 0 || y == kH - 1) {
                pixels.push_back(kKey);
                continue;
            }
            const int i = (y - 1) * kW + x;   // 0..4095
            pixels.push_back({static_cast<uint8_t>(i / 16), static_cast<uint8_t>(i / 16), static_cast<uint8_t>(120 + i % 16)});
        }
    // A colour one step from the key must not be merged into it.
    pixels[static_cast<size_t>(kW + 5)] = {200, 1, 0};

    const assets::IndexedImage reduced = assets::ReducePalette(kW, kH, pixels, kKey);
    EXPECT_LE(reduced.palette.size(), 256u);
    EXPECT_EQ(reduced.palette[0], kKey);

    const auto pic = RoundTrip("reduced", kW, kH, pixels, kKey);
    ASSERT_TRUE(pic.has_value());
    int worst = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const ui::Colour got = pic->pixels[i];
        if (pixels[i] == kKey) {
            ASSERT_EQ(got, ToColour(kKey)) << i;
            continue;
        }
        ASSERT_NE(got, ToColour(kKey)) << i;
        worst = std::max({worst, std::abs(ui::redOf(got) - pixels[i][0]), std::abs(ui::greenOf(got) - pixels[i][1]),
                          std::abs(ui::blueOf(got) - pixels[i][2])});
    }
    // 4097 colours in 255 entries: neighbouring shades share an entry.
    EXPECT_LE(worst, 8);
}

TEST(GifWriter, FileLayout)
{
    const assets::IndexedImage img{3, 2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {0, 1, 2, 2, 1, 0}};
    const std::vector<uint8_t> b = assets::EncodeGif(img);
    ASSERT_GE(b.size(), 13u + 12u + 10u + 2u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 6), "GIF89a");
    EXPECT_EQ(b[6] | (b[7] << 8), 3);            // width
    EXPECT_EQ(b[8] | (b[9] << 8), 2);            // height
    EXPECT_EQ(b[10], 0x80 | 0x70 | 1);           // global table of 2^(1+1) = 4 entries
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 13, b.begin() + 25),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}));
    EXPECT_EQ(b[25], 0x2c);                      // image descriptor
    EXPECT_EQ(b[35], 2);                         // LZW minimum code size
    EXPECT_EQ(b.back(), 0x3b);                   // trailer
    EXPECT_EQ(b[b.size() - 2], 0);               // end of the data sub-blocks
}

} // namespace
} // namespace lunavex
