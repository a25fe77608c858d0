// The Moon's geocentric position from the truncated lunar solution ELP/MPP02
// (Chapront & Francou 2003) with the constants adjusted to lunar laser
// ranging; coefficient tables in ElpMpp02Tables.cpp.
//
// Longitude V, latitude U and distance r of the solution are referred to the
// mean ecliptic of date and the departure point of J2000 (V = W1 + main
// problem + perturbations); the general precession in longitude p_A (IAU
// 2006, Capitaine et al. 2003) takes V to the mean equinox of date.
#include "astronomy/LunarTheory.h"
#include "astronomy/Constants.h"

#include "platform/base/Angles.h"
#include "astronomy/FastTrig.h"
#include "astronomy/ElpMpp02Tables.h"
#include "astronomy/SeriesPath.h"

#include <cmath>

namespace lunavex::theory {
namespace {

using angles::kArcsecToRad;
using angles::kPi;
using angles::kTwoPi;
constexpr double kLightTimeDaysPerKm = 1.0 / (299792.458 * 86400.0);

// Fitted corrections of ELP/MPP02, the set adjusted to lunar laser ranging
// (arcseconds). Its quadratic term of W1 (-6.8084" - 0.03794" per cy^2)
// carries the tidal acceleration n-dot = -25.858"/cy^2 of that adjustment
// (Chapront, Chapront-Touze & Francou 2002), the value that goes with the
// Espenak-Meeus delta T (kLunarTidalAccelerationArcsecCy2). The authors'
// DE405/DE406 set bends W1 with T^3 and T^4 terms instead; against DE431
// its phases were 15 s off at -3200 (these: 85 s, 12 s with kDw1_4 and
// kDw1_5 below) and 115 s at 6000 (these: 10 s), see
// LunarPhasesTest.SecularAccelerationAtBothEnds.
constexpr double kDw1_0 = -0.10525, kDw2_0 = 0.16826, kDw3_0 = -0.10760;
constexpr double kDeart_0 = -0.04012, kDperi = -0.04854;
constexpr double kDw1_1 = -0.32311, kDgam = 0.00069, kDe = 0.00005;
constexpr double kDeart_1 = 0.01442, kDep = 0.00226;
constexpr double kDw2_1 = 0.08017, kDw3_1 = -0.04317;
constexpr double kDw1_2 = -0.03794, kDw1_3 = 0.0;
// Beyond about 25 centuries from J2000 this mean longitude runs ahead of
// DE431's: 45" at -3200 (phases 90 to 108 s early), -4" at +5500. The
// difference stays within 1" from -500 to 4500 and grows faster than T^3
// outside, so a change of the tidal term (T^2) cannot take it out without
// spoiling the centuries around J2000, which lunar laser ranging fixes.
// Two terms in T^4 and T^5 of W1, fitted by least squares to the
// differences of the 8752 phase instants of tests/data/de431 (every 52nd
// lunation over -3200..6000, converted to elongation), take it out:
// phases against DE431 over -3200..-1000 go from 108 s to 16 s at most
// (rms 45 s to 4.5 s), beyond 5000 from 9.5 s to 8.2 s, and the
// centuries 1000..3000 move by less than 0.03 s (T^4 and T^5 are tiny
// there). The tidal term, and with it the tidal correction of delta T
// (DeltaT.h), keeps -25.858"/cy^2. See LunarPhasesTest.
constexpr double kDw1_4 = -2.123e-6, kDw1_5 = 8.528e-8;
constexpr double kDw2_2 = 0.0, kDw2_3 = 0.0;
constexpr double kDw3_2 = 0.0, kDw3_3 = 0.0;

// Derived corrections of the mean motions of the perigee and node (the
// authors' formulas; a few 0.001"/cy).
constexpr double kAm = 0.074801329, kAlpha = 0.002571881;
constexpr double kW11 = (1732559343.73604 + kDw1_1);                  // "/cy
constexpr double kW11Rad = kW11 * kArcsecToRad;                          // rad/cy
constexpr double kW21 = 14643420.3171 + kDw2_1;
constexpr double kW31 = -6967919.5383 + kDw3_1;
constexpr double kY2 = kAm * 0.311079095 + (2.0 * kAlpha / 3.0) * 0.000050928;
constexpr double kY3 = kAm * -0.103837907 + (2.0 * kAlpha / 3.0) * -0.000037342;
constexpr double kCw2_1 = (kW21 / kW11 - kY2) * kDw1_1 + (kY2 / kAm) * kDeart_1 +
                          kW11Rad * (-0.004482398 * kDgam - 0.001102485 * kDe + 0.001056062 * kDep);
constexpr double kCw3_1 = (kW31 / kW11 - kY3) * kDw1_1 + (kY3 / kAm) * kDeart_1 +
                          kW11Rad * (0.000668287 * kDgam - 0.001298072 * kDe - 0.000178028 * kDep);

// Polynomial a0 + a1 T + ... + a5 T^5 in arcseconds -> radians, reduced.
struct Poly {
    double a0, a1, a2, a3, a4, a5 = 0.0;
};

constexpr Poly kW1{(218.0 * 3600 + 18 * 60 + 59.95571 + kDw1_0), kW11,
                   -6.8084 + kDw1_2, 0.006604 + kDw1_3, -0.00003169 + kDw1_4, kDw1_5};
constexpr Poly kW2{(83.0 * 3600 + 21 * 60 + 11.67475 + kDw2_0), kW21 + kCw2_1,
                   -38.2631 + kDw2_2, -0.045047 + kDw2_3, 0.00021301};
constexpr Poly kW3{(125.0 * 3600 + 2 * 60 + 40.39816 + kDw3_0), kW31 + kCw3_1,
                   6.359 + kDw3_2, 0.007625 + kDw3_3, -0.00003586};
constexpr Poly kEa{(100.0 * 3600 + 27 * 60 + 59.13885 + kDeart_0), 129597742.293 + kDeart_1,
                   -0.0202, 9e-6, 1.5e-7};
constexpr Poly kPerihelion{(102.0 * 3600 + 56 * 60 + 14.45766 + kDperi), 1161.24342,
                           0.529265, -1.1814e-4, 1.1379e-5};

// Planetary mean longitudes (arcsec, "/cy) and the precession in longitude.
constexpr double kPlanets[8][2] = {
    {252.0 * 3600 + 15 * 60 + 3.216919, 538101628.66888},   // Mercury
    {181.0 * 3600 + 58 * 60 + 44.758419, 210664136.45777},  // Venus
    {100.0 * 3600 + 27 * 60 + 59.13885, 129597742.293},     // Earth-Moon barycentre
    {355.0 * 3600 + 26 * 60 + 3.642778, 68905077.65936},    // Mars
    {34.0 * 3600 + 21 * 60 + 5.379392, 10925660.57335},     // Jupiter
    {50.0 * 3600 + 4 * 60 + 38.902495, 4399609.33632},      // Saturn
    {314.0 * 3600 + 3 * 60 + 4.354234, 1542482.57845},      // Uranus
    {304.0 * 3600 + 20 * 60 + 56.808371, 786547.897},       // Neptune
};
constexpr double kPrecessionArcsecPerCy = 5028.79695;

// Distance scale a0(DE405) / a0(ELP).
constexpr double kDistanceScale = 384747.961370173 / 384747.980674318;

// General precession in longitude, IAU 2006 ("/cy^k) and its rate.
double precessionRad(double t)
{
    return t * (5028.796195 + t * (1.1054348 + t * (0.00007964 + t * (-0.000023857 + t * -0.0000000383)))) *
           kArcsecToRad;
}

double precessionRateRadPerCy(double t)
{
    return (5028.796195 + t * (2.2108696 + t * (0.00023892 + t * (-0.000095428 + t * -0.0000001915)))) *
           kArcsecToRad;
}

double reduce(double rad)
{
    return rad - kTwoPi * std::floor(rad / kTwoPi);
}

constexpr double kArcsecPerTurn = 1296000.0;

// x reduced to [0, 1296000) arcseconds.
inline double reduceArcsec(double x)
{
    return x - kArcsecPerTurn * std::floor(x * (1.0 / kArcsecPerTurn));
}

// Value (radians, reduced) and rate (radians per century) of a polynomial.
LUNAVEX_SERIES_ALWAYS_INLINE void evalPoly(const Poly& p, double t, double& value, double& rate)
{
    // The linear term dominates: reduce it separately to keep precision
    // (|a1 T| < 1e11" over +-60 centuries).
    const double linear = reduceArcsec(p.a1 * t);
    const double rest = p.a0 + t * t * (p.a2 + t * (p.a3 + t * (p.a4 + t * p.a5)));
    value = reduce((linear + rest) * kArcsecToRad);
    rate = (p.a1 + t * (2.0 * p.a2 + t * (3.0 * p.a3 + t * (4.0 * p.a4 + t * 5.0 * p.a5)))) * kArcsecToRad;
}

// The 13 arguments of the series (D F l l' Me Ve EM Ma Ju Sa Ur Ne zeta),
// the rates of the first four (rad/cy), and W1.
struct Arguments {
    double value[13];
    double rate[4];
    double w1, w1Rate;
    double fullRate[13];  // rates of all 13 (rad/cy), for perturbationsNear
};

LUNAVEX_SERIES_ALWAYS_INLINE Arguments arguments(double t)
{
    Arguments a;
    double w1, w1r, w2, w2r, w3, w3r, ea, ear, pe, per;
    evalPoly(kW1, t, w1, w1r);
    evalPoly(kW2, t, w2, w2r);
    evalPoly(kW3, t, w3, w3r);
    evalPoly(kEa, t, ea, ear);
    evalPoly(kPerihelion, t, pe, per);
    a.w1 = w1;
    a.w1Rate = w1r;
    a.value[0] = w1 - ea + kPi;  // D
    a.rate[0] = w1r - ear;
    a.value[1] = w1 - w3;  // F
    a.rate[1] = w1r - w3r;
    a.value[2] = w1 - w2;  // l
    a.rate[2] = w1r - w2r;
    a.value[3] = ea - pe;  // l'
    a.rate[3] = ear - per;
    for (int k = 0; k < 8; ++k)
        a.value[4 + k] = (kPlanets[k][0] + reduceArcsec(kPlanets[k][1] * t)) * kArcsecToRad;
    a.value[12] = w1 + kPrecessionArcsecPerCy * t * kArcsecToRad;  // zeta
    for (int k = 0; k < 4; ++k)
        a.fullRate[k] = a.rate[k];
    for (int k = 0; k < 8; ++k)
        a.fullRate[4 + k] = kPlanets[k][1] * kArcsecToRad;
    a.fullRate[12] = w1r + kPrecessionArcsecPerCy * kArcsecToRad;
    return a;
}

// e^{i (d D + f F)} and e^{i (l l + lp l')} for every pair of the tables,
// from the powers e^{i m x} (m = -8..8) of the four Delaunay arguments by
// recurrence; each term is then one complex product. Also the rates
// d dD/dt + f dF/dt and l dl/dt + lp dl'/dt (rad/cy).
constexpr int kMaxMultiple = 8;
constexpr int kPowers = 2 * kMaxMultiple + 1;
constexpr int kMaxPairs = 64;

struct DelaunayPairs {
    double dfRe[kMaxPairs], dfIm[kMaxPairs], dfRate[kMaxPairs];
    double llRe[kMaxPairs], llIm[kMaxPairs], llRate[kMaxPairs];

