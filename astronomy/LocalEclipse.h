#pragma once
// Eclipses as seen from a place (namespace lunavex::sky): the local
// circumstances of a solar eclipse, the lunar eclipse contacts that happen
// with the Moon above the horizon, and the search for the next (previous)
// eclipse visible from the place.
//
// Solar eclipses, method: a direct topocentric computation, not Besselian
// elements. Around the eclipse's greatest phase (syzyg(), the program's
// eclipse scan) the apparent Sun and Moon (SolarTheory.h, LunarTheory.h) are
// put on Chebyshev tracks in UT (SkyTrack.h, the program's delta T), seen
// from the observer on the ellipsoid at its height, and their angular
// separation d(t) is compared with the semidiameters seen from the place:
//   first and last contact (c1, c4):  d = S + M1,
//   second and third contact (c2, c3): d = |M2 - S| (central phase),
//   maximum: least d,
// with S the Sun's semidiameter (959.63" at 1 au) and M1, M2 the Moon's for
// the radii k = 0.2725076 and 0.2722810 Earth radii (the mean limb for the
// partial phases and for the total and annular ones, NASA's conventions,
// as the global circumstances of EclipseSolar.cpp use). Magnitude at the
// maximum is the Explanatory Supplement's (L1 - d) / (L1 + L2) in angular
// measure, (S + M1 - d) / (2 S + M1 - M2): the fraction of the Sun's
// diameter covered, above 1 in a total eclipse. Obscuration is the
// fraction of the Sun's disc covered (the area of the two discs' overlap).
// Sun altitudes are airless altitudes of the Sun's centre. The eclipse is
// visible when the Sun's upper limb is above the horizon (the sunrise
// convention of RiseSet.h: 34' refraction) at some instant from c1 to c4;
// one that is not is reported as not seen.
//
// Lunar eclipses: the contacts are greatest eclipse -+ the semi-durations of
// the program's eclipse circumstances (penumbral P1/P4, umbral U1/U4, total
// U2/U3); a contact "happens above the horizon" when the Moon's upper limb is
// above it by the moonrise convention.
//
// Every instant here is UT (astronomical Julian date).
#include "astronomy/Place.h"
#include "astronomy/Sky.h"
#include "astronomy/TimeScales.h"

#include <cstdint>
#include <optional>

namespace lunavex::sky {

inline constexpr double kMoonRadiusPartialER = 0.2725076;   // Earth equatorial radii
inline constexpr double kMoonRadiusCentralER = 0.2722810;

enum class LocalSolarKind { NotSeen, Partial, Annular, Total };

// The kind in words, as reports and the command line write it.
constexpr const char* LocalSolarKindName(LocalSolarKind kind)
{
    switch (kind) {
    case LocalSolarKind::Partial: return "partial";
    case LocalSolarKind::Annular: return "annular";
    case LocalSolarKind::Total: return "total";
    case LocalSolarKind::NotSeen: break;
    }
    return "not seen";
}

struct SolarContact {
    bool occurs = false;
    double jdUT = 0;
    double sunAltitudeDeg = 0;   // airless altitude of the Sun's centre
};

struct LocalSolarEclipse {
    int32_t lunation = 0;
    int32_t globalType = 0;      // syzyg() type code, 0: no eclipse at this new moon
    double globalMaxTT = 0;      // greatest eclipse on the Earth, jdTT
    // What the place sees: NotSeen when the penumbra misses it or when the
    // Sun is below the horizon from c1 to c4; then every field below stays
    // empty (no contact, magnitude 0).
    LocalSolarKind kind = LocalSolarKind::NotSeen;
    double magnitude = 0;
    double obscuration = 0;
    SolarContact c1, c2, maximum, c3, c4;   // c2, c3 only in a total or annular eclipse
    // Horizon: some part of c1..c4 with the Sun's upper limb up; the Sun
    // rising or setting while the eclipse is under way.
    bool visible = false;
    bool underWayAtSunrise = false, underWayAtSunset = false;
    std::optional<double> sunriseUT, sunsetUT;   // the first within c1..c4
};

// Local circumstances of the solar eclipse of `lunation`'s new moon (a
// lunation without one gives globalType 0 and kind NotSeen). Ok,
// InvalidPlace or OutOfRange (a lunation beyond kFirstLunation ..
// kLastLunation).
SkyStatus localSolarEclipse(const Place& place, int32_t lunation, LocalSolarEclipse& out);

struct LunarContact {
    bool occurs = false;          // the phase exists (a penumbral eclipse has no U1..U4)
    double jdUT = 0;
    double moonAltitudeDeg = 0;   // airless altitude of the Moon's centre, topocentric
    bool aboveHorizon = false;    // upper limb up (moonrise convention)
};

struct LocalLunarEclipse {
    int32_t lunation = 0;
    int32_t globalType = 0;       // 8 penumbral, 9 partial, 10 total; 0 none
    double globalMaxTT = 0;
    LunarContact p1, u1, u2, greatest, u3, u4, p4;
    bool visible = false;         // some part of P1..P4 with the Moon up
    bool underWayAtMoonrise = false, underWayAtMoonset = false;
};

// The lunar eclipse of `lunation`'s full moon from the place.
SkyStatus localLunarEclipse(const Place& place, int32_t lunation, LocalLunarEclipse& out);

enum class EclipseFamily { Solar, Lunar };

struct VisibleEclipse {
    EclipseFamily family = EclipseFamily::Solar;
    int32_t lunation = 0;
    int32_t globalType = 0;
    double greatestUT = 0;        // greatest eclipse on the Earth (UT)
    LocalSolarEclipse solar;      // filled for the solar family
    LocalLunarEclipse lunar;      // filled for the lunar family
};

// Mask of syzyg() type codes: bit (1 << code). 0 takes every eclipse of the
// family.
using EclipseTypeMask = uint32_t;

// The first eclipse of the family and of a type in `types` whose greatest
// eclipse on the Earth is after `from` (forward) or before it (backward),
// and that is visible from the place. Ok, InvalidPlace, OutOfRange (`from`
// outside the sky range) or NotFound (none before the end of the range).
SkyStatus findVisibleEclipse(const Place& place, EclipseFamily family, InstantUT from, bool forward,
                             EclipseTypeMask types, VisibleEclipse& out);

} // namespace lunavex::sky
