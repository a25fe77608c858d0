// Pictures: BMP and GIF files decoded into colour values, picture box
// canvases with PSet/Point, and the drawing surface's command list.
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace lunavex::ui;
namespace fs = std::filesystem;

namespace {

// The folder name comes from the test run's random seed. Each test creates it if missing and
// removes it when done.
fs::path fixtureDir()
{
    fs::path dir = fs::temp_directory_path() / ("lunavex_ui_pictures_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(dir);
    return dir;
}

// Writes the low byte first, the order BMP and GIF store their numbers in.
void put16(std::vector<std::uint8_t>& b, unsigned v) { b.push_back(v & 0xFF); b.push_back((v >> 8) & 0xFF); }
void put32(std::vector<std::uint8_t>& b, unsigned v) { put16(b, v & 0xFFFF); put16(b, v >> 16); }

void writeFile(const fs::path& p, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A 24-bit bottom-up BMP of w x h pixels, colour of pixel (x, y) from f.
template <class F>
std::vector<std::uint8_t> makeBmp(int w, int h, F f)
{
    // Each BMP row is padded to a multiple of 4 bytes: 7 pixels need 21 bytes, padded to 24, and 4
    // pixels need exactly 12.
    const unsigned rowBytes = (static_cast<unsigned>(w) * 3 + 3) & ~3u;
    std::vector<std::uint8_t> b;
    b.push_back('B'); b.push_back('M');
    // The file header holds the total size (54 header bytes plus the pixel rows), a zero reserved
    // field and the offset 54 of the pixel data.
    put32(b, 54 + rowBytes * static_cast<unsigned>(h)); put32(b, 0); put32(b, 54);
    // The info header has size 40 and a positive height, which marks rows stored bottom-up.
    put32(b, 40); put32(b, static_cast<unsigned>(w)); put32(b, static_cast<unsigned>(h));
    // One plane, 24 bits per pixel, compression 0, then the byte size of the pixel data.
    put16(b, 1); put16(b, 24); put32(b, 0); put32(b, rowBytes * static_cast<unsigned>(h));
    // Two resolution fields, then zero for both colour-count fields, since there is no palette.
    put32(b, 2835); put32(b, 2835); put32(b, 0); put32(b, 0);
    // Bottom-up storage writes the last row first.
    for (int y = h - 1; y >= 0; --y) {
        unsigned n = 0;
        for (int x = 0; x < w; ++x, n += 3) {
            const Colour c = f(x, y);
            // Each pixel is stored blue, green, red.
            b.push_back(static_cast<std::uint8_t>(blueOf(c)));
            b.push_back(static_cast<std::uint8_t>(greenOf(c)));
            b.push_back(static_cast<std::uint8_t>(redOf(c)));
        }
        for (; n < rowBytes; ++n) b.push_back(0);
    }
    return b;
}

// A GIF89a of w x h pixels with a 4-colour palette; palette index of pixel
// (x, y) from f; index `transparent` (or -1) is see-through. The LZW stream
// sends a clear code before every two pixels, so every code stays 3 bits.
template <class F>
std::vector<std::uint8_t> makeGif(int w, int h, const Colour (&palette)[4], int transparent, F f)
{
    std::vector<std::uint8_t> b{'G', 'I', 'F', '8', '9', 'a'};
    put16(b, static_cast<unsigned>(w)); put16(b, static_cast<unsigned>(h));
    b.push_back(0x80 | 0x01);   // global table of 2^(1+1) = 4 colours
    // Background colour index and aspect ratio, both 0.
    b.push_back(0); b.push_back(0);
    for (Colour c : palette) {
        b.push_back(static_cast<std::uint8_t>(redOf(c)));
        b.push_back(static_cast<std::uint8_t>(greenOf(c)));
        b.push_back(static_cast<std::uint8_t>(blueOf(c)));
    }
    if (transparent >= 0) {
        // A graphics control extension: introducer 0x21 0xF9, 4 data bytes, flag 0x01 marking a
        // transparent index, zero delay, the index, then the terminator.
        b.insert(b.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, static_cast<std::uint8_t>(transparent), 0x00});
    }
    // The image descriptor places the frame at (0, 0) at full size, with no local colour table.
    b.push_back(0x2C); put16(b, 0); put16(b, 0); put16(b, static_cast<unsigned>(w)); put16(b, static_cast<unsigned>(h));
    b.push_back(0);
    b.push_back(2);             // minimum code size: clear = 4, end = 5
    std::vector<std::uint8_t> data;
    unsigned acc = 0, bits = 0;
    // Codes are packed least significant bit first, and each full byte is moved to data.
    auto emit = [&](unsigned code) {
        acc |= code << bits; bits += 3;
        while (bits >= 8) { data.push_back(acc & 0xFF); acc >>= 8; bits -= 8; }
    };
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (n++ % 2 == 0) emit(4);
            emit(static_cast<unsigned>(f(x, y)));
        }
    emit(5);
    // A partial last byte is kept. For 6 × 4 pixels there are 12 clear codes, 24 pixel codes and
    // one end code: 37 × 3 = 111 bits, which makes 14 bytes.
    if (bits > 0) data.push_back(acc & 0xFF);
    // Data goes out in sub-blocks of at most 255 bytes, each preceded by its length.
    for (std::size_t i = 0; i < data.size(); i += 255) {
        const std::size_t len = std::min<std::size_t>(255, data.size() - i);
        b.push_back(static_cast<std::uint8_t>(len));
        b.insert(b.end(), data.begin() + static_cast<std::ptrdiff_t>(i), data.begin() + static_cast<std::ptrdiff_t>(i + len));
    }
    // A zero-length block ends the image data, and 0x3B ends the file.
    b.push_back(0);
    b.push_back(0x3B);
    return b;
}

// Every channel varies with position, so a swapped row, column or channel would show, and all stay
// in 0..255: at most 60, 80 and 200.
Colour bmpPixel(int x, int y) { return rgb(x * 10, y * 20, 200 - x - y); }

TEST(PictureTest, DecodesBmpAndGifToColourValues)
{
    const fs::path dir = fixtureDir();
    writeFile(dir / "grad.bmp", makeBmp(7, 5, bmpPixel));
    const Colour palette[4] = {rgb(200, 0, 0), rgb(255, 255, 255), rgb(0, 0, 128), rgb(1, 2, 3)};
    // Pixels cycle through the palette indices by (x + y) % 4, and index 3 is see-through.
    writeFile(dir / "day1.gif", makeGif(6, 4, palette, 3, [](int x, int y) { return (x + y) % 4; }));

    const auto bmp = loadPictureFile((dir / "grad.bmp").string());
    ASSERT_TRUE(bmp);
    ASSERT_EQ(bmp->width, 7);
    ASSERT_EQ(bmp->height, 5);
    int wrong = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) wrong += bmp->at(x, y) != bmpPixel(x, y);
    EXPECT_EQ(wrong, 0);

