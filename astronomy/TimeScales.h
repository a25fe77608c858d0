#pragma once
// The two time scales, kept apart: the engine computes in Terrestrial Time
// (TT), the program shows Universal Time (UT). Both are astronomical Julian
// dates (days counted from noon); TT = UT + delta T.
//
// Convention (the one place it is applied): the delta T shown for an
// instant (DeltaTMinutesAt) is the Espenak-Meeus value (DeltaT.h) at the
// middle of the proleptic Gregorian year of the day round-half-even(jd),
// where jd is the instant on the scale it is given in. Days are held to
// 0 .. 10 000 000 (-4712 .. 22 666 CE): beyond them only a caller's fault
// brings an instant, and NaN counts as day 0.
//
// The conversion of instants (ToUT, ToTT) reads that value by the year of
// the TT instant, so a phase in TT lands where the year-stepped rule puts
// it in UT. A pure step cannot be undone, though: where delta T grows from
// one year to the next (after 1820 or so) the last seconds of a TT year and
// the first of the next would share their UT instants, and where it shrinks
// some UT instants would belong to no TT instant. So over the last
// 4 |jump| of each TT year (about two minutes in -3200 and in 6000, under
// ten anywhere in -4713 .. 22 666) delta T moves linearly from the year's value to
// the next year's. UT is then a continuous, strictly increasing function of
// TT, and ToTT is its exact inverse: ToTT(ToUT(t)) == t and
// ToUT(ToTT(u)) == u up to the rounding of the last bit (below 1e-9 day).
#include <cstdint>

namespace lunavex {

struct InstantTT {
    double jd;   // astronomical Julian date, TT
};

struct InstantUT {
    double jd;   // astronomical Julian date, UT
};

// Proleptic Gregorian year (astronomical numbering: 1 BCE is 0) of the
// Julian Day Number jdn, for every jdn >= -32044 (-4800-03-01).
int32_t GregorianYearOfDay(int32_t jdn);

// Delta T (TT - UT) in minutes for a (possibly fractional) Gregorian year:
// the Espenak-Meeus polynomials at year + 0.5, the middle of the year.
double DeltaTMinutesOfYear(double year);

// Delta T in minutes of an instant given as jd (TT or UT), by the
// convention above (the value shown; changes at the turn of a year).
double DeltaTMinutesAt(double jd);

// The same instant on the other scale, each the inverse of the other: ToUT
// is t.jd - DeltaTMinutesAt(t.jd) / 1440 except over the blend before a TT
// year ends (see above); ToTT solves ToUT for the TT instant.
InstantUT ToUT(InstantTT t);
InstantTT ToTT(InstantUT t);

} // namespace lunavex
