#pragma once
// The texts of the help window and of the credits window (plain text, LF
// line ends). Every date example of the help text stands on a line of its
// own that begins with "    Example: " and carries its calendar tag, so
// that a test can read each one back with the date entry parser.
#include <string_view>

namespace lunavex {

std::string_view HelpText();
std::string_view CreditsText();

inline constexpr std::string_view HelpExamplePrefix = "    Example: ";

} // namespace lunavex
