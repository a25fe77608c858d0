#pragma once
// What `lunavex-cli show` prints of a session's display state, for the
// commands that end by showing an instant (convert, move, search): the
// display panel as text lines or as one JSON object.
#include <iosfwd>
#include <string_view>

namespace lunavex {
struct Session;
}

namespace lunavex::cli {

// "heading<TAB>value" for the nine date lines, time, delta T and the Moon.
void PrintShowText(const Session& session, std::ostream& out);

// The JSON object of show, one line; extraMembers (each `, "key": value`)
// are written before its closing brace.
void PrintShowJson(const Session& session, std::ostream& out, std::string_view extraMembers = {});

} // namespace lunavex::cli
