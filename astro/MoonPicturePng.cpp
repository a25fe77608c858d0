// Writing a picture's pixels as a PNG file (lunavex-cli show --moon-picture).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_STATIC
#include <stb/stb_image_write.h>

#include "astro/MoonData.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace lunavex {

bool WritePicturePng(const ui::Picture& picture, const std::string& path, std::string* error)
{
    const int w = picture.width;
    const int h = picture.height;
    const auto& pixels = picture.pixels;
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
    unsigned char* png = stbi_write_png_to_mem(rgb.data(), w * 3, w, h, 3, &size);
    if (!png || size <= 0) {
        STBIW_FREE(png);
        if (error) *error = "cannot encode the picture";
        return false;
    }
    // Every write and the close checked: a full disk is no success.
    errno = 0;
    FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file != nullptr;
    if (file) {
        written = std::fwrite(png, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
        written = std::fflush(file) == 0 && written;
        written = std::fclose(file) == 0 && written;
    }
    const int reason = errno;
    STBIW_FREE(png);
    if (!written) {
        if (error)
            *error = "cannot write " + path + (reason ? std::string(" (") + std::strerror(reason) + ")" : "");
        return false;
    }
    return true;
}

} // namespace lunavex
