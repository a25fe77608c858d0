// The place file and the "LAT,LON[,HEIGHT_M]" text (PlaceFile.h).
#include "session/PlaceFile.h"

#include "platform/shell/AtomicFile.h"
#include "session/SideFiles.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace lunavex {

namespace {

// Every place file must start with exactly this line; ParsePlaceRecord checks it before anything
// else.
constexpr std::string_view kFirstLine = "lunavex place";

// A plain decimal: optional sign, digits with an optional point and
// fraction (at least one digit), optional exponent. Nothing else: no
// blanks, no "inf", no "nan", no hex. A value beyond the doubles reads as an infinity
// (which no range takes).
bool ReadPlainDecimal(std::string_view text, double& value)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // from_chars parses from after the sign; the sign is applied at the end.
    const size_t start = i;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // A lone "." or sign has no digits and is refused; "5." and ".5" are both accepted.
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++expDigits;
        }
        // An exponent needs a digit, so "1e" is refused.
        if (expDigits == 0)
            return false;
    }
    // Any trailing character, as in "1.5x", makes the text unreadable.
    if (i != text.size())
        return false;
    // from_chars takes no "+"; a leading "." is fine for it.
    double v = 0;
    const char* first = text.data() + start;
    const auto result = std::from_chars(first, text.data() + text.size(), v);
    if (result.ec == std::errc::result_out_of_range) {
        // Well formed but beyond the doubles: too small to tell from 0
        // reads as 0, too large as an infinity (out of every range).
        const bool tiny = text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos;
        value = tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
        return true;
    }
    // Also requires from_chars to have used the whole text.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    value = negative ? -v : v;
    return true;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string ShortestText(double value)
{
    char buffer[64];
    // to_chars without a precision writes the shortest text that reads back to the same double, so
    // a written file parses to the same values.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

bool IsValidPlaceName(std::string_view name)
{
    // The limit counts bytes, not characters.
    if (name.size() > kPlaceNameMaxBytes)
        return false;
    size_t i = 0;
    while (i < name.size()) {
        const auto c = static_cast<unsigned char>(name[i]);
        // ASCII control characters and DEL are refused.
        if (c < 0x20 || c == 0x7f)
            return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length, the least code point it may hold.
        int length = 0;
        uint32_t code = 0, least = 0;
        // The lead byte sets the length: 110xxxxx two bytes, 1110xxxx three, 11110xxx four; a
        // stray continuation byte or any other lead is refused.
        if ((c & 0xe0) == 0xc0) {
            length = 2, code = c & 0x1f, least = 0x80;
        } else if ((c & 0xf0) == 0xe0) {
            length = 3, code = c & 0x0f, least = 0x800;
        } else if ((c & 0xf8) == 0xf0) {
            length = 4, code = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the name is refused.
        if (i + static_cast<size_t>(length) > name.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto d = static_cast<unsigned char>(name[i + static_cast<size_t>(k)]);
            if ((d & 0xc0) != 0x80)
                return false;
            // Each continuation byte adds six bits: "é" as C3 A9 gives 0x03, then (0x03 << 6) |
            // 0x29 = 0xE9.
            code = (code << 6) | (d & 0x3f);
        }
        // Refuses overlong encodings (below the least value for the length), values past U+10FFFF,
        // and surrogates.
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ||
            (code >= 0x80 && code < 0xa0))   // C1 control characters
            return false;
        i += static_cast<size_t>(length);
    }
    return true;
}

bool IsValidPlaceRecord(const PlaceRecord& record)
{
    return sky::isValidPlace(record.place) && IsValidPlaceName(record.name);
}

std::string FormatPlaceRecord(const PlaceRecord& record)
{
    // Lines are written as the header, latitude, longitude, height_m and then the name only when
    // it is not empty; a valid name has no control characters, so it cannot break the line format.
    std::string text(kFirstLine);
    text += "\nlatitude=" + ShortestText(record.place.latDeg);
    text += "\nlongitude=" + ShortestText(record.place.lonDeg);
    text += "\nheight_m=" + ShortestText(record.place.heightM);
    if (!record.name.empty())
        text += "\nname=" + record.name;
    text += '\n';
    return text;
}

bool ParsePlaceRecord(std::string_view bytes, PlaceRecord& out)
{
    // Oversized input is refused before any parsing.
    if (bytes.size() > kPlaceFileMaxBytes)
        return false;
    PlaceRecord record;
    bool haveLat = false, haveLon = false, haveHeight = false, haveName = false, first = true;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A last line without a newline takes the rest of the bytes.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Lines ending in CRLF are accepted.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (first) {
            if (line != kFirstLine)
                return false;
            first = false;
            continue;
        }
        // Blank lines after the header are skipped.
        if (line.empty())
            continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return false;
        // The value is everything after the first '=', so a name may contain '='; keys must match
        // exactly, letter case included.
        const std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
        double number = 0;
        // A repeated key or an unreadable value falls through to the final branch and refuses the
        // whole file.
        if (key == "latitude" && !haveLat && ReadPlainDecimal(value, number)) {
            record.place.latDeg = number;
            haveLat = true;
        } else if (key == "longitude" && !haveLon && ReadPlainDecimal(value, number)) {
            record.place.lonDeg = number;
            haveLon = true;
        } else if (key == "height_m" && !haveHeight && ReadPlainDecimal(value, number)) {
            record.place.heightM = number;
            haveHeight = true;
        } else if (key == "name" && !haveName && IsValidPlaceName(value)) {
            record.name = std::string(value);
            haveName = true;
        } else {
            return false;   // an unknown key, a key twice, a bad value
        }
    }
    // Empty input leaves first set; latitude, longitude and height are all required, the name is
    // optional, and the whole record must still pass the place check.
    if (first || !haveLat || !haveLon || !haveHeight || !IsValidPlaceRecord(record))
        return false;
    // out is left untouched on every failure.
    out = std::move(record);
    return true;
}

