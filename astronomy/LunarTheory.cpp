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
// its phases were 15 s off at -3200 (these: 85 s) and 115 s at 6000
// (these: 10 s), see LunarPhasesTest.SecularAccelerationAtBothEnds.
constexpr double kDw1_0 = -0.10525, kDw2_0 = 0.16826, kDw3_0 = -0.10760;
constexpr double kDeart_0 = -0.04012, kDperi = -0.04854;
constexpr double kDw1_1 = -0.32311, kDgam = 0.00069, kDe = 0.00005;
constexpr double kDeart_1 = 0.01442, kDep = 0.00226;
constexpr double kDw2_1 = 0.08017, kDw3_1 = -0.04317;
constexpr double kDw1_2 = -0.03794, kDw1_3 = 0.0, kDw1_4 = 0.0;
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

// Polynomial a0 + a1 T + ... + a4 T^4 in arcseconds -> radians, reduced.
struct Poly {
    double a0, a1, a2, a3, a4;
};

constexpr Poly kW1{(218.0 * 3600 + 18 * 60 + 59.95571 + kDw1_0), kW11,
                   -6.8084 + kDw1_2, 0.006604 + kDw1_3, -0.00003169 + kDw1_4};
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
void evalPoly(const Poly& p, double t, double& value, double& rate)
{
    // The linear term dominates: reduce it separately to keep precision
    // (|a1 T| < 1e11" over +-60 centuries).
    const double linear = reduceArcsec(p.a1 * t);
    const double rest = p.a0 + t * t * (p.a2 + t * (p.a3 + t * p.a4));
    value = reduce((linear + rest) * kArcsecToRad);
    rate = (p.a1 + t * (2.0 * p.a2 + t * (3.0 * p.a3 + t * 4.0 * p.a4))) * kArcsecToRad;
}

// The 13 arguments of the series (D F l l' Me Ve EM Ma Ju Sa Ur Ne zeta),
// the rates of the first four (rad/cy), and W1.
struct Arguments {
    double value[13];
    double rate[4];
    double w1, w1Rate;
};

Arguments arguments(double t)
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

    explicit DelaunayPairs(const Arguments& a)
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

    static void combine(const elp::Pair* pairs, int count, const double* aRe, const double* aIm, const double* bRe,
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
void mainSine(const elp::MainTerm* terms, int count, const DelaunayPairs& dp, double& value, double& rate)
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

double mainCosine(const elp::MainTerm* terms, int count, const DelaunayPairs& dp)
{
    double v = 0.0;
    for (int i = 0; i < count; ++i)
        v += terms[i].amplitude * dp.re(terms[i].df, terms[i].ll);
    return v;
}

// Poisson terms in the Delaunay arguments: sum_p T^p sum A sin(...).
double poissonSine(const elp::PoissonTerm* terms, int count, const DelaunayPairs& dp, double t)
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
double perturbations(const elp::PertTerm* terms, int count, const Arguments& a, double t, double minAmplitude)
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

Geometric geometric(double jdTT, bool withLatitude)
{
    const double t = (jdTT - kJ2000Jde) / kDaysPerJulianCentury;
    const Arguments a = arguments(t);
    const DelaunayPairs dp(a);
    Geometric g{};
    double v, vr;
    mainSine(elp::kMainLongitude, elp::kMainLongitudeCount, dp, v, vr);
    v += poissonSine(elp::kPoissonLongitude, elp::kPoissonLongitudeCount, dp, t);
    v += perturbations(elp::kPertLongitude, elp::kPertLongitudeCount, a, t,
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
        u += perturbations(elp::kPertLatitude, elp::kPertLatitudeCount, a, t, kMinPlanetaryAmplitudeLatitude);
        g.lat = u;
    }
    return g;
}

} // namespace

MoonPosition moonGeometric(double jdTT)
{
    const Geometric g = geometric(jdTT, true);
    return {g.lon, g.lat, g.distKm};
}

MoonPosition moonApparent(double jdTT)
{
    const Geometric g = geometric(jdTT, true);
    const double lightTimeDays = g.distKm * kLightTimeDaysPerKm;
    MoonPosition p;
    p.lonRad = reduce(g.lon - g.lonRatePerDay * lightTimeDays + nutationInLongitudeRad(jdTT));
    p.latRad = g.lat;
    p.distKm = g.distKm;
    return p;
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
