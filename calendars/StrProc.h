#pragma once
// StrProc: small text helpers shared by the calendar modules and the main
// window. Pure functions; those taking a text by reference change only it.
#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

// Decimal n with its English ordinal suffix: 1st, 2nd, 3rd, 4th, 11th..13th,
// 21st, 111st (only 11, 12, 13 themselves take "th"); negative n has none.
std::string OrdinalText(int32_t n);

// Duration of a number of minutes.
// Long form: "2 days, 4 hours and 4 minutes", "1 hour", "0 minutes".
// Short form: "1d 1h 1m", "0h 5m" (days only when there are any).
// A negative count is written as its magnitude preceded by "-".
std::string DurationText(int32_t minutes, bool longForm);

// Non-overlapping occurrences of part in text, case-sensitive; 0 when
// either is empty.
int32_t CountOccurrences(std::string_view text, std::string_view part);

// Deletes from text every character that occurs in set.
void RemoveChars(std::string& text, std::string_view set);

// text without any " ".
std::string RemoveSpaces(std::string_view text);

// The characters of text, in order, that occur in set.
std::string KeepChars(std::string_view text, std::string_view set);

// Plain number check (after trimming blanks at both ends): not empty, a "-"
// or "+" only as the first character, at most one ".", only characters of
// "0123456789-+,." and at least one digit.
bool IsNumberText(std::string_view text);

// Cuts prefix off the start of text as long as text begins with it; an
// empty prefix does nothing.
void StripLeading(std::string& text, std::string_view prefix);

// The first n characters of text ("" when n <= 0, the whole text when n is
// not less than its length).
std::string LeftPart(std::string_view text, int32_t n);

// Blanks (" ") trimmed from both ends.
std::string TrimSpaces(std::string_view text);

} // namespace lunavex
