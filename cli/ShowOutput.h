#pragma once
// What `lunavex-cli show` prints of a session's display state, for the
// commands that end by showing an instant (convert, move, search): the
// display panel as text lines or as one JSON object, and the time-zone
// option.
#include <iosfwd>
#include <string_view>

namespace lunavex {
struct Session;
}

namespace lunavex::cli {

// Index 0..48 of the zone list entry that text names, blanks and letter
// case ignored ("GMT+05:30", "gmt - 10:00", "GMT"); -1 when none does.
int ShowZoneIndexOf(std::string_view text);

// "heading<TAB>value" for the nine date lines, time, delta T and the Moon.
void PrintShowText(const Session& session, std::ostream& out);

// The JSON object of show, one line; extraMembers (each `, "key": value`)
// are written before its closing brace.
void PrintShowJson(const Session& session, std::ostream& out, std::string_view extraMembers = {});

// A JSON string literal of text.
void WriteShowJsonString(std::ostream& out, std::string_view text);

} // namespace lunavex::cli
