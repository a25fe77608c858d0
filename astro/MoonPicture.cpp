// MoonData, the part that needs no astronomy: the texts of the two Moon
// lines and the Moon picture with its unlit part painted over.
#include "astro/MoonData.h"


#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace lunavex {

namespace {

// Plural "s" unless the count is one.
void AppendCount(std::string& text, int64_t count, const char* unit)
{
    text += std::to_string(count);
    text += ' ';
    text += unit;
    if (count != 1) text += 's';
}

// The decoded picture files, kept while a file's size and time of last
// change stay the same: decoding a BMP costs far more than the rest of the
// picture work, and the main window redraws the Moon on every clock tick.
// A file that cannot be read is not kept, so it is tried again next time.
class PictureFileCache {
public:
    std::shared_ptr<const ui::Picture> get(const std::string& path)
    {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (ec) return nullptr;
        const auto changed = std::filesystem::last_write_time(path, ec);
        if (ec) return nullptr;
        const std::lock_guard lock(mutex_);
        const auto it = entries_.find(path);
        if (it != entries_.end() && it->second.size == size && it->second.changed == changed) return it->second.picture;
        auto decoded = ui::loadPictureFile(path);
        if (!decoded) {
            entries_.erase(path);
            return nullptr;
        }
        if (entries_.size() >= kMaxEntries) entries_.clear();
        auto picture = std::make_shared<const ui::Picture>(std::move(*decoded));
        entries_[path] = Entry{size, changed, picture};
        return picture;
    }

private:
    static constexpr size_t kMaxEntries = 16;
    struct Entry {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed;
        std::shared_ptr<const ui::Picture> picture;
    };
    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

PictureFileCache& PictureFiles()
{
    static PictureFileCache cache;
    return cache;
}

} // namespace

std::string FormatOneDecimal(double x, std::string_view decimalSeparator)
{
    if (!std::isfinite(x)) x = 0;
    char buf[64];
    // to_chars rounds the exact binary value correctly and ignores the locale.
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 1);
    std::string text(buf, res.ptr);
    if (text == "-0.0") text = "0.0";
    const auto dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, decimalSeparator);
    return text;
}

std::string FormatMoonAge(double ageDays)
{
    if (!(ageDays > 0)) ageDays = 0;   // also NaN
    // Whole minutes of the age: the truncations day -> hour -> minute done
    // once on the total, so that an age that is a
    // whole number of minutes (1 day + 1 hr) is not shown a minute short
    // through the rounding of the day fractions (an age taken as the
    // difference of two instants near 2.4e6 days carries about 20
    // microseconds of rounding; 1e-5 min = 0.6 ms absorbs it).
    // Range: ages are below a lunation (< 45000 minutes).
    const auto minutes = static_cast<int64_t>(std::floor(ageDays * 1440.0 + 1e-5));
    const int64_t days = minutes / 1440;           // >= 0
    const int64_t hours = (minutes % 1440) / 60;   // 0..23
    const int64_t mins = minutes % 60;             // 0..59
    std::string text;
    AppendCount(text, days, "day");
    text += ", ";
    AppendCount(text, hours, "hr");
    text += ", ";
    AppendCount(text, mins, "min");
    return text;
}

std::string MoonAgeText(int32_t lunation, double ageDays, double lunationLengthDays, std::string_view decimalSeparator)
{
    const double percent = lunationLengthDays > 0 ? ageDays * 100.0 / lunationLengthDays : 0.0;
    std::string text = "[";
    text += std::to_string(lunation);
    text += "] ";
    text += FormatMoonAge(ageDays);
    text += " (";
    text += FormatOneDecimal(percent, decimalSeparator);
    text += "%)";
    return text;
}

std::string MoonPhaseText(double illuminatedFraction, bool waxing)
{
    const double p = 100.0 * illuminatedFraction;
    std::string text;
    if (p < 1) text = "Dark moon";
    else if (p < 45) text = "Crescent moon";
    else if (p < 55) text = "Half moon";
    else if (p < 99) text = "Gibbous moon";
    else text = "Full moon";
    if (p >= 0.05 && p <= 99.95) text += waxing ? " (waxing)" : " (waning)";
    text += ", ";
    text += FormatOneDecimal(p, ".");
    text += "%";
    return text;
}

double Elongation(double moonLongitudeRad, double sunLongitudeRad)
{
    double d1 = moonLongitudeRad - sunLongitudeRad;
    if (d1 < 0) d1 += FullTurnRad;
    double d2 = sunLongitudeRad - moonLongitudeRad;
    if (d2 < 0) d2 += FullTurnRad;
    return d2 < d1 ? d2 : d1;
}

int MoonPictureCase(double f, bool waxing)
{
    if (f < 0.01) return 1;
    if (f > 0.49 && f < 0.51 && waxing) return 2;
    if (f > 0.99) return 3;
    if (f > 0.49 && f < 0.51) return 4;   // waning
    if (f < 0.5) return waxing ? 5 : 8;
    if (f > 0.5) return waxing ? 6 : 7;
    return 1;   // not a number: nothing is lit
}

