#pragma once
// The user's place set or cleared (the place dialog's OK and "No place").
//
// Reads: the session's instant, zone and shown eclipse report (for the sky
// redrawn). Saves first: the record through the place file's atomic writer
// (session/PlaceFile.h) at `path`, or, for no place, the file removed. On a
// failure it shows one message box (title "Place") and changes nothing.
// Then: s.place, and the sky redrawn (RedrawSky). No history or log entry:
// the instant does not change.
//
// Messages: "The place could not be saved: <reason>" (no folder for the
// file, the write failed, a record that is not valid); "The place could
// not be cleared: <reason>".
#include "session/PlaceFile.h"
#include "session/SessionServices.h"

#include <optional>
#include <string>

namespace lunavex {

bool ChangePlace(Session& s, const SessionServices& services, const std::optional<PlaceRecord>& record,
                 const std::string& path);

// At start-up: the place of the file at path (ReadPlaceFile; an invalid or
// missing file is no place), nothing shown.
void LoadPlace(Session& s, const std::string& path);

} // namespace lunavex
