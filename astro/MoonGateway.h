#pragma once
// The program's astronomy module (module name syzyg), a thin layer over the
// astronomy engine (astronomy/): delta T, the instants of the lunar phases
// in universal time with their eclipse circumstances, the lunation of an
// instant, the phase reached at an instant, eclipse kind names and the
// Moon's longitude.
//
// Instants are astronomical Julian dates (ajd, days counted from noon). The
// engine works in TT, the program in UT; the conversion and its delta T
// convention are those of astronomy/TimeScales.h.
#include "astronomy/Constants.h"
#include "astronomy/Phases.h"
#include "astronomy/TimeScales.h"
#include "astronomy/syzyg.h"

#include <cstdint>
#include <string>

namespace lunavex {

// Phase codes: kPhaseNewMoon .. kPhaseLastQuarter of astronomy/Phases.h.

// Negative results of PhaseWithinLunation / GetPhase.
inline constexpr int16_t kPhaseInNextLunation = -1;    // the instant is past the next new moon
inline constexpr int16_t kPhaseBeforeLunation = -2;    // the instant is before the lunation's new moon

// MoonPosition's range guards.
inline constexpr double kMoonPositionTooEarly = -99.0;   // before 1600-01-01 CE
inline constexpr double kMoonPositionTooLate = -100.0;   // after 2099-12-31 CE

// The model argument passed to deltat().
inline constexpr int32_t kDeltaTModel = 1915;

// UT ajd of the new moon of lunation 0, the origin of the lunation
// estimates (with kMeanSynodicMonthDays). Computed once, on first use;
// InitLunationBase computes it at start-up so that no operation pays for it.
double Lunation0NewMoon();
void InitLunationBase();

// Delta T in minutes for a Gregorian year (deltat(year, 1915), that is
// DeltaTMinutesOfYear(year)).
double DeltaTForYear(int32_t year);
// Delta T in minutes for the Gregorian year of the day round-half-even(ajd)
// (DeltaTMinutesAt(ajd)); finite for every ajd, 0 for NaN.
double DeltaTForDate(double ajd);

// UT instant of the TT instant jdTT: ToUT(InstantTT{jdTT}).jd, that is
// jdTT - DeltaTForDate(jdTT) / 1440 except in the last minutes of a TT
// year, where the conversion blends into the next year's delta T so that
// it can be undone (astronomy/TimeScales.h).
double UtOfTT(double jdTT);

// Instant (TT ajd) of `phase` of `lunation`; fills info (eclipse
// circumstances for phases 0 and 2).
double SyzygyTT(int32_t lunation, int16_t phase, EclipseInfo& info);
// The same in UT: UtOfTT(SyzygyTT).
double SyzygyUT(int32_t lunation, int16_t phase, EclipseInfo& info);

// The eclipse circumstances alone: info as SyzygyTT fills it, without the
// phase instant where the mean elements already rule an eclipse out (four
// new and full moons in five), for callers that only look for eclipses.
// Returns info.type.
int32_t SyzygyEclipse(int32_t lunation, int16_t phase, EclipseInfo& info);

// First and last contact (UT) of the eclipse `info` describes (as
// SyzygyEclipse fills it), for the whole Earth: a solar eclipse from the
// penumbra's first touch of the Earth to its last (P1, P4), a lunar one
// from greatest eclipse - to + the penumbral semi-duration. false without
// an eclipse, or when the solar contacts are not found.
bool EclipseContactsUT(const EclipseInfo& info, double& p1UT, double& p4UT);

// The same instants without the eclipse circumstances, which cost several
// times the instant at a new or full moon near a node: for callers that
// only compare or show instants (every redraw's Moon data and lunar week
// date).
double PhaseInstantTT(int32_t lunation, int16_t phase);
double PhaseInstantUT(int32_t lunation, int16_t phase);

// The lunation whose new moon is at or before ajd and whose successor's new
// moon is after it. Instants beyond the supported lunations (-64316..49472)
// give the lunation just outside them (-64317 or 49473); NaN gives -64317.
int32_t LunationOf(double ajd);

// The phase reached at a TT instant: the latest phase of `lunation` reached at the
// TT instant jdTT (0..3), -1 when jdTT is at or past the next lunation's new
// moon, -2 when it is before this lunation's new moon. exact: jdTT lies
// within 0.00005 day of that phase's instant. Every int32 lunation is
// served (the next new moon of INT32_MAX is a mean month after its own).
int16_t PhaseWithinLunation(int32_t lunation, double jdTT, bool& exact);

// PhaseWithinLunation for the UT instant ajd (that is, for ToTT(ajd)),
// compared with the phase instants in UT (PhaseInstantUT, SyzygyUT): at an
// instant set to a phase that phase is reached, and for every ajd of the
// supported range GetPhase(LunationOf(ajd), ajd) is a phase (0..3).
int16_t GetPhase(int32_t lunation, double ajd, bool& exact);

// "Partial solar eclipse" ... "Total lunar eclipse" for 1..10, else "".
std::string EclipseKindName(int16_t type);

// The Moon's apparent ecliptic longitude (radians) at ajd, or -99 before
// 1600-01-01 CE / -100 after 2099-12-31 CE (by floor(ajd + 0.5)).
double MoonPosition(double ajd);

// The Sun's apparent ecliptic longitude (radians, 0..2pi) at ajd, on the
// scale of MoonPosition (the instant read as TT on both); 0 for a
// non-finite ajd and beyond the theory's limit (kTheoryLimitDays). The
// value of sun_app(ajd, &distance).
double SunPosition(double ajd);

// ---- the same with typed instants: the program's side of the gateway ----
// The session and the operations hold an InstantUT and pass it as it is;
// the engine's instants come back typed.

// Delta T in minutes at a UT instant (DeltaTForDate).
inline double DeltaTMinutes(InstantUT t) { return DeltaTForDate(t.jd); }
// The UT instant of a TT instant (UtOfTT).
inline InstantUT UtOf(InstantTT t) { return InstantUT{UtOfTT(t.jd)}; }
// The instant of `phase` of `lunation` with its eclipse circumstances, and
// without them (SyzygyUT, PhaseInstantUT).
inline InstantUT Syzygy(int32_t lunation, int16_t phase, EclipseInfo& info)
{
    return InstantUT{SyzygyUT(lunation, phase, info)};
}
inline InstantUT PhaseInstant(int32_t lunation, int16_t phase) { return InstantUT{PhaseInstantUT(lunation, phase)}; }
inline int32_t LunationOf(InstantUT t) { return LunationOf(t.jd); }
inline int16_t GetPhase(int32_t lunation, InstantUT t, bool& exact) { return GetPhase(lunation, t.jd, exact); }
// The Moon's and the Sun's apparent longitudes (radians) at a UT instant,
// as MoonPosition and SunPosition read it.
inline double MoonPosition(InstantUT t) { return MoonPosition(t.jd); }
inline double SunPosition(InstantUT t) { return SunPosition(t.jd); }

} // namespace lunavex
