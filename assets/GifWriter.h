#pragma once
// A small GIF writer for the pictures the generators draw: one frame,
// GIF89a, a global palette of at most 256 colours, LZW-compressed pixels.
//
// Colours are reduced to a palette by median cut when a picture has more
// than the palette holds; a colour named "exact" (the key colour of the
// Moon pictures) always gets its own entry and no other colour is ever
// mapped to it, so it survives the reduction unchanged.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lunavex::assets {

using Rgb8 = std::array<uint8_t, 3>;

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb8> palette;      // 1..256 colours
    std::vector<uint8_t> indices;   // width * height entries, row by row from the top left
};

// Reduces width x height colours (row by row from the top left) to at most
// 256 palette entries; `exact`, when it occurs, keeps its own entry.
IndexedImage ReducePalette(int width, int height, const std::vector<Rgb8>& pixels, std::optional<Rgb8> exact);

// The bytes of a GIF89a file holding the image (no transparency, no
// animation).
std::vector<uint8_t> EncodeGif(const IndexedImage& image);

// ReducePalette + EncodeGif + write; false when the file cannot be written.
bool WriteGif(const std::string& path, int width, int height, const std::vector<Rgb8>& pixels,
              std::optional<Rgb8> exact);

} // namespace lunavex::assets
