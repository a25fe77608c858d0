// A picture's pixels as a PNG picture (lunavex-cli show --moon-picture,
// lunation --png).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_STATIC
#include <stb/stb_image_write.h>

#include "astro/MoonData.h"

#include "platform/shell/AtomicFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lunavex {

// Packs each pixel's red, green and blue into a 3-byte-per-pixel buffer and has stb_image_write
// compress it to a PNG in memory. png is assigned only on success; on failure error, when given,
// receives the reason.
bool EncodePicturePng(const ui::Picture& picture, std::string& png, std::string* error)
{
    const int w = picture.width;
    const int h = picture.height;
    const auto& pixels = picture.pixels;
    // A pixel count other than width times height is rejected, so the row stride w * 3 passed
    // below always matches the buffer.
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
    // The bytes are copied into png before STBIW_FREE releases the encoder's buffer.
    png.assign(reinterpret_cast<const char*>(encoded), static_cast<size_t>(size));
    STBIW_FREE(encoded);
    return true;
}

// Nothing is written when encoding fails. The write goes through WriteFileAtomically, and its
// reason is folded into error.
bool WritePicturePng(const ui::Picture& picture, const std::string& path, std::string* error)
{
    std::string png;
    if (!EncodePicturePng(picture, png, error))
        return false;
    std::string reason;
    if (!shell::WriteFileAtomically(path, png, reason)) {
        if (error) *error = "cannot write " + path + " (" + reason + ")";
        return false;
    }
    return true;
}

} // namespace lunavex
