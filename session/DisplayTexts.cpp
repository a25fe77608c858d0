#include "session/DisplayTexts.h"

#include <charconv>
#include <cmath>

namespace lunavex {

std::string FormatJulianDateNumber(double value, std::string_view thousandsSeparator, std::string_view decimalSeparator)
{
    if (!std::isfinite(value))
        return "";
    // std::to_chars is independent of the C locale that a GUI toolkit may set.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    if (result.ec != std::errc())
        return "";
    const std::string_view digits(buffer, static_cast<size_t>(result.ptr - buffer));
    size_t start = 0;
    std::string out;
    if (!digits.empty() && digits[0] == '-') {
        out += '-';
        start = 1;
    }
    const size_t point = digits.find('.');
    const std::string_view whole = digits.substr(start, point - start);
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += thousandsSeparator;
        out += whole[i];
    }
    out += decimalSeparator;
    out += digits.substr(point + 1);
    return out;
}

std::string ShortFormOfLineText(std::string_view lineText)
{
    const size_t paren = lineText.find('(');
    if (paren == std::string_view::npos)
        return std::string(lineText);
    size_t end = paren;
    if (end > 0 && lineText[end - 1] == ' ')
        --end;
    return std::string(lineText.substr(0, end));
}

std::string TrimBlanks(std::string_view text)
{
    // Blanks, tabs and line ends alike: a line copied with its line break
    // is the line.
    constexpr std::string_view white = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(white);
    if (first == std::string_view::npos)
        return "";
    const size_t last = text.find_last_not_of(white);
    return std::string(text.substr(first, last - first + 1));
}

std::string EntryWithTime(std::string_view entry, std::string_view timeText)
{
    if (entry.size() <= 2)
        return std::string(entry);
    std::string_view kept = entry;
    const size_t colon = entry.find(':');
    // A time at the end ("14:28", "9:05"): drop the two characters before the
    // first ":" and everything after them.
    if (colon != std::string_view::npos && colon >= 2)
        kept = entry.substr(0, colon - 2);
    std::string out = TrimBlanks(kept);
    out += ' ';
    out += timeText;
    return out;
}

} // namespace lunavex
