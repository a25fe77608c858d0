#pragma once
// Truncated VSOP87 (version D: heliocentric, ecliptic and equinox of date)
// series of the Earth: L and R as tabulated in Meeus, Astronomical
// Algorithms, Appendix III; B with the smaller published terms as well.
// Each term is A cos(B + C tau), tau in Julian millennia from J2000.0 (TT);
// A in 1e-8 rad (L, B) or 1e-8 AU (R).
namespace lunavex::theory::vsop {

struct Term {
    double a, b, c;
};

struct Series {
    const Term* terms;
    int count;
};

// index = power of tau (L: 0..5, B: 0..2, R: 0..4)
extern const Series kEarthL[6];
extern const Series kEarthB[3];
extern const Series kEarthR[5];

} // namespace lunavex::theory::vsop
