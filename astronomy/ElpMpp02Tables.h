#pragma once
// Truncated ELP/MPP02 coefficient tables (generated, see ElpMpp02Tables.cpp).
#include <cstdint>

namespace lunavex::theory::elp {

// A pair of multiples of two Delaunay arguments: (d, f) of D and F, or
// (l, lp) of l and l'; every multiple is within -8..8.
struct Pair {
    int8_t first, second;
};

// Main problem term: amplitude * sin (or cos for the distance) of
// d*D + f*F + l*l + lp*l' (Delaunay arguments), where (d, f) =
// kPairsDF[df] and (l, lp) = kPairsLL[ll].
struct MainTerm {
    uint8_t df, ll;
    double amplitude;
};

// Perturbation term: amplitude * T^power * sin(phase + sum multiple[j] *
// arg[index[j]]) over its `count` non-zero multiples; arguments 0..12 are
// D F l l' Me Ve EM Ma Ju Sa Ur Ne zeta.
struct PertTerm {
    int8_t power;
    int8_t count;
    int8_t index[6];
    int8_t multiple[6];
    double amplitude;
    double phase;
};

// Perturbation term in the Delaunay arguments only, with phase 0 or pi:
// amplitude (signed) * T^power * sin(d*D + f*F + l*l + lp*l'), the pairs
// as in MainTerm.
struct PoissonTerm {
    int8_t power;
    uint8_t df, ll;
    double amplitude;
};

extern const Pair kPairsDF[];
extern const int kPairsDFCount;
extern const Pair kPairsLL[];
extern const int kPairsLLCount;
extern const MainTerm kMainLongitude[];
extern const int kMainLongitudeCount;
extern const MainTerm kMainLatitude[];
extern const int kMainLatitudeCount;
extern const MainTerm kMainDistance[];
extern const int kMainDistanceCount;
extern const PertTerm kPertLongitude[];   // sorted by power, then amplitude
extern const int kPertLongitudeCount;
extern const PertTerm kPertLatitude[];
extern const int kPertLatitudeCount;
extern const PoissonTerm kPoissonLongitude[];  // sorted by power, then amplitude
extern const int kPoissonLongitudeCount;
extern const PoissonTerm kPoissonLatitude[];
extern const int kPoissonLatitudeCount;

} // namespace lunavex::theory::elp
