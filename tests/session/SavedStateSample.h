#pragma once
// A good saved-state file, for the tests of the reader and of the installed
// program's start: 2001-12-31 18:00 UT, Greenwich, GMT+05:30, ARC entry
// calendar, "back", "minus", "previous", "1 VK month", "Total solar
// eclipse", "2" s, logging on, a two-line report, format "date calendar,",
// CE and QLW boxes off.
#include <string_view>

namespace lunavex::testing {

inline constexpr std::string_view kGoodSavedState =
    "2452275.25\r\n2\r\n0\r\n0\r\n0\r\n-1\r\n8\r\n11\r\n35\r\n3\r\n1\r\n1\r\n"
    "\"Total solar eclipse\r\nSaros 145\"\r\n\"Looking for something?\"\r\n0\r\n"
    "0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n3\r\n";

} // namespace lunavex::testing
