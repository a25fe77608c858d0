#pragma once
// What lunavex-cli show prints, for the commands that print the display
// panel the same way (search).
#include <ostream>
#include <string_view>

namespace lunavex {
class frmMain;
}

namespace lunavex::cli {

// Index of the time-zone entry a text names (GMT, GMT+05:30, "GMT - 10:00"),
// -1 when none does.
int ShowZoneIndexOf(std::string_view text);
// The display panel as show prints it: heading TAB value, one line each.
void PrintShowText(frmMain& form, std::ostream& out);
// text as a JSON string, quoted and escaped.
void WriteShowJsonString(std::ostream& out, std::string_view text);

} // namespace lunavex::cli
