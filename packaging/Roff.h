#pragma once
// Plain help text into man page markup (roff with the man macros), for the
// generated manual pages.
//
// A text is read paragraph by paragraph (blank lines between them):
//   - a paragraph whose lines all start at the margin is running text: it
//     is filled by the formatter (a word of more than 40 characters may
//     break after a comma), except that a line beginning "Example:" keeps
//     a line of its own, unbroken;
//   - a paragraph with an indented line (a table, a list, a block of
//     examples) is kept line for line, as the help shows it.
// Every character prints as itself: backslashes, hyphens, quotes and a
// leading dot are escaped.
#include <string>
#include <string_view>
#include <vector>

namespace lunavex::packaging {

// One line of text, escaped for roff (no line break added).
std::string RoffEscape(std::string_view line);

// Lines in fill mode, each begun at the margin and continued under it
// after an indent (a usage line too long for the page).
std::string RoffHangingLines(const std::vector<std::string>& lines);

// The paragraphs of text as man page body markup, each begun with .PP.
std::string RoffBody(std::string_view text);

// Splits text into its lines (without the line ends; "\r\n" counts as one).
std::vector<std::string> Lines(std::string_view text);

// True for a heading of the help text: a line of capitals, digits, blanks
// and commas at the margin, with at least one letter.
bool IsHeading(std::string_view line);

} // namespace lunavex::packaging
