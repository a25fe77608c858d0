#pragma once
// Delta T = TT - UT as NASA's Five Millennium Canon of Solar Eclipses
// (Espenak & Meeus, 2006) uses it: the polynomial expressions of Espenak &
// Meeus (fitted to Morrison & Stephenson 2004 before 1600 and to
// observations after; their long-term parabola -20 + 32 u^2 before -500 and
// after 2150, kept after 2050 as the canon has them) plus the canon's
// correction for the Moon's tidal acceleration,
// c = -0.000012932 (y - 1955)^2 s, which pairs them with a lunar theory of
// -25.858"/cy^2 instead of the -26"/cy^2 of their fit (-343 s at -3200,
// -1.4 s at 1700, 0 in 1955, -0.8 s in 2200). Our Moon is the canon's
// (-25.858"/cy^2), so every UT instant of the program uses the sum.
namespace lunavex::theory {

// Delta T in seconds at a decimal year (year + (month - 0.5) / 12 in the
// canon's convention): the polynomials plus c. Finite for every finite input
// (years beyond +-1e9 are read as +-1e9); 0 for NaN and infinities.
double deltaTSeconds(double decimalYear);

// The same in minutes.
double deltaTMinutes(double decimalYear);

// Internal steps of deltaTSeconds, for the tests: the Espenak-Meeus
// polynomials as published (matching Morrison & Stephenson's table), and
// the canon's tidal correction c alone (seconds, never positive).
double polynomialDeltaTSeconds(double decimalYear);
double tidalCorrectionSeconds(double decimalYear);

} // namespace lunavex::theory
