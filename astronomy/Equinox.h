#pragma once
// The March equinox (Meeus, Astronomical Algorithms, 2nd ed., ch. 27): the
// mean equinox polynomials of tables 27.A (years -1000..+1000) and 27.B
// (+1000..+3000), each also serving beyond its years, corrected by the
// periodic terms of table 27.C. Meeus gives the method's error as under a
// minute for 1951..2050; the lunar week calendar's tests compare it with
// USNO's equinoxes of 1800..2100.
#include "astronomy/TimeScales.h"

#include <cstdint>

namespace lunavex {

// Instant of the March equinox of proleptic Gregorian year `year`, TT.
InstantTT MarchEquinoxTT(int32_t year);

// The same in UT. The equinox of every year -3210..6010 falls in March of
// that year, so its delta T is the year's (DeltaTMinutesOfYear(year); a
// test checks it over those years).
InstantUT MarchEquinoxUT(int32_t year);

} // namespace lunavex
