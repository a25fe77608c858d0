// A picture box's pixels as a PNG picture (lunavex-cli show --moon-picture).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_STATIC
#include <stb/stb_image_write.h>

#include "astro/MoonData.h"

#include "platform/shell/AtomicFile.h"
#include "platform/ui/PictureBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lunavex {

bool EncodePictureBoxPng(const ui::PictureBox& box, std::string& png, std::string* error)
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
    int size = 0;
    unsigned char* encoded = stbi_write_png_to_mem(rgb.data(), w * 3, w, h, 3, &size);
    if (!encoded || size <= 0) {
        STBIW_FREE(encoded);
        if (error) *error = "cannot encode the picture";
        return false;
    }
    png.assign(reinterpret_cast<const char*>(encoded), static_cast<size_t>(size));
    STBIW_FREE(encoded);
    return true;
}

bool WritePictureBoxPng(const ui::PictureBox& box, const std::string& path, std::string* error)
{
    std::string png;
    if (!EncodePictureBoxPng(box, png, error))
        return false;
    std::string reason;
    if (!shell::WriteFileAtomically(path, png, reason)) {
        if (error) *error = "cannot write " + path + " (" + reason + ")";
        return false;
    }
    return true;
}

} // namespace lunavex