std::string PlaceFilePath(std::string* problem)
{
    return FileBesideStateFile(PlaceFileName, problem);
}

std::optional<PlaceRecord> ReadPlaceFile(const std::string& path)
{
    // Reads through ReadSideFile with the same byte limit the parser enforces, handing the bytes
    // to ParsePlaceRecord.
    return ReadSideFile<PlaceRecord>(path, kPlaceFileMaxBytes, [](std::string_view bytes, PlaceRecord& out) { return ParsePlaceRecord(bytes, out); });
}

bool WritePlaceFile(const std::string& path, const PlaceRecord& record, std::string& error)
{
    // The record and path are checked here too, so no invalid record is written even by a caller
    // other than ChangePlace.
    if (!IsValidPlaceRecord(record)) {
        error = "the place is not valid";
        return false;
    }
    if (path.empty()) {
        error = "no folder for the place file";
        return false;
    }
    // The whole formatted text goes through the atomic writer, which reports its failure in error.
    return shell::WriteFileAtomically(path, FormatPlaceRecord(record), error);
}

PlaceTextStatus ParsePlaceText(std::string_view text, sky::Place& out)
{
    // Holds up to three values; the height stays 0 when only latitude and longitude are given.
    double values[3] = {0, 0, 0};
    int count = 0;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view item = Trimmed(text.substr(0, comma));
        // A fourth item ("1,2,3,4") or an unreadable item is Malformed; trimming lets "51.5, -0.1"
        // read.
        if (count == 3 || !ReadPlainDecimal(item, values[count]))
            return PlaceTextStatus::Malformed;
        ++count;
        // The last item has no comma after it; "51.5," leaves an empty last item, which
        // ReadPlainDecimal refuses.
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    // A single value is Malformed.
    if (count < 2)
        return PlaceTextStatus::Malformed;
    const sky::Place place{values[0], values[1], values[2]};
    // Well-formed numbers that are no place on the Earth give OutOfRange, leaving out untouched.
    if (!sky::isValidPlace(place))
        return PlaceTextStatus::OutOfRange;
    out = place;
    return PlaceTextStatus::Ok;
}

} // namespace lunavex
