#pragma once
// The user's place (where the sky is seen from): latitude, longitude,
// height and an optional name, kept in a small file of its own beside the
// state file ("lunavex-place.txt" in the same folder). The 27-item state
// file knows nothing of it.
//
// The file, one item a line ("\n"; a "\r" before it is taken too):
//   lunavex place
//   latitude=51.4779          degrees, north positive, -90..90
//   longitude=-0.0015         degrees, east positive, -180..180
//   height_m=46               metres above sea level, -500..10000
//   name=Greenwich            optional; UTF-8 without control characters,
//                             at most kPlaceNameMaxBytes bytes
// Numbers are plain decimals with a "." (an exponent is taken), whatever
// the user's number settings. Each key once; no other key; empty lines are
// skipped. Reading checks everything before anything is used: a file that
// is not valid anywhere (or larger than kPlaceFileMaxBytes) is no place,
// and the program goes on as without one. Only a regular file is read,
// opened without blocking; writing goes through the one atomic writer.
#include "astronomy/Place.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lunavex {

inline constexpr std::string_view PlaceFileName = "lunavex-place.txt";
inline constexpr std::size_t kPlaceNameMaxBytes = 100;
inline constexpr std::size_t kPlaceFileMaxBytes = 4096;

struct PlaceRecord {
    sky::Place place;
    std::string name;   // "" for none
    bool operator==(const PlaceRecord& other) const
    {
        return place.latDeg == other.place.latDeg && place.lonDeg == other.place.lonDeg &&
               place.heightM == other.place.heightM && name == other.name;
    }
};

// True when the place is valid (sky::isValidPlace) and the name fits the
// rules above.
bool IsValidPlaceRecord(const PlaceRecord& record);
// True when name holds valid UTF-8 without control characters and at most
// kPlaceNameMaxBytes bytes.
bool IsValidPlaceName(std::string_view name);

// The file's bytes for a valid record (numbers written so they read back
// exactly).
std::string FormatPlaceRecord(const PlaceRecord& record);
// Reads and checks the whole text; false (out untouched) when anything fails.
bool ParsePlaceRecord(std::string_view bytes, PlaceRecord& out);

// The path of the place file in the folder of the state file (the folder
// created when missing); "" when there is none (problem, when given, says
// why).
std::string PlaceFilePath(std::string* problem = nullptr);

// The record of the file at path; nullopt when it is missing, no regular
// file, unreadable, too large or not valid.
std::optional<PlaceRecord> ReadPlaceFile(const std::string& path);

// Writes the record atomically. False with error set when the record is
// not valid (nothing written) or the write fails (the old file stays).
bool WritePlaceFile(const std::string& path, const PlaceRecord& record, std::string& error);

// ---- "LAT,LON[,HEIGHT_M]" --------------------------------------------------

enum class PlaceTextStatus {
    Ok,
    Malformed,    // not two or three plain decimals separated by ","
    OutOfRange,   // well formed, but a value outside its range
};

// Reads "LAT,LON" or "LAT,LON,HEIGHT_M" (blanks around the numbers are
// taken; height 0 when not given). On Ok sets out.
PlaceTextStatus ParsePlaceText(std::string_view text, sky::Place& out);

} // namespace lunavex