    LUNAVEX_SERIES_ALWAYS_INLINE explicit DelaunayPairs(const Arguments& a)
    {
        double re[4][kPowers], im[4][kPowers];
        for (int k = 0; k < 4; ++k) {
            double c1, s1;
            sincos(a.value[k], &s1, &c1);
            double c = 1.0, s = 0.0;
            re[k][kMaxMultiple] = 1.0;
            im[k][kMaxMultiple] = 0.0;
            for (int m = 1; m <= kMaxMultiple; ++m) {
                const double cn = c * c1 - s * s1;
                s = s * c1 + c * s1;
                c = cn;
                re[k][kMaxMultiple + m] = c;
                im[k][kMaxMultiple + m] = s;
                re[k][kMaxMultiple - m] = c;
                im[k][kMaxMultiple - m] = -s;
            }
        }
        combine(elp::kPairsDF, elp::kPairsDFCount, re[0], im[0], re[1], im[1], a.rate[0], a.rate[1], dfRe, dfIm,
                dfRate);
        combine(elp::kPairsLL, elp::kPairsLLCount, re[2], im[2], re[3], im[3], a.rate[2], a.rate[3], llRe, llIm,
                llRate);
    }

    LUNAVEX_SERIES_ALWAYS_INLINE static void combine(const elp::Pair* pairs, int count, const double* aRe, const double* aIm, const double* bRe,
                        const double* bIm, double aRate, double bRate, double* outRe, double* outIm,
                        double* outRate)
    {
        for (int i = 0; i < count; ++i) {
            const int p = pairs[i].first + kMaxMultiple, q = pairs[i].second + kMaxMultiple;
            outRe[i] = aRe[p] * bRe[q] - aIm[p] * bIm[q];
            outIm[i] = aRe[p] * bIm[q] + aIm[p] * bRe[q];
            outRate[i] = pairs[i].first * aRate + pairs[i].second * bRate;
        }
    }

