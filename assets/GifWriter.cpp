// GIF writer of the picture generators (see GifWriter.h). The file layout
// and the variable-width LZW code stream follow the GIF89a format:
// header, logical screen with a global colour table, one image descriptor,
// the LZW minimum code size, the codes in sub-blocks of at most 255 bytes,
// and the trailer.
#include "assets/GifWriter.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <unordered_map>

namespace lunavex::assets {

namespace {

uint32_t Key(const Rgb8& c) { return (uint32_t(c[0]) << 16) | (uint32_t(c[1]) << 8) | c[2]; }

struct Entry {
    Rgb8 colour;
    uint32_t count;
};

int Spread(const std::vector<Entry>& e, size_t first, size_t last, int ch)
{
    uint8_t lo = 255, hi = 0;
    for (size_t i = first; i < last; ++i) {
        lo = std::min(lo, e[i].colour[ch]);
        hi = std::max(hi, e[i].colour[ch]);
    }
    return hi - lo;
}

// Median cut of the colour list into at most `boxes` boxes; returns the
// weighted mean colour of each box.
std::vector<Rgb8> MedianCut(std::vector<Entry> colours, size_t boxes)
{
    std::vector<std::pair<size_t, size_t>> cut{{0, colours.size()}};
    while (cut.size() < boxes) {
        // The box with the widest spread in any channel (ties: the first).
        int best = -1, bestSpread = 0, bestChannel = 0;
        for (size_t b = 0; b < cut.size(); ++b) {
            if (cut[b].second - cut[b].first < 2) continue;
            for (int ch = 0; ch < 3; ++ch) {
                const int s = Spread(colours, cut[b].first, cut[b].second, ch);
                if (s > bestSpread) {
                    bestSpread = s;
                    best = static_cast<int>(b);
                    bestChannel = ch;
                }
            }
        }
        if (best < 0) break;   // every box holds one colour
        auto [first, last] = cut[static_cast<size_t>(best)];
        std::stable_sort(colours.begin() + static_cast<std::ptrdiff_t>(first),
                         colours.begin() + static_cast<std::ptrdiff_t>(last),
                         [ch = bestChannel](const Entry& a, const Entry& b) { return a.colour[ch] < b.colour[ch]; });
        // Split where half of the box's pixels lie below, keeping both sides non-empty.
        uint64_t total = 0;
        for (size_t i = first; i < last; ++i) total += colours[i].count;
        uint64_t below = 0;
        size_t split = first + 1;
        for (size_t i = first; i < last - 1; ++i) {
            below += colours[i].count;
            split = i + 1;
            if (2 * below >= total) break;
        }
        cut[static_cast<size_t>(best)] = {first, split};
        cut.emplace_back(split, last);
    }
    std::vector<Rgb8> palette;
    for (const auto& [first, last] : cut) {
        double sum[3] = {0, 0, 0};
        double n = 0;
        for (size_t i = first; i < last; ++i) {
            for (int ch = 0; ch < 3; ++ch) sum[ch] += double(colours[i].colour[ch]) * colours[i].count;
            n += colours[i].count;
        }
        Rgb8 c{};
        for (int ch = 0; ch < 3; ++ch) c[ch] = static_cast<uint8_t>(std::clamp(sum[ch] / n + 0.5, 0.0, 255.0));
        palette.push_back(c);
    }
    return palette;
}

int Distance2(const Rgb8& a, const Rgb8& b)
{
    int d = 0;
    for (int ch = 0; ch < 3; ++ch) d += (int(a[ch]) - int(b[ch])) * (int(a[ch]) - int(b[ch]));
    return d;
}

// Bits of the LZW code stream, least significant bit first.
class BitWriter {
public:
    void put(uint32_t code, int width)
    {
        acc_ |= uint64_t(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(static_cast<uint8_t>(acc_ & 0xff));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    std::vector<uint8_t> finish()
    {
        if (bits_ > 0) bytes_.push_back(static_cast<uint8_t>(acc_ & 0xff));
        acc_ = 0;
        bits_ = 0;
        return std::move(bytes_);
    }

private:
    uint64_t acc_ = 0;
    int bits_ = 0;
    std::vector<uint8_t> bytes_;
};

std::vector<uint8_t> LzwCodes(const std::vector<uint8_t>& indices, int minCodeSize)
{
    const uint32_t clear = 1u << minCodeSize;
    const uint32_t end = clear + 1;
    constexpr uint32_t kMaxCodes = 4096;   // 12-bit codes
    BitWriter out;
    std::unordered_map<uint32_t, uint32_t> table;   // (prefix code << 8 | index) -> code
    int width = minCodeSize + 1;
    uint32_t next = clear + 2;
    auto reset = [&] {
        table.clear();
        width = minCodeSize + 1;
        next = clear + 2;
    };
    out.put(clear, width);
    if (indices.empty()) {
        out.put(end, width);
        return out.finish();
    }
    uint32_t prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const uint32_t k = (prefix << 8) | indices[i];
        if (const auto it = table.find(k); it != table.end()) {
            prefix = it->second;
            continue;
        }
        out.put(prefix, width);
        if (next < kMaxCodes) {
            // A reader widens its codes once it has assigned the code 2^width,
            // one code after the writer: widen after assigning it here.
            table.emplace(k, next);
            if (next == (1u << width) && width < 12) ++width;
            ++next;
        } else {
            out.put(clear, width);
            reset();
        }
        prefix = indices[i];
    }
    out.put(prefix, width);
    out.put(end, width);
    return out.finish();
}

void Put16(std::vector<uint8_t>& b, int v)
{
    b.push_back(static_cast<uint8_t>(v & 0xff));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

} // namespace

IndexedImage ReducePalette(int width, int height, const std::vector<Rgb8>& pixels, std::optional<Rgb8> exact)
{
    IndexedImage img;
    img.width = width;
    img.height = height;
    std::map<uint32_t, Entry> counts;   // ordered: the same input gives the same palette
    bool exactUsed = false;
    for (const Rgb8& c : pixels) {
        if (exact && c == *exact) {
            exactUsed = true;
            continue;
        }
        auto [it, inserted] = counts.try_emplace(Key(c), Entry{c, 0});
        ++it->second.count;
    }
    if (exactUsed) img.palette.push_back(*exact);
    std::vector<Entry> colours;
    for (const auto& [key, e] : counts) colours.push_back(e);
    const size_t room = 256 - img.palette.size();
    std::vector<Rgb8> reduced;
    if (colours.size() <= room) {
        for (const Entry& e : colours) reduced.push_back(e.colour);
    } else {
        reduced = MedianCut(colours, room);
    }
    const size_t firstReduced = img.palette.size();
    img.palette.insert(img.palette.end(), reduced.begin(), reduced.end());
    if (img.palette.empty()) img.palette.push_back({0, 0, 0});

    std::unordered_map<uint32_t, uint8_t> lookup;
    img.indices.reserve(pixels.size());
    for (const Rgb8& c : pixels) {
        if (exactUsed && c == *exact) {
            img.indices.push_back(0);
            continue;
        }
        const auto it = lookup.find(Key(c));
        if (it != lookup.end()) {
            img.indices.push_back(it->second);
            continue;
        }
        size_t best = firstReduced;
        int bestD = 1 << 30;
        for (size_t i = firstReduced; i < img.palette.size(); ++i) {
            const int d = Distance2(c, img.palette[i]);
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        lookup.emplace(Key(c), static_cast<uint8_t>(best));
        img.indices.push_back(static_cast<uint8_t>(best));
    }
    return img;
}

std::vector<uint8_t> EncodeGif(const IndexedImage& image)
{
    // The colour table holds 2^(n+1) entries, n = 0..7; unused ones are black.
    int n = 0;
    while ((size_t(2) << n) < image.palette.size()) ++n;
    const int tableSize = 2 << n;
    const int minCodeSize = std::max(2, n + 1);

    std::vector<uint8_t> b;
    for (char c : std::string("GIF89a")) b.push_back(static_cast<uint8_t>(c));
    Put16(b, image.width);
    Put16(b, image.height);
    b.push_back(static_cast<uint8_t>(0x80 | (7 << 4) | n));   // global table, 8 bits a channel, table size
    b.push_back(0);                                            // background colour index
    b.push_back(0);                                            // square pixels
    for (int i = 0; i < tableSize; ++i) {
        const Rgb8 c = i < static_cast<int>(image.palette.size()) ? image.palette[static_cast<size_t>(i)] : Rgb8{0, 0, 0};
        b.insert(b.end(), c.begin(), c.end());
    }
    b.push_back(0x2c);   // image descriptor
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, image.width);
    Put16(b, image.height);
    b.push_back(0);   // no local table, not interlaced
    b.push_back(static_cast<uint8_t>(minCodeSize));
    const std::vector<uint8_t> codes = LzwCodes(image.indices, minCodeSize);
    for (size_t at = 0; at < codes.size(); at += 255) {
        const size_t len = std::min<size_t>(255, codes.size() - at);
        b.push_back(static_cast<uint8_t>(len));
        b.insert(b.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
                 codes.begin() + static_cast<std::ptrdiff_t>(at + len));
    }
    b.push_back(0);      // end of the image data
    b.push_back(0x3b);   // trailer
    return b;
}

bool WriteGif(const std::string& path, int width, int height, const std::vector<Rgb8>& pixels,
              std::optional<Rgb8> exact)
{
    const std::vector<uint8_t> bytes = EncodeGif(ReducePalette(width, height, pixels, exact));
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

} // namespace lunavex::assets
