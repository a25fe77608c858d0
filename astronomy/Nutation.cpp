// IAU 1980 nutation (the 63-term series of Meeus, Astronomical Algorithms,
// ch. 22, table 22.A) and Laskar's mean obliquity (Meeus 22.3).
#include "astronomy/SolarTheory.h"
#include "astronomy/Constants.h"

#include "platform/base/Angles.h"
#include "astronomy/FastTrig.h"
#include "astronomy/SeriesPath.h"

#include <cmath>
#include <cstdint>

namespace lunavex::theory {
namespace {

using angles::kArcsecToRad;
using angles::kDegToRad;

// Multiples of D, M, M', F, Omega; dPsi = (s0 + s1 T) sin(arg),
// dEps = (c0 + c1 T) cos(arg); units 0.0001".
struct NutationTerm {
    // Integer multipliers of the five fundamental arguments, which argument() sums: the row {-2,
    // 0, 0, 2, 2} stands for -2D + 2F + 2Omega.
    int8_t d, m, mp, f, om;
    // Coefficients are in 0.0001". The first row gives dPsi = (-17.1996" - 0.01742" T) sin(Omega),
    // with T in Julian centuries.
    double s0, s1, c0, c1;
};

// Rows are ordered by non-increasing |s0|, which longitudeSumBody relies on to stop after the
// first kLargeLongitudeTerms rows. Many rows have zero c0 and c1, so they add only to dPsi.
constexpr NutationTerm kTerms[] = {
    {0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9},
    {-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1},
    {0, 0, 0, 2, 2, -2274, -0.2, 977, -0.5},
    {0, 0, 0, 0, 2, 2062, 0.2, -895, 0.5},
    {0, 1, 0, 0, 0, 1426, -3.4, 54, -0.1},
    {0, 0, 1, 0, 0, 712, 0.1, -7, 0},
    {-2, 1, 0, 2, 2, -517, 1.2, 224, -0.6},
    {0, 0, 0, 2, 1, -386, -0.4, 200, 0},
    {0, 0, 1, 2, 2, -301, 0, 129, -0.1},
    {-2, -1, 0, 2, 2, 217, -0.5, -95, 0.3},
    {-2, 0, 1, 0, 0, -158, 0, 0, 0},
    {-2, 0, 0, 2, 1, 129, 0.1, -70, 0},
    {0, 0, -1, 2, 2, 123, 0, -53, 0},
    {2, 0, 0, 0, 0, 63, 0, 0, 0},
    {0, 0, 1, 0, 1, 63, 0.1, -33, 0},
    {2, 0, -1, 2, 2, -59, 0, 26, 0},
    {0, 0, -1, 0, 1, -58, -0.1, 32, 0},
    {0, 0, 1, 2, 1, -51, 0, 27, 0},
    {-2, 0, 2, 0, 0, 48, 0, 0, 0},
    {0, 0, -2, 2, 1, 46, 0, -24, 0},
    {2, 0, 0, 2, 2, -38, 0, 16, 0},
    {0, 0, 2, 2, 2, -31, 0, 13, 0},
    {0, 0, 2, 0, 0, 29, 0, 0, 0},
    {-2, 0, 1, 2, 2, 29, 0, -12, 0},
    {0, 0, 0, 2, 0, 26, 0, 0, 0},
    {-2, 0, 0, 2, 0, -22, 0, 0, 0},
    {0, 0, -1, 2, 1, 21, 0, -10, 0},
    {0, 2, 0, 0, 0, 17, -0.1, 0, 0},
    {2, 0, -1, 0, 1, 16, 0, -8, 0},
    {-2, 2, 0, 2, 2, -16, 0.1, 7, 0},
    {0, 1, 0, 0, 1, -15, 0, 9, 0},
    {-2, 0, 1, 0, 1, -13, 0, 7, 0},
    {0, -1, 0, 0, 1, -12, 0, 6, 0},
    {0, 0, 2, -2, 0, 11, 0, 0, 0},
    {2, 0, -1, 2, 1, -10, 0, 5, 0},
    {2, 0, 1, 2, 2, -8, 0, 3, 0},
    {0, 1, 0, 2, 2, 7, 0, -3, 0},
    {-2, 1, 1, 0, 0, -7, 0, 0, 0},
    {0, -1, 0, 2, 2, -7, 0, 3, 0},
    {2, 0, 0, 2, 1, -7, 0, 3, 0},
    {2, 0, 1, 0, 0, 6, 0, 0, 0},
    {-2, 0, 2, 2, 2, 6, 0, -3, 0},
    {-2, 0, 1, 2, 1, 6, 0, -3, 0},
    {2, 0, -2, 0, 1, -6, 0, 3, 0},
    {2, 0, 0, 0, 1, -6, 0, 3, 0},
    {0, -1, 1, 0, 0, 5, 0, 0, 0},
    {-2, -1, 0, 2, 1, -5, 0, 3, 0},
    {-2, 0, 0, 0, 1, -5, 0, 3, 0},
    {0, 0, 2, 2, 1, -5, 0, 3, 0},
    {-2, 0, 2, 0, 1, 4, 0, 0, 0},
    {-2, 1, 0, 2, 1, 4, 0, 0, 0},
    {0, 0, 1, -2, 0, 4, 0, 0, 0},
    {-1, 0, 1, 0, 0, -4, 0, 0, 0},
    {-2, 1, 0, 0, 0, -4, 0, 0, 0},
    {1, 0, 0, 0, 0, -4, 0, 0, 0},
    {0, 0, 1, 2, 0, 3, 0, 0, 0},
    {0, 0, -2, 2, 2, -3, 0, 0, 0},
    {-1, -1, 1, 0, 0, -3, 0, 0, 0},
    {0, 1, 1, 0, 0, -3, 0, 0, 0},
    {0, -1, 1, 2, 2, -3, 0, 0, 0},
    {2, -1, -1, 2, 2, -3, 0, 0, 0},
    {0, 0, 3, 2, 2, -3, 0, 0, 0},
    {2, -1, 0, 2, 2, -3, 0, 0, 0},
};

// The first 13 terms of kTerms are those with |dPsi| >= 0.01".
constexpr int kLargeLongitudeTerms = 13;
// Fails the build if a reordering moves the cut off the boundary between the 0.0123" term and the
// 0.0063" term.
static_assert(kTerms[kLargeLongitudeTerms - 1].s0 == 123 && kTerms[kLargeLongitudeTerms].s0 == 63);

// t is in Julian centuries from J2000. The others are D, M, M', F and Omega in radians, not
// reduced to one turn.
struct FundamentalArguments {
    double t, d, m, mp, f, om;
};

// Cubic polynomials in t, converted from degrees. At jdTT = kJ2000Jde, t = 0 and Omega is
// 125.04452 degrees.
LUNAVEX_SERIES_ALWAYS_INLINE FundamentalArguments fundamentalArguments(double jdTT)
{
    const double t = (jdTT - kJ2000Jde) / kDaysPerJulianCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Meeus 22, degrees.
    return {t,
            (297.85036 + 445267.111480 * t - 0.0019142 * t2 + t3 / 189474.0) * kDegToRad,
            (357.52772 + 35999.050340 * t - 0.0001603 * t2 - t3 / 300000.0) * kDegToRad,
            (134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0) * kDegToRad,
            (93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0) * kDegToRad,
            (125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0) * kDegToRad};
}

LUNAVEX_SERIES_ALWAYS_INLINE double argument(const NutationTerm& k, const FundamentalArguments& a)
{
    // The int8_t multipliers convert to double. The sum is left unreduced, like its parts.
    return k.d * a.d + k.m * a.m + k.mp * a.mp + k.f * a.f + k.om * a.om;
}

// Longitude only: sines of the first kLargeLongitudeTerms rows, no dEps, with the result in
// 0.0001". Each row left out would contribute less than 0.01".
LUNAVEX_SERIES_ALWAYS_INLINE double longitudeSumBody(double jdTT)
{
    const FundamentalArguments a = fundamentalArguments(jdTT);
    double dPsi = 0.0;
    for (int i = 0; i < kLargeLongitudeTerms; ++i)
        dPsi += (kTerms[i].s0 + kTerms[i].s1 * a.t) * detail::fastSin(argument(kTerms[i], a));
    return dPsi;
}

// Every row is used, and one fastSinCos per argument feeds both sums. The outputs are overwritten,
// not accumulated, so callers need not zero them.
LUNAVEX_SERIES_ALWAYS_INLINE void fullSumsBody(double jdTT, double& dPsi, double& dEps)
{
    const FundamentalArguments a = fundamentalArguments(jdTT);
    dPsi = 0.0;
    dEps = 0.0;
    for (const NutationTerm& k : kTerms) {
        double sn, cs;
        detail::fastSinCos(argument(k, a), sn, cs);
        dPsi += (k.s0 + k.s1 * a.t) * sn;
        dEps += (k.c0 + k.c1 * a.t) * cs;
    }
}

// The two builds of each sum (SeriesPath.h).
double longitudeSumGeneric(double jdTT) { return longitudeSumBody(jdTT); }
// Same body as the generic build, compiled for the AVX2/FMA target. nutationInLongitudeRad and
// nutation choose between the two builds at run time through detail::useAvx2Fma().
LUNAVEX_SERIES_AVX2_FMA double longitudeSumAvx2Fma(double jdTT) { return longitudeSumBody(jdTT); }
void fullSumsGeneric(double jdTT, double& dPsi, double& dEps) { fullSumsBody(jdTT, dPsi, dEps); }
LUNAVEX_SERIES_AVX2_FMA void fullSumsAvx2Fma(double jdTT, double& dPsi, double& dEps) { fullSumsBody(jdTT, dPsi, dEps); }

} // namespace

double nutationInLongitudeRad(double jdTT)
{
    const double dPsi = detail::useAvx2Fma() ? longitudeSumAvx2Fma(jdTT) : longitudeSumGeneric(jdTT);
    // Converts the sum from 0.0001" to radians: a sum of -171996 gives -17.1996", about -8.34e-5
    // rad.
    return dPsi * 1e-4 * kArcsecToRad;
}

// At J2000 (u = 0) the result is exactly 84381.448".
double meanObliquityRad(double jdTT)
{
    // Laskar (1986), valid for |U| < 1 (10000 years); U in units of 10000 years.
    const double u = (jdTT - kJ2000Jde) / (100.0 * kDaysPerJulianCentury);
    static constexpr double kCoeff[] = {-4680.93, -1.55, 1999.25, -51.38, -249.67,
                                        -39.05, 7.12, 27.87, 5.79, 2.45};
    double sum = 0.0;
    // Horner's rule with no constant term. The loop yields kCoeff[0] u + kCoeff[1] u^2 + ... +
    // kCoeff[9] u^10, in arcseconds.
    for (int k = 9; k >= 0; --k)
        sum = (sum + kCoeff[k]) * u;
    return (84381.448 + sum) * kArcsecToRad;
}

// Both sums come from one pass. The true obliquity adds dEps to Laskar's mean value.
Nutation nutation(double jdTT)
{
    double dPsi, dEps;
    if (detail::useAvx2Fma())
        fullSumsAvx2Fma(jdTT, dPsi, dEps);
    else
        fullSumsGeneric(jdTT, dPsi, dEps);
    Nutation n;
    n.dPsiRad = dPsi * 1e-4 * kArcsecToRad;
    n.dEpsRad = dEps * 1e-4 * kArcsecToRad;
    n.meanObliquityRad = meanObliquityRad(jdTT);
    n.trueObliquityRad = n.meanObliquityRad + n.dEpsRad;
    return n;
}

} // namespace lunavex::theory
