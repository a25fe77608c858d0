#pragma once
// The --zone option of the commands that read or show an instant.
#include <cstdint>
#include <string_view>

namespace lunavex::cli {

class CommandLine;

// Index 0..48 of the zone list entry that text names, blanks and letter
// case ignored ("GMT+05:30", "gmt - 10:00", "GMT"); -1 when none does.
int16_t ZoneIndexOf(std::string_view text);

// --zone, when given: its list index into zoneIndex, or false with the
// usage mistake recorded on line for a zone the list does not have. Without
// --zone, true and zoneIndex unchanged.
bool ReadZoneOption(CommandLine& line, int16_t& zoneIndex);

} // namespace lunavex::cli
