#pragma once
// The one JSON string writer of lunavex-cli's --json outputs.
#include <iosfwd>
#include <string_view>

namespace lunavex::cli {

// text as a JSON string literal: quotes, backslashes and control characters
// escaped (\n, \r, \t, else \u00XX); other bytes, UTF-8 included, as they are.
void WriteJsonString(std::ostream& out, std::string_view text);

} // namespace lunavex::cli
