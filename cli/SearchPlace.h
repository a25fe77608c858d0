#pragma once
// search --place LAT,LON[,H] [--visible]: the local circumstances of every
// eclipse found, as seen from the place (astronomy/LocalEclipse.h), and
// the columns they add to search's rows. With --visible an eclipse that
// cannot be seen from the place (the Sun or the Moon below the horizon for
// the whole of it, or the penumbra missing the place) is passed over.
//
// Columns (instants are AJD in UT, null where the contact does not happen):
//   solar: local_kind ("not seen", "partial", "annular", "total"),
//          local_magnitude, obscuration, c1, c2, max, c3, c4,
//          sun_altitude_max_deg (the Sun's altitude at the local maximum)
//   lunar: p1, u1, u2, u3, u4, p4 (the contacts of the phases the eclipse
//          has, whatever the Moon's altitude then),
//          moon_altitude_max_deg (the Moon's altitude at greatest eclipse)
// Altitudes are the airless, topocentric altitudes of the body's centre.
// Targets that can give both kinds ("eclipse", "same-saros") give both sets
// of columns, the other kind's empty (CSV) or null (JSON).
#include "astronomy/LocalEclipse.h"
#include "session/SearchTarget.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace lunavex::cli {

struct LocalColumns {
    bool solar = false;
    bool lunar = false;
};

// The columns the targets' results can need.
LocalColumns LocalColumnsOf(const std::vector<SearchTarget>& targets);

struct LocalCircumstances {
    bool solar = false;               // which of the two is filled
    sky::LocalSolarEclipse sunSide;
    sky::LocalLunarEclipse moonSide;
    bool visible = false;
};

// The circumstances from the place of the eclipse found at ajdUT with the
// type code eclipseType (1..7 solar, 8..10 lunar). False when the instant
// holds no eclipse of that kind.
bool LocalCircumstancesOf(const sky::Place& place, double ajdUT, int16_t eclipseType, LocalCircumstances& out);

// ",local_kind,..." for the CSV header line.
std::string LocalCsvHeader(const LocalColumns& columns);
// ",partial,0.512,..." (the fields after report).
std::string LocalCsvFields(const LocalColumns& columns, const LocalCircumstances& c);
// ", \"local_kind\": \"partial\", ..." (the members after report).
std::string LocalJsonMembers(const LocalColumns& columns, const LocalCircumstances& c);
// One line for the text output: "partial, magnitude 0.512, ...", times in
// the zone.
std::string LocalText(const LocalCircumstances& c, int zoneMinutes);

} // namespace lunavex::cli