    // Real and imaginary part of e^{i (argument of the term)}.
    double re(int df, int ll) const { return dfRe[df] * llRe[ll] - dfIm[df] * llIm[ll]; }
    double im(int df, int ll) const { return dfRe[df] * llIm[ll] + dfIm[df] * llRe[ll]; }
};

static_assert(kMaxPairs >= 38, "the tables have 38 and 37 pairs (checked by the generator)");

// Terms at least this large (rad, 2") enter the rate of the longitude; the
// others change it by less than 1e-4 of itself together.
constexpr double kRateAmplitude = 1e-5;

// Sum of a main-problem sine series and of its rate (rad, rad/cy); the
// series is sorted by decreasing amplitude.
LUNAVEX_SERIES_ALWAYS_INLINE void mainSine(const elp::MainTerm* terms, int count, const DelaunayPairs& dp, double& value, double& rate)
{
    double v = 0.0, r = 0.0;
    int i = 0;
    for (; i < count && std::fabs(terms[i].amplitude) >= kRateAmplitude; ++i) {
        const elp::MainTerm& t = terms[i];
        v += t.amplitude * dp.im(t.df, t.ll);
        r += t.amplitude * dp.re(t.df, t.ll) * (dp.dfRate[t.df] + dp.llRate[t.ll]);
    }
    for (; i < count; ++i)
        v += terms[i].amplitude * dp.im(terms[i].df, terms[i].ll);
    value = v;
    rate = r;
}

LUNAVEX_SERIES_ALWAYS_INLINE double mainCosine(const elp::MainTerm* terms, int count, const DelaunayPairs& dp)
{
    double v = 0.0;
    for (int i = 0; i < count; ++i)
        v += terms[i].amplitude * dp.re(terms[i].df, terms[i].ll);
    return v;
}

// Poisson terms in the Delaunay arguments: sum_p T^p sum A sin(...).
LUNAVEX_SERIES_ALWAYS_INLINE double poissonSine(const elp::PoissonTerm* terms, int count, const DelaunayPairs& dp, double t)
{
    double sums[4] = {0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const elp::PoissonTerm& p = terms[i];
        sums[p.power] += p.amplitude * dp.im(p.df, p.ll);
    }
    return sums[0] + t * (sums[1] + t * (sums[2] + t * sums[3]));
}

// Planetary perturbation series sum_p T^p sum A sin(phase + multiples of
// the arguments); terms whose amplitude times |T|^p is below minAmplitude
// are skipped. The rate is left out: the largest term moves by less than
// 0.002"/day.
LUNAVEX_SERIES_ALWAYS_INLINE double perturbations(const elp::PertTerm* terms, int count, const Arguments& a, double t, double minAmplitude)
{
    double sums[4] = {0, 0, 0, 0};
    const double absT = std::fabs(t);
    const double scale[4] = {1.0, absT, absT * absT, absT * absT * absT};
    for (int i = 0; i < count; ++i) {
        const elp::PertTerm& p = terms[i];
        if (p.amplitude * scale[p.power] < minAmplitude)
            continue;
        double arg = p.phase;
        for (int j = 0; j < p.count; ++j)
            arg += p.multiple[j] * a.value[p.index[j]];
        sums[p.power] += p.amplitude * detail::fastSin(arg);
    }
    return sums[0] + t * (sums[1] + t * (sums[2] + t * sums[3]));
}

// The same series at kNearInstants instants t0 + h[k] (centuries) within
// 0.25 day of t0. Each term's angle moves at its rate w (the sum of its
// multiples of the arguments' rates) by x = w h, below 0.4 rad for every
// term (the fastest move 1.5 rad/day); its sine there is
// sin(arg) cos(x) + cos(arg) sin(x) with cos x and sin x from their Taylor
// series to x^8 and x^9 (left out: x^10 / 10!, 3e-11 of the term), so one
// sine and cosine serve every instant. Terms are chosen by their size at
// t0. When the instants lie symmetric about t0 (the Chebyshev nodes of a
// window centred there), the pairs share their Taylor series.
constexpr int kNearInstants = 4;

LUNAVEX_SERIES_ALWAYS_INLINE void perturbationsNear(const elp::PertTerm* terms, int count, const Arguments& a,
                                                    double t0, const double (&h)[kNearInstants], bool symmetric,
                                                    double minAmplitude, double (&out)[kNearInstants])
{
    double sums[kNearInstants][4] = {};
    const double halfSpan[kNearInstants / 2] = {(h[0] - h[3]) / 2, (h[1] - h[2]) / 2};
    const double absT = std::fabs(t0);
    const double scale[4] = {1.0, absT, absT * absT, absT * absT * absT};
    for (int i = 0; i < count; ++i) {
        const elp::PertTerm& p = terms[i];
        if (p.amplitude * scale[p.power] < minAmplitude)
            continue;
        double arg = p.phase, rate = 0.0;
        for (int j = 0; j < p.count; ++j) {
            arg += p.multiple[j] * a.value[p.index[j]];
            rate += p.multiple[j] * a.fullRate[p.index[j]];
        }
        double sn, cs;
        detail::fastSinCos(arg, sn, cs);
        const double as = p.amplitude * sn, ac = p.amplitude * cs;
        if (!symmetric) {
            for (int k = 0; k < kNearInstants; ++k) {
                const double x = rate * h[k];
                const double x2 = x * x;
                const double cosX =
                    1.0 - x2 / 2.0 * (1.0 - x2 / 12.0 * (1.0 - x2 / 30.0 * (1.0 - x2 / 56.0)));
                const double sinX =
                    x * (1.0 - x2 / 6.0 * (1.0 - x2 / 20.0 * (1.0 - x2 / 42.0 * (1.0 - x2 / 72.0))));
                sums[k][p.power] += as * cosX + ac * sinX;
            }
            continue;
        }
        // Instants in pairs either side of t0 (h[3] = -h[0], h[2] = -h[1]):
        // cos x is even and sin x odd, so two Taylor series serve the four.
        for (int k = 0; k < kNearInstants / 2; ++k) {
            const double x = rate * halfSpan[k];
            const double x2 = x * x;
            const double cosX =
                1.0 - x2 / 2.0 * (1.0 - x2 / 12.0 * (1.0 - x2 / 30.0 * (1.0 - x2 / 56.0)));
            const double sinX =
                x * (1.0 - x2 / 6.0 * (1.0 - x2 / 20.0 * (1.0 - x2 / 42.0 * (1.0 - x2 / 72.0))));
            const double even = as * cosX, odd = ac * sinX;
            sums[k][p.power] += even + odd;
            sums[kNearInstants - 1 - k][p.power] += even - odd;
        }
    }
    for (int k = 0; k < kNearInstants; ++k) {
        const double t = t0 + h[k];
        out[k] = sums[k][0] + t * (sums[k][1] + t * (sums[k][2] + t * sums[k][3]));
    }
}

struct Geometric {
    double lon, lonRatePerDay, lat, distKm;
};

// Planetary terms below these amplitudes are left out: 0.02" for the full
// position, 0.2" for the fast longitude of moonpos and the phase search
// (where the dropped terms, about 30, add about 0.5" rms). The latitude
// table is cut at 3e-8 rad (T^0) already; its T^1 and T^2 terms count with
// their amplitude times |T|^p against 1e-8 rad (0.002").
constexpr double kMinPlanetaryAmplitudeFull = 1e-7;
constexpr double kMinPlanetaryAmplitudeFast = 1e-6;
constexpr double kMinPlanetaryAmplitudeLatitude = 1e-8;

// The position at jdTT; the planetary terms of the full position are
// taken from pertLon and pertLat when given (perturbationsNear).
LUNAVEX_SERIES_ALWAYS_INLINE Geometric geometricBody(double jdTT, bool withLatitude, const double* pertLon = nullptr,
                                                     const double* pertLat = nullptr)
{
    const double t = (jdTT - kJ2000Jde) / kDaysPerJulianCentury;
    const Arguments a = arguments(t);
    const DelaunayPairs dp(a);
    Geometric g{};
    double v, vr;
    mainSine(elp::kMainLongitude, elp::kMainLongitudeCount, dp, v, vr);
    v += poissonSine(elp::kPoissonLongitude, elp::kPoissonLongitudeCount, dp, t);
    v += pertLon ? *pertLon
                 : perturbations(elp::kPertLongitude, elp::kPertLongitudeCount, a, t,
                                 withLatitude ? kMinPlanetaryAmplitudeFull : kMinPlanetaryAmplitudeFast);
    g.lon = reduce(a.w1 + v + precessionRad(t));
    g.lonRatePerDay = (a.w1Rate + vr + precessionRateRadPerCy(t)) / kDaysPerJulianCentury;
    // Without the latitude only the light time needs the distance: its 8
    // largest terms (within 30 km, 0.1 ms of light time).
    g.distKm = kDistanceScale * mainCosine(elp::kMainDistance, withLatitude ? elp::kMainDistanceCount : 8, dp);
    if (withLatitude) {
        double u, ur;
        mainSine(elp::kMainLatitude, elp::kMainLatitudeCount, dp, u, ur);
        u += poissonSine(elp::kPoissonLatitude, elp::kPoissonLatitudeCount, dp, t);
        u += pertLat ? *pertLat
                     : perturbations(elp::kPertLatitude, elp::kPertLatitudeCount, a, t, kMinPlanetaryAmplitudeLatitude);
        g.lat = u;
    }
    return g;
}

// The two builds of the whole evaluation (SeriesPath.h).
Geometric geometricGeneric(double jdTT, bool withLatitude)
{
    return geometricBody(jdTT, withLatitude);
}

LUNAVEX_SERIES_AVX2_FMA Geometric geometricAvx2Fma(double jdTT, bool withLatitude)
{
    return geometricBody(jdTT, withLatitude);
}

Geometric geometric(double jdTT, bool withLatitude)
{
    return detail::useAvx2Fma() ? geometricAvx2Fma(jdTT, withLatitude) : geometricGeneric(jdTT, withLatitude);
}

// The main problem and the Poisson terms at the kNearInstants instants of
// a window together: the tables are walked once, and each term's product
// for the four instants is one vector operation. The pairs of every
// instant, instant by instant in the inner index.
struct DelaunayLanes {
    double dfRe[kMaxPairs][kNearInstants], dfIm[kMaxPairs][kNearInstants], dfRate[kMaxPairs][kNearInstants];
    double llRe[kMaxPairs][kNearInstants], llIm[kMaxPairs][kNearInstants], llRate[kMaxPairs][kNearInstants];

