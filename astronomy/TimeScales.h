#pragma once
// The two time scales, kept apart: the engine computes in Terrestrial Time
// (TT), the program shows Universal Time (UT). Both are astronomical Julian
// dates (days counted from noon); TT = UT + delta T.
//
// Convention (the one place it is applied): the delta T of an instant is
// the Espenak-Meeus value (DeltaT.h) at the middle of the proleptic
// Gregorian year of the day round-half-even(jd) of that instant, where jd
// is the instant on the scale it is given in. Days are held to
// 0 .. 10 000 000 (-4712 .. 22 666 CE): beyond them only a caller's fault
// brings an instant, and NaN counts as day 0.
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
// convention above.
double DeltaTMinutesAt(double jd);

// The same instant on the other scale: jd -+ DeltaTMinutesAt(jd) / 1440.
InstantUT ToUT(InstantTT t);
InstantTT ToTT(InstantUT t);

} // namespace lunavex