const char* MoonPictureBaseName(int pictureCase)
{
    switch (pictureCase) {
    case 2:
    case 5: return "1stquarter";
    case 3:
    case 6:
    case 7: return "fullmoon";
    case 4:
    case 8: return "lastquarter";
    default: return "darkmoon";
    }
}

MoonDisc MoonDiscForCase(int pictureCase, int16_t intMaxX, int16_t intMaxY)
{
    MoonDisc disc;
    // Integer halves truncate (the maxima are 89: 44 and 44).
    if (pictureCase == 8) {
        disc.cx = static_cast<int16_t>(intMaxX / 2 + 2);   // 46
        disc.cy = static_cast<int16_t>(intMaxY / 2);       // 44
    } else {
        disc.cx = static_cast<int16_t>(intMaxX / 2);       // 44
        disc.cy = static_cast<int16_t>(intMaxY / 2 + 1);   // 45
    }
    disc.radiusSquared = static_cast<double>(disc.cx) * disc.cx;
    return disc;
}

bool LoadMoonPicture(MoonCanvas& canvas, const std::string& path, ui::Colour c, const MoonDisc* disc)
{
    std::fill(canvas.pixels.begin(), canvas.pixels.end(), c);
    const auto picture = PictureFiles().get(path);
    if (!picture) return false;
    const int w = std::min(canvas.width, picture->width);
    const int h = std::min(canvas.height, picture->height);
    for (int y = 0; y < h; ++y) {
        const ui::Colour* from = picture->pixels.data() + static_cast<size_t>(y) * picture->width;
        ui::Colour* to = canvas.pixels.data() + static_cast<size_t>(y) * canvas.width;
        for (int x = 0; x < w; ++x) to[x] = from[x] == ui::kTransparent ? c : from[x];
    }
    if (disc) {
        // Outside the disc: (x - cx)^2 + (cy - y)^2 > r^2 (exact in doubles).
        for (int y = 0; y < canvas.height; ++y) {
            const double dy = disc->cy - y;
            const double room = disc->radiusSquared - dy * dy;
            ui::Colour* row = canvas.pixels.data() + static_cast<size_t>(y) * canvas.width;
            for (int x = 0; x < canvas.width; ++x) {
                const double dx = x - disc->cx;
                if (dx * dx > room) row[x] = c;
            }
        }
    }
    return true;
}

void OverpaintMoon(MoonCanvas& canvas, int pictureCase, const MoonDisc& disc, double f, ui::Colour c)
{
    if (pictureCase < 5 || pictureCase > 8) return;
    const double k = std::fabs(2.0 * f - 1.0);   // terminator half-width / radius, 0..1
    const double k2 = k * k;
    // Cases 5 and 7 paint the columns from the centre to the right, 6 and 8
    // from the centre to the left; 5 and 8 the inside of the terminator
    // ellipse, 6 and 7 its outside.
    const bool rightward = pictureCase == 5 || pictureCase == 7;
    const bool paintInside = pictureCase == 5 || pictureCase == 8;
    const int first = rightward ? disc.cx : 0;
    const int last = rightward ? canvas.width - 1 : std::min<int>(disc.cx, canvas.width - 1);
    for (int x = std::max(first, 0); x <= last; ++x) {
        const double dx = x - disc.cx;
        for (int y = 0; y < canvas.height; ++y) {
            const double dy = disc.cy - y;
            const bool inside = k2 * (disc.radiusSquared - dy * dy) > dx * dx;
            if (inside == paintInside) canvas.pixels[static_cast<size_t>(y) * canvas.width + x] = c;
        }
    }
}

void ReplaceKeyColour(MoonCanvas& canvas, ui::Colour c)
{
    std::replace(canvas.pixels.begin(), canvas.pixels.end(), MoonKeyColour, c);
}

bool RenderMoonPicture(MoonCanvas& canvas, const std::string& strPicPath, double f, bool waxing, ui::Colour c,
                       int16_t intMaxX, int16_t intMaxY)
{
    canvas.width = std::max<int>(intMaxX, -1) + 1;
    canvas.height = std::max<int>(intMaxY, -1) + 1;
    canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height, c);
    const int pictureCase = MoonPictureCase(f, waxing);
    const std::string path = strPicPath + MoonPictureBaseName(pictureCase) + ".bmp";
    if (pictureCase <= 4) {
        if (!LoadMoonPicture(canvas, path, c, nullptr)) return false;
    } else {
        const MoonDisc disc = MoonDiscForCase(pictureCase, intMaxX, intMaxY);
        if (!LoadMoonPicture(canvas, path, c, &disc)) return false;
        OverpaintMoon(canvas, pictureCase, disc, f, c);
    }
    ReplaceKeyColour(canvas, c);
    return true;
}

std::string GetPhaseFailureText(int16_t code)
{
    return "Error" + std::to_string(code) + " when calling GetPhase() in DisplayMoonData().";
}

} // namespace lunavex
