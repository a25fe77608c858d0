#pragma once
// The sky from the user's place, as the display shows it: the Moon's and
// the Sun's rise, transit and set on the shown local day, their altitude and
// azimuth at the instant, and, while an eclipse report is shown, that
// eclipse's local circumstances. Computed with the rest of the display
// state (session/Redraw.h ComputeDisplayState) from the session's place,
// instant and zone; nothing here is read from a control.
//
// Conventions (astronomy/RiseSet.h, LocalEclipse.h): latitude north
// positive, longitude east positive; rise and set when the upper limb
// touches the horizon with 34' of refraction, the Moon topocentric; the
// altitude shown is apparent (with refraction) for "now", airless at
// transit and at the eclipse contacts. Times are those of the zone shown
// (the chosen zone, or Greenwich when Greenwich is shown), to the minute;
// the day is the calendar day of the instant in that zone.
#include "astronomy/LocalEclipse.h"
#include "astronomy/RiseSet.h"
#include "session/PlaceFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lunavex {

struct Session;

// One row of the panel's table: what, and its value for the Moon and the Sun.
struct SkyRow {
    std::string heading;   // "Rise"
    std::string moon;      // "06:12", "no moonrise this day", "no moonrise (up all day)"
    std::string sun;
    bool operator==(const SkyRow&) const = default;
};

struct SkyPanelState {
    bool placeSet = false;          // false: nothing of the sky is shown
    std::string title;              // "Sky from Greenwich, times in GMT + 01:00"
    std::string placeText;          // "51.4779 N, 0.0015 W, 46 m"
    sky::SkyStatus status = sky::SkyStatus::Ok;
    // The engine's numbers the lines are written from (valid when status is Ok).
    sky::SkyState sky;
    double dayStartUT = 0, dayEndUT = 0;   // the shown local day, UT
    // Rise, Set, Transit (time and airless altitude), Altitude and Azimuth
    // at the instant; one row saying why when the sky cannot be computed.
    std::vector<SkyRow> rows;
    // The local circumstances of the eclipse whose report is shown (empty
    // when none is shown), one text line each.
    std::vector<std::string> eclipseLines;
};

// The local calendar day (zone minutes east) holding jdUT: [start, end) in UT.
void LocalDayOf(double jdUT, int zoneMinutes, double& startUT, double& endUT);

// "hh:mm" of a UT instant in the zone, to the nearest minute (23:59:30 and
// later stays 23:59).
std::string SkyTimeText(double jdUT, int zoneMinutes);

// The panel for the session's place (s.place), instant, zone and shown
// eclipse report; placeSet false when no place is set. decimalSeparator
// writes the degrees.
SkyPanelState ComputeSkyPanel(const Session& s, std::string_view decimalSeparator);

// The local circumstances as text lines (times in the zone).
std::vector<std::string> LocalSolarLines(const sky::LocalSolarEclipse& e, int zoneMinutes,
                                         std::string_view decimalSeparator);
std::vector<std::string> LocalLunarLines(const sky::LocalLunarEclipse& e, int zoneMinutes,
                                         std::string_view decimalSeparator);

} // namespace lunavex