    const auto gif = loadPictureFile((dir / "day1.gif").string());
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->width, 6);
    ASSERT_EQ(gif->height, 4);
    wrong = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const int i = (x + y) % 4;
            // Index 3 must decode to kTransparent rather than its palette colour rgb(1, 2, 3).
            wrong += gif->at(x, y) != (i == 3 ? kTransparent : palette[i]);
        }
    EXPECT_EQ(wrong, 0);
    // Pixel (0, 0) has index 0, rgb(200, 0, 0), which compares equal to the plain value 200.
    EXPECT_EQ(gif->at(0, 0), 200) << "key colour 200 is red 200";

    std::string why;
    EXPECT_FALSE(loadPictureFile((dir / "missing.bmp").string(), &why));
    EXPECT_NE(why.find("cannot open"), std::string::npos);
    // A GIF signature followed by one byte is not a usable picture.
    writeFile(dir / "junk.gif", {'G', 'I', 'F', '8', '9', 'a', 1});
    EXPECT_FALSE(loadPictureFile((dir / "junk.gif").string(), &why));
    fs::remove_all(dir);
}

struct PicForm : Form {
    explicit PicForm(Application& app) : Form(app, "frmMain") {}
    PictureBox picMoon{*this, "picMoon"};
};

TEST(PictureBoxTest, LoadPSetPointAndClear)
{
    const fs::path dir = fixtureDir();
    writeFile(dir / "moon.bmp", makeBmp(4, 3, [](int x, int) { return x == 0 ? Colour{200} : kWhite; }));
    Application app;
    PicForm form{app};
    PictureBox& pic = form.picMoon;
    pic.setBackColour(kNavy);
    // The canvas is 6 × 5 and filled with the background. point() returns -1 for any position off
    // the canvas.
    pic.setPixelSize(6, 5);
    EXPECT_EQ(pic.point(5, 4), kNavy);
    EXPECT_EQ(pic.point(6, 0), -1) << "outside the canvas";
    EXPECT_EQ(pic.point(-1, 0), -1);

    // The 4 × 3 picture covers the top-left corner, and the rest of the canvas stays background.
    ASSERT_TRUE(pic.loadPicture((dir / "moon.bmp").string()));
    EXPECT_TRUE(pic.hasPicture());
    EXPECT_EQ(pic.point(0, 0), 200);
    EXPECT_EQ(pic.point(3, 2), kWhite);
    EXPECT_EQ(pic.point(4, 2), kNavy) << "beyond the picture: background";
    EXPECT_EQ(pic.point(3, 3), kNavy);

    // Replace the key colour as the Moon display does.
    for (int x = 0; x < pic.pixelWidth(); ++x)
        for (int y = 0; y < pic.pixelHeight(); ++y)
            if (pic.point(x, y) == 200) pic.pset(x, y, kNavy);
    EXPECT_EQ(pic.point(0, 1), kNavy);
    // A pset off the canvas changes nothing.
    pic.pset(100, 100, kWhite);   // ignored
    pic.setDrawWidth(3);
    // The 3 × 3 pen centred on (5, 4) would cover 4..6 by 3..5. Clipped to the canvas it paints
    // 4..5 by 3..4, leaving (3, 3) navy.
    pic.pset(5, 4, kYellow);      // a 3x3 pen, cut at the edges
    EXPECT_EQ(pic.point(4, 3), kYellow);
    EXPECT_EQ(pic.point(5, 4), kYellow);
    EXPECT_EQ(pic.point(3, 3), kNavy);

    // Clearing returns every pixel to the background, and a failed load leaves it that way.
    pic.clearPicture();
    EXPECT_FALSE(pic.hasPicture());
    EXPECT_EQ(pic.point(3, 2), kNavy);
    EXPECT_FALSE(pic.loadPicture((dir / "none.bmp").string()));
    EXPECT_EQ(pic.point(0, 0), kNavy);

    // With auto-size on, loading resizes the canvas to the picture's 4 × 3.
    pic.setAutoSize(true);
    ASSERT_TRUE(pic.loadPicture((dir / "moon.bmp").string()));
    EXPECT_EQ(pic.pixelWidth(), 4);
    EXPECT_EQ(pic.pixelHeight(), 3);
    fs::remove_all(dir);
}

