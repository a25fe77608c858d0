#pragma once
// Delta T = TT - UT from the polynomial expressions of Espenak & Meeus (NASA
// Five Millennium Canon of Solar Eclipses, 2006): fitted to Morrison &
// Stephenson (2004) before 1600 and to observations after, their long-term
// parabola -20 + 32 u^2 before -500 and after 2150. Returned as published;
// the canon's small correction for its lunar tidal acceleration,
// c = -0.000012932 (y - 1955)^2 s (-26 -> -25.858"/cy^2; -343 s at -3200),
// is not added.
namespace lunavex::theory {

// Delta T in seconds at a decimal year (year + (month - 0.5) / 12 in the
// polynomials' own convention). Finite for every finite input.
double deltaTSeconds(double decimalYear);

// The same in minutes.
double deltaTMinutes(double decimalYear);

} // namespace lunavex::theory
