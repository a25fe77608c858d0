// The file of the windows' places (WindowPlacesFile.h).
#include "session/WindowPlacesFile.h"

#include "platform/shell/AtomicFile.h"
#include "session/SideFiles.h"

#include <charconv>

namespace lunavex {

namespace {

constexpr std::string_view kFirstLine = "lunavex windows";
// These bounds are checked by IsValidWindowPlace both when reading and when writing.
constexpr int kPositionLimit = 100000;
constexpr int kSizeLimit = 100000;

// A whole decimal number: an optional "-" and digits, nothing else.
bool ReadWhole(std::string_view text, int& value)
{
    // Empty text and a leading '+' are refused, and requiring ptr == end also refuses trailing
    // characters such as a blank.
    if (text.empty() || text.front() == '+')
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number outside the range of int gives a non-zero error code, so it fails as well.
    return ec == std::errc() && ptr == end;
}

bool ReadPlace(std::string_view text, WindowPlace& place)
{
    int* fields[] = {&place.x, &place.y, &place.width, &place.height};
    for (size_t i = 0; i < 4; ++i) {
        // The first three fields each end at a comma and the fourth takes the rest of the text, so
        // "1,2,3,4,5" fails on "4,5".
        const size_t comma = i < 3 ? text.find(',') : std::string_view::npos;
        if (i < 3 && comma == std::string_view::npos)
            return false;
        if (!ReadWhole(text.substr(0, comma), *fields[i]))
            return false;
        text = i < 3 ? text.substr(comma + 1) : std::string_view();
    }
    return IsValidWindowPlace(place);
}

} // namespace

bool IsValidWindowPlace(const WindowPlace& p)
{
    return p.x >= -kPositionLimit && p.x <= kPositionLimit && p.y >= -kPositionLimit && p.y <= kPositionLimit &&
           p.width >= 1 && p.width <= kSizeLimit && p.height >= 1 && p.height <= kSizeLimit;
}

std::string FormatWindowPlaces(const WindowPlaces& places)
{
    std::string out(kFirstLine);
    out += '\n';
    for (size_t i = 0; i < places.places.size(); ++i) {
        const auto& p = places.places[i];
        // A window without a place is left out of the file, and reading treats a missing line as
        // no remembered place.
        if (!p)
            continue;
        // The index into places is also the index into PlacedWindowKeys, in the order of the
        // PlacedWindow enum.
        out += PlacedWindowKeys[i];
        out += '=' + std::to_string(p->x) + ',' + std::to_string(p->y) + ',' + std::to_string(p->width) + ',' +
               std::to_string(p->height) + '\n';
    }
    return out;
}

bool ParseWindowPlaces(std::string_view bytes, WindowPlaces& out)
{
    // Lines are parsed into this local copy, so out stays untouched until every line has passed.
    WindowPlaces read;
    bool first = true;
    while (!bytes.empty()) {
        const size_t newline = bytes.find('\n');
        std::string_view line = bytes.substr(0, newline);
        // A last line without a newline is still read, and a trailing newline leaves bytes empty,
        // which ends the loop.
        bytes = newline == std::string_view::npos ? std::string_view() : bytes.substr(newline + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (first) {
            // The header must be the very first line; a blank line before it makes the whole file
            // fail.
            if (line != kFirstLine)
                return false;
            first = false;
            continue;
        }
        if (line.empty())
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view key = line.substr(0, equals);
        // The index starts one past the end of PlacedWindowKeys and keeps that value when no key
        // matches.
        size_t index = PlacedWindowKeys.size();
        for (size_t i = 0; i < PlacedWindowKeys.size(); ++i)
            if (PlacedWindowKeys[i] == key)
                index = i;
        if (index == PlacedWindowKeys.size() || read.places[index])
            return false;   // an unknown window, or one named twice
        WindowPlace place;
        if (!ReadPlace(line.substr(equals + 1), place))
            return false;
        read.places[index] = place;
    }
    if (first)
        return false;   // empty
    out = read;
    return true;
}

std::string WindowPlacesFilePath(std::string* problem)
{
    return FileBesideStateFile(WindowPlacesFileName, problem);
}

std::optional<WindowPlaces> ReadWindowPlacesFile(const std::string& path)
{
    return ReadSideFile<WindowPlaces>(path, kWindowPlacesFileMaxBytes, [](std::string_view bytes, WindowPlaces& out) { return ParseWindowPlaces(bytes, out); });
}

bool WriteWindowPlacesFile(const std::string& path, const WindowPlaces& places, std::string& error)
{
    // Every place is checked before the path check and before the write, so an invalid place never
    // reaches the disk.
    for (const auto& p : places.places) {
        if (p && !IsValidWindowPlace(*p)) {
            error = "a window place out of range";
            return false;
        }
    }
    if (path.empty()) {
        error = "no folder for the file";
        return false;
    }
    return shell::WriteFileAtomically(path, FormatWindowPlaces(places), error);
}

} // namespace lunavex
