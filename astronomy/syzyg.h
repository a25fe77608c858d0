#pragma once
// syzyg library: lunar phases, eclipses, delta T and the Moon's longitude
// for the program (C linkage, fixed record layout).
#include <cstddef>
#include <cstdint>

// Filled by syzyg() on every call. Fixed little-endian layout of 88 bytes;
// the reserved fields are written (zero) but never read by the program.
struct EclipseInfo {
    int32_t lunation;                // lunation number of the event
    int32_t reserved4;
    int32_t saros;                   // saros series (NASA numbering), 0 without eclipse
    int32_t type;                    // eclipse type code 0..10
    unsigned char reserved16[8];
    double maxEclipseTT;             // greatest eclipse, Julian date TT (0 without eclipse)
    unsigned char reserved32[32];
    double penumbralSemiDuration;    // lunar eclipses, minutes
    double umbralSemiDuration;       // lunar eclipses, minutes
    double totalSemiDuration;        // lunar eclipses, minutes
};

static_assert(sizeof(EclipseInfo) == 88);
static_assert(offsetof(EclipseInfo, lunation) == 0);
static_assert(offsetof(EclipseInfo, saros) == 8);
static_assert(offsetof(EclipseInfo, type) == 12);
static_assert(offsetof(EclipseInfo, maxEclipseTT) == 24);
static_assert(offsetof(EclipseInfo, penumbralSemiDuration) == 64);
static_assert(offsetof(EclipseInfo, umbralSemiDuration) == 72);
static_assert(offsetof(EclipseInfo, totalSemiDuration) == 80);

// Eclipse type codes.
enum : int32_t {
    kEclipseNone = 0,
    kSolarPartial = 1,
    kSolarCentralAnnular = 2,
    kSolarCentralTotal = 3,
    kSolarNonCentralTotal = 4,
    kSolarNonCentralAnnular = 5,
    kSolarCentralHybrid = 6,
    kSolarNonCentralHybrid = 7,
    kLunarPenumbral = 8,
    kLunarPartial = 9,
    kLunarTotal = 10,
};

// The instants (days from J2000.0, either way) beyond which moonpos and
// sun_app answer 0.
inline constexpr double kTheoryLimitDays = 1.0e7;   // about 27,000 years

extern "C" {

// Instant (Julian date, TT) of phase `phase` (0 new, 1 first quarter,
// 2 full, 3 last quarter; only the low 16 bits are read) of `lunation`
// (0 = the lunation beginning with the new moon of 2000-01-06).
// If info is not null it is cleared and filled: lunation always, the eclipse
// fields for phases 0 and 2 (type 0 when there is none).
double syzyg(int32_t lunation, int32_t phase, EclipseInfo* info);

// Delta T (TT - UT) in minutes for the year (Espenak-Meeus polynomials at
// year + 0.5, i.e. the middle of the year: DeltaTMinutesOfYear of
// TimeScales.h). `model` is accepted and ignored
// (the program passes 1915). Finite for every finite year (beyond +-1e9
// years the value of +-1e9); 0 for NaN and infinities.
double deltat(double year, int32_t model);

// Apparent geocentric ecliptic longitude of the Moon (true equinox of date,
// the scale of sun_app), radians 0..2pi, at daysFromJ2000 = ajd - 2451545.0
// (read as dynamical time, like sun_app). 0 for NaN, infinities and
// |daysFromJ2000| > kTheoryLimitDays, where the theory's polynomials in time
// would lose every meaning and finally overflow.
double moonpos(double daysFromJ2000);


}