TEST(SurfaceTest, RecordsDrawingCommandsUntilCleared)
{
    Application app;
    Form form{app, "frmCalendar"};
    Surface& s = form.surface();
    int notices = 0;
    s.changed.subscribe([&] { ++notices; });

    // clear sets the background, and the surface records the later calls as commands in call
    // order.
    s.clear(kNavy);
    TextStyle dayStyle;
    dayStyle.font.size = 18;
    dayStyle.colour = kYellow;
    s.text(42, 132, "1", dayStyle);
    TextStyle ceStyle;
    ceStyle.font.size = 10;
    ceStyle.font.underline = true;
    ceStyle.colour = kWhite;
    s.text(16, 174, "Sat Dec 29", ceStyle);
    s.rect(DrawRect{10, 76, 110, 198, kWhite, false, kBlack, 1});
    s.line(DrawLine{0, 0, 10, 10, kWhite, 2});

    ASSERT_EQ(s.commands().size(), 4u);
    EXPECT_EQ(s.background(), kNavy);
    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1");
    EXPECT_EQ(texts[0].style.font.size, 18);
    EXPECT_EQ(texts[0].style.colour, kYellow);
    EXPECT_TRUE(texts[1].style.font.underline);
    // ceStyle never sets transparent, so text styles default to transparent.
    EXPECT_TRUE(texts[1].style.transparent);
    const auto* r = std::get_if<DrawRect>(&s.commands()[2]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x2, 110);
    EXPECT_FALSE(r->filled);
    // Each of the five drawing calls (clear, two texts, rect, line) raised one notice.
    EXPECT_EQ(notices, 5);

    // Another clear drops all recorded commands.
    s.clear(kBlack);
    EXPECT_TRUE(s.commands().empty());
}

} // namespace
