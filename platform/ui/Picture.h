#pragma once
// Picture: a decoded image as a grid of toolkit colours, row by row from
// the top-left pixel. Fully transparent pixels (of a GIF) hold kTransparent.
// loadPictureFile decodes BMP and GIF files (the first frame of a GIF).
#include "platform/ui/Colour.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lunavex::ui {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;   // width * height entries

    bool empty() const { return width <= 0 || height <= 0; }
    // Colour at (x, y); kTransparent outside the picture.
    Colour at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return kTransparent;
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

using PicturePtr = std::shared_ptr<const Picture>;

// Decodes a BMP or GIF file. On failure returns nothing and, when error is
// given, a short reason ("cannot open ...", "unsupported ...").
std::optional<Picture> loadPictureFile(const std::string& path, std::string* error = nullptr);

} // namespace lunavex::ui
