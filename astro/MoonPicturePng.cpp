// Writing a picture box's pixels as a PNG file (lunavex-cli show --moon-picture).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_STATIC
#include <stb/stb_image_write.h>

#include "astro/MoonData.h"

#include "platform/ui/PictureBox.h"

#include <cstdint>
#include <vector>

namespace lunavex {

bool WritePictureBoxPng(const ui::PictureBox& box, const std::string& path, std::string* error)
{
    const int w = box.pixelWidth();
    const int h = box.pixelHeight();
    const auto& pixels = box.pixels();
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
        if (error) *error = "the picture box has no pixels";
        return false;
    }
    std::vector<unsigned char> rgb(pixels.size() * 3);
    for (size_t i = 0; i < pixels.size(); ++i) {
        rgb[3 * i + 0] = static_cast<unsigned char>(ui::redOf(pixels[i]));
        rgb[3 * i + 1] = static_cast<unsigned char>(ui::greenOf(pixels[i]));
        rgb[3 * i + 2] = static_cast<unsigned char>(ui::blueOf(pixels[i]));
    }
    if (stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3) == 0) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace lunavex
