#pragma once
// The program's astronomy module (module name syzyg), a thin layer over the
// astronomy engine (astronomy/): delta T, the instants of the lunar phases
// in universal time with their eclipse circumstances, the lunation of an
// instant, the phase reached at an instant, eclipse kind names and the
// Moon's longitude.
//
// Instants are typed (InstantUT, InstantTT: astronomical Julian dates, days
// counted from noon, on their time scale). The engine works in TT, the
// program in UT; the conversion and its delta T convention are those of
// astronomy/TimeScales.h.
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

// The new moon of lunation 0, the origin of the lunation estimates (with
// kMeanSynodicMonthDays). Computed once, on first use; InitLunationBase
// computes it at start-up so that no operation pays for it.
InstantUT Lunation0NewMoon();
void InitLunationBase();

// Delta T in minutes for a Gregorian year (deltat(year, 1915), that is
// DeltaTMinutesOfYear(year)).
double DeltaTForYear(int32_t year);
// Delta T in minutes at a UT instant: for the Gregorian year of the day
// round-half-even(t.jd) (DeltaTMinutesAt); finite for every instant, 0 for
// NaN.
double DeltaTMinutes(InstantUT t);

// The UT instant of a TT instant: ToUT(t), that is t.jd - DeltaTMinutes / 1440
// except in the last minutes of a TT year, where the conversion blends into
// the next year's delta T so that it can be undone (astronomy/TimeScales.h).
InstantUT UtOf(InstantTT t);

// Instant of `phase` of `lunation`; fills info (eclipse circumstances for
// phases 0 and 2).
InstantTT SyzygyTT(int32_t lunation, int16_t phase, EclipseInfo& info);
// The same in UT: UtOf(SyzygyTT).
InstantUT SyzygyUT(int32_t lunation, int16_t phase, EclipseInfo& info);

// The eclipse circumstances alone: info as SyzygyTT fills it, without the
// phase instant (the circumstances do not need it, and the mean elements
// rule an eclipse out at four new and full moons in five), for callers that
// only look for eclipses. Returns info.type.
int32_t SyzygyEclipse(int32_t lunation, int16_t phase, EclipseInfo& info);

// First and last contact (UT) of the eclipse `info` describes (as
// SyzygyEclipse fills it), for the whole Earth: a solar eclipse from the
// penumbra's first touch of the Earth to its last (P1, P4), a lunar one
// from greatest eclipse - to + the penumbral semi-duration. false without
// an eclipse, or when the solar contacts are not found.
bool EclipseContactsUT(const EclipseInfo& info, InstantUT& p1, InstantUT& p4);

// The same instants without the eclipse circumstances, which cost several
// times the instant at a new or full moon near a node: for callers that
// only compare or show instants (every redraw's Moon data and lunar week
// date).
InstantTT PhaseInstantTT(int32_t lunation, int16_t phase);
InstantUT PhaseInstantUT(int32_t lunation, int16_t phase);

// The lunation whose new moon is at or before t and whose successor's new
// moon is after it. Instants beyond the supported lunations (-64316..49472)
// give the lunation just outside them (-64317 or 49473); NaN gives -64317.
int32_t LunationOf(InstantUT t);

// The phase reached at a TT instant: the latest phase of `lunation` reached
// at t (0..3), -1 when t is at or past the next lunation's new moon, -2 when
// it is before this lunation's new moon. exact: t lies within 0.00005 day
// of that phase's instant. Every int32 lunation is served (the next new moon
// of INT32_MAX is a mean month after its own).
int16_t PhaseWithinLunation(int32_t lunation, InstantTT t, bool& exact);

// PhaseWithinLunation for the UT instant t (that is, for ToTT(t)), compared
// with the phase instants in UT (PhaseInstantUT, SyzygyUT): at an instant
// set to a phase that phase is reached, and for every instant of the
// supported range GetPhase(LunationOf(t), t) is a phase (0..3).
int16_t GetPhase(int32_t lunation, InstantUT t, bool& exact);

// "Partial solar eclipse" ... "Total lunar eclipse" for 1..10, else "".
std::string EclipseKindName(int16_t type);

// The Moon's apparent ecliptic longitude (radians) at t, or -99 before
// 1600-01-01 CE / -100 after 2099-12-31 CE (by floor(t.jd + 0.5)).
double MoonPosition(InstantUT t);

// The Sun's apparent ecliptic longitude (radians, 0..2pi) at t, on the
// scale of MoonPosition (the instant's number read as TT on both); 0 for a
// non-finite instant and beyond the theory's limit (kTheoryLimitDays). The
// value of sun_app(t.jd, &distance).
double SunPosition(InstantUT t);

} // namespace lunavex