    LUNAVEX_SERIES_ALWAYS_INLINE explicit DelaunayLanes(const Arguments (&a)[kNearInstants])
    {
        for (int k = 0; k < kNearInstants; ++k) {
            const DelaunayPairs dp(a[k]);
            for (int i = 0; i < elp::kPairsDFCount; ++i) {
                dfRe[i][k] = dp.dfRe[i];
                dfIm[i][k] = dp.dfIm[i];
                dfRate[i][k] = dp.dfRate[i];
            }
            for (int i = 0; i < elp::kPairsLLCount; ++i) {
                llRe[i][k] = dp.llRe[i];
                llIm[i][k] = dp.llIm[i];
                llRate[i][k] = dp.llRate[i];
            }
        }
    }
};

// mainSine at the instants (with the rate only when asked).
template <bool kWithRate>
LUNAVEX_SERIES_ALWAYS_INLINE void mainSineLanes(const elp::MainTerm* terms, int count, const DelaunayLanes& dp,
                                                double (&value)[kNearInstants], double (&rate)[kNearInstants])
{
    double v[kNearInstants] = {}, r[kNearInstants] = {};
    int i = 0;
    if (kWithRate) {
        for (; i < count && std::fabs(terms[i].amplitude) >= kRateAmplitude; ++i) {
            const elp::MainTerm& t = terms[i];
            const double *dRe = dp.dfRe[t.df], *dIm = dp.dfIm[t.df], *dRate = dp.dfRate[t.df];
            const double *lRe = dp.llRe[t.ll], *lIm = dp.llIm[t.ll], *lRate = dp.llRate[t.ll];
            for (int k = 0; k < kNearInstants; ++k) {
                v[k] += t.amplitude * (dRe[k] * lIm[k] + dIm[k] * lRe[k]);
                r[k] += t.amplitude * (dRe[k] * lRe[k] - dIm[k] * lIm[k]) * (dRate[k] + lRate[k]);
            }
        }
    }
    for (; i < count; ++i) {
        const elp::MainTerm& t = terms[i];
        const double *dRe = dp.dfRe[t.df], *dIm = dp.dfIm[t.df];
        const double *lRe = dp.llRe[t.ll], *lIm = dp.llIm[t.ll];
        for (int k = 0; k < kNearInstants; ++k)
            v[k] += t.amplitude * (dRe[k] * lIm[k] + dIm[k] * lRe[k]);
    }
    for (int k = 0; k < kNearInstants; ++k) {
        value[k] = v[k];
        rate[k] = r[k];
    }
}

LUNAVEX_SERIES_ALWAYS_INLINE void mainCosineLanes(const elp::MainTerm* terms, int count, const DelaunayLanes& dp,
                                                  double (&value)[kNearInstants])
{
    double v[kNearInstants] = {};
    for (int i = 0; i < count; ++i) {
        const elp::MainTerm& t = terms[i];
        const double *dRe = dp.dfRe[t.df], *dIm = dp.dfIm[t.df];
        const double *lRe = dp.llRe[t.ll], *lIm = dp.llIm[t.ll];
        for (int k = 0; k < kNearInstants; ++k)
            v[k] += t.amplitude * (dRe[k] * lRe[k] - dIm[k] * lIm[k]);
    }
    for (int k = 0; k < kNearInstants; ++k)
        value[k] = v[k];
}

LUNAVEX_SERIES_ALWAYS_INLINE void poissonSineLanes(const elp::PoissonTerm* terms, int count, const DelaunayLanes& dp,
                                                   const double (&t)[kNearInstants], double (&value)[kNearInstants])
{
    double sums[4][kNearInstants] = {};
    for (int i = 0; i < count; ++i) {
        const elp::PoissonTerm& p = terms[i];
        const double *dRe = dp.dfRe[p.df], *dIm = dp.dfIm[p.df];
        const double *lRe = dp.llRe[p.ll], *lIm = dp.llIm[p.ll];
        for (int k = 0; k < kNearInstants; ++k)
            sums[p.power][k] += p.amplitude * (dRe[k] * lIm[k] + dIm[k] * lRe[k]);
    }
    for (int k = 0; k < kNearInstants; ++k)
        value[k] = sums[0][k] + t[k] * (sums[1][k] + t[k] * (sums[2][k] + t[k] * sums[3][k]));
}

// Full positions at jdCentreTT + offsetDays[k] (within 0.25 day), the
// planetary terms from perturbationsNear; as geometricBody(jd, true) at
// each instant.
LUNAVEX_SERIES_ALWAYS_INLINE void geometricNearBody(double jdCentreTT, const double (&offsetDays)[kNearInstants],
                                                    Geometric (&out)[kNearInstants])
{
    const double t0 = (jdCentreTT - kJ2000Jde) / kDaysPerJulianCentury;
    const Arguments a0 = arguments(t0);
    double jd[kNearInstants], h[kNearInstants];
    for (int k = 0; k < kNearInstants; ++k) {
        jd[k] = jdCentreTT + offsetDays[k];
        h[k] = (jd[k] - kJ2000Jde) / kDaysPerJulianCentury - t0;
    }
    // Symmetric to 1e-12 day: the terms' angles then differ from the exact
    // ones by less than 2e-12 rad.
    const bool symmetric = std::fabs(offsetDays[0] + offsetDays[3]) < 1e-12 &&
                           std::fabs(offsetDays[1] + offsetDays[2]) < 1e-12;
    double pertLon[kNearInstants], pertLat[kNearInstants];
    perturbationsNear(elp::kPertLongitude, elp::kPertLongitudeCount, a0, t0, h, symmetric, kMinPlanetaryAmplitudeFull,
                      pertLon);
    perturbationsNear(elp::kPertLatitude, elp::kPertLatitudeCount, a0, t0, h, symmetric,
                      kMinPlanetaryAmplitudeLatitude, pertLat);
    double t[kNearInstants];
    Arguments a[kNearInstants];
    for (int k = 0; k < kNearInstants; ++k) {
        t[k] = (jd[k] - kJ2000Jde) / kDaysPerJulianCentury;
        a[k] = arguments(t[k]);
    }
    const DelaunayLanes dp(a);
    double lon[kNearInstants], lonRate[kNearInstants], lonPoisson[kNearInstants];
    double lat[kNearInstants], latRate[kNearInstants], latPoisson[kNearInstants], dist[kNearInstants];
    mainSineLanes<true>(elp::kMainLongitude, elp::kMainLongitudeCount, dp, lon, lonRate);
    poissonSineLanes(elp::kPoissonLongitude, elp::kPoissonLongitudeCount, dp, t, lonPoisson);
    mainCosineLanes(elp::kMainDistance, elp::kMainDistanceCount, dp, dist);
    mainSineLanes<false>(elp::kMainLatitude, elp::kMainLatitudeCount, dp, lat, latRate);
    poissonSineLanes(elp::kPoissonLatitude, elp::kPoissonLatitudeCount, dp, t, latPoisson);
    for (int k = 0; k < kNearInstants; ++k) {
        double v = lon[k];
        v += lonPoisson[k];
        v += pertLon[k];
        out[k].lon = reduce(a[k].w1 + v + precessionRad(t[k]));
        out[k].lonRatePerDay = (a[k].w1Rate + lonRate[k] + precessionRateRadPerCy(t[k])) / kDaysPerJulianCentury;
        out[k].distKm = kDistanceScale * dist[k];
        double u = lat[k];
        u += latPoisson[k];
        u += pertLat[k];
        out[k].lat = u;
    }
}

void geometricNearGeneric(double jdCentreTT, const double (&offsetDays)[kNearInstants],
                          Geometric (&out)[kNearInstants])
{
    geometricNearBody(jdCentreTT, offsetDays, out);
}

LUNAVEX_SERIES_AVX2_FMA void geometricNearAvx2Fma(double jdCentreTT, const double (&offsetDays)[kNearInstants],
                                                  Geometric (&out)[kNearInstants])
{
    geometricNearBody(jdCentreTT, offsetDays, out);
}

} // namespace

MoonPosition moonGeometric(double jdTT)
{
    const Geometric g = geometric(jdTT, true);
    return {g.lon, g.lat, g.distKm};
}

MoonPosition moonApparent(double jdTT)
{
    return moonApparent(jdTT, nutationInLongitudeRad(jdTT));
}

MoonPosition moonApparent(double jdTT, double nutationLonRad)
{
    const Geometric g = geometric(jdTT, true);
    const double lightTimeDays = g.distKm * kLightTimeDaysPerKm;
    MoonPosition p;
    p.lonRad = reduce(g.lon - g.lonRatePerDay * lightTimeDays + nutationLonRad);
    p.latRad = g.lat;
    p.distKm = g.distKm;
    return p;
}

void moonApparentNear(double jdCentreTT, const double (&offsetDays)[4], const double (&nutationLonRad)[4],
                      MoonPosition (&out)[4])
{
    static_assert(kNearInstants == 4);
    Geometric g[kNearInstants];
    if (detail::useAvx2Fma())
        geometricNearAvx2Fma(jdCentreTT, offsetDays, g);
    else
        geometricNearGeneric(jdCentreTT, offsetDays, g);
    for (int k = 0; k < kNearInstants; ++k) {
        const double lightTimeDays = g[k].distKm * kLightTimeDaysPerKm;
        out[k].lonRad = reduce(g[k].lon - g[k].lonRatePerDay * lightTimeDays + nutationLonRad[k]);
        out[k].latRad = g[k].lat;
        out[k].distKm = g[k].distKm;
    }
}

double moonApparentLongitudeRad(double jdTT)
{
    const Geometric g = geometric(jdTT, false);
    const double lightTimeDays = g.distKm * kLightTimeDaysPerKm;
    return reduce(g.lon - g.lonRatePerDay * lightTimeDays + nutationInLongitudeRad(jdTT));
}

LongitudeAndRate moonLongitudeAndRate(double jdTT)
{
    const Geometric g = geometric(jdTT, false);
    const double lightTimeDays = g.distKm * kLightTimeDaysPerKm;
    return {reduce(g.lon - g.lonRatePerDay * lightTimeDays), g.lonRatePerDay};
}

} // namespace lunavex::theory
