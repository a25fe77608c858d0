// Small text helpers: ordinal suffixes, durations, character sets, number
// checks.
#include "calendars/StrProc.h"

namespace lunavex {

// Suffix is chosen from the last digit alone except for 11..13, so 21 gives "21st", 12 gives
// "12th" and 112 gives "112nd".
std::string OrdinalText(int32_t n)
{
    std::string text = std::to_string(n);
    if (n < 0)
        return text;
    if (n >= 11 && n <= 13)
        return text + "th";
    switch (n % 10) {
    case 1: return text + "st";
    case 2: return text + "nd";
    case 3: return text + "rd";
    default: return text + "th";
    }
}

namespace {

std::string plural(int64_t n, const char* unit)
{
    // The unit takes an "s" for every count but 1, so 0 and 2 both read as plural.
    return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

} // namespace

std::string DurationText(int32_t minutesIn, bool longForm)
{
    const std::string sign = minutesIn < 0 ? "-" : "";
    // The magnitude is taken in int64 because negating INT32_MIN in int32 would overflow.
    int64_t minutes = minutesIn < 0 ? -static_cast<int64_t>(minutesIn) : minutesIn;  // 0..2^31
    if (!longForm) {
        std::string text = sign;
        // Example: 1500 minutes gives "1d 1h 0m", while 59 gives "0h 59m" with no day part.
        if (minutes >= 1440) {
            text += std::to_string(minutes / 1440) + "d ";
            minutes %= 1440;  // 0..1439
        }
        return text + std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
    }
    std::string text;
    int64_t d = 0, h = 0;
    if (minutes >= 1440) {
        d = minutes / 1440;
        minutes %= 1440;
        text += plural(d, "day");
    }
    // The " and " joins are inserted only after a part already written, so 61 minutes yields "1
    // hour and 1 minute" with no leading joiner.
    if (minutes >= 60) {
        if (d >= 1)
            text += " and ";
        h = minutes / 60;
        minutes %= 60;
        text += plural(h, "hour");
    }
    if (minutes >= 1) {
        if (h >= 1 || d >= 1)
            text += " and ";
        text += plural(minutes, "minute");
    }
    if (text.empty())
        return "0 minutes";
    // Two joins appear only when days, hours and minutes are all nonzero; the first " and" (4
    // characters) is cut out and replaced by a comma.
    if (CountOccurrences(text, " and") == 2) {
        // "2 days and 3 hours and 4 minutes" -> "2 days, 3 hours and 4 minutes"
        const size_t at = text.find(" and");
        text = TrimSpaces(text.substr(0, at)) + "," + text.substr(at + 4);
    }
    return sign + text;
}

int32_t CountOccurrences(std::string_view text, std::string_view part)
{
    if (text.empty() || part.empty())
        return 0;
    int32_t count = 0;
    // Each search resumes after the end of the previous match, so "aaa" holds "aa" once.
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

void RemoveChars(std::string& text, std::string_view set)
{
    // Kept characters are collected in a fresh string and moved in, so text is replaced only once
    // the scan ends.
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (set.find(c) == std::string_view::npos)
            kept += c;
    text = std::move(kept);
}

std::string RemoveSpaces(std::string_view text)
{
    std::string result(text);
    RemoveChars(result, " ");
    return result;
}

std::string KeepChars(std::string_view text, std::string_view set)
{
    std::string kept;
    for (char c : text)
        if (set.find(c) != std::string_view::npos)
            kept += c;
    return kept;
}

std::string TrimSpaces(std::string_view text)
{
    // Only the blank ' ' is trimmed; tabs and newlines stay.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool IsNumberText(std::string_view textIn)
{
    std::string text = TrimSpaces(textIn);
    if (text.empty())
        return false;
    // A sign is accepted only at index 0 of the trimmed text, so "-+1" and "1-" both fail.
    const size_t minus = text.find('-');
    if (minus != std::string::npos && minus != 0)
        return false;
    const size_t plus = text.find('+');
    if (plus != std::string::npos && plus != 0)
        return false;
    if (CountOccurrences(text, ".") > 1)
        return false;
    if (text.find_first_of("0123456789") == std::string::npos)
        return false;  // "-", "+", "." or "," alone is no number
    // Commas are not counted or placed, so "1,,2" passes.
    RemoveChars(text, "0123456789-+,.");
    return text.empty();
}

void StripLeading(std::string& text, std::string_view prefix)
{
    if (prefix.empty())
        return;
    size_t cut = 0;
    // cut never passes text.size(), because it grows by one prefix only after a full match;
    // "ababx" with prefix "ab" becomes "x".
    while (text.compare(cut, prefix.size(), prefix) == 0 && text.size() - cut >= prefix.size())
        cut += prefix.size();
    text.erase(0, cut);
}

std::string LeftPart(std::string_view text, int32_t n)
{
    if (n <= 0)
        return {};
    // n is positive here, so the cast to size_t keeps its value.
    if (static_cast<size_t>(n) < text.size())
        return std::string(text.substr(0, static_cast<size_t>(n)));
    return std::string(text);
}

} // namespace lunavex
