#pragma once
// What `lunavex-cli show` prints of the headless main window, for the
// commands that end by showing an instant (convert): the display panel as
// text lines or as one JSON object.
#include <iosfwd>
#include <string_view>

namespace lunavex {
class frmMain;
}

namespace lunavex::cli {

// "heading<TAB>value" for the nine date lines, time, delta T and the Moon.
void PrintShowText(frmMain& form, std::ostream& out);

// The JSON object of show, one line; extraMembers (each `, "key": value`)
// are written before its closing brace.
void PrintShowJson(frmMain& form, std::ostream& out, std::string_view extraMembers = {});

} // namespace lunavex::cli
