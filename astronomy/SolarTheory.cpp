// The Sun's geocentric position from the truncated VSOP87D Earth series
// (Meeus, Astronomical Algorithms, ch. 25 "higher accuracy" and ch. 32).
#include "astronomy/SolarTheory.h"
#include "astronomy/Constants.h"

#include "platform/base/Angles.h"
#include "astronomy/FastTrig.h"
#include "astronomy/Vsop87Earth.h"
#include "astronomy/SeriesPath.h"

#include <cmath>

namespace lunavex::theory {
namespace {

using angles::kArcsecToRad;
using angles::kPi;
using angles::kTwoPi;
constexpr double kAberrationRad = 20.4898 * kArcsecToRad;  // at 1 AU

double normalize(double a)
{
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

using detail::fastCos;
using detail::fastSinCos;

// sum_k tau^k sum_i A cos(B + C tau) and its derivative d/dtau; terms with
// A |tau|^k below minAmplitude (1e-8 units) are left out (each series is
// sorted by decreasing amplitude).
struct ValueRate {
    double value = 0, rate = 0;
};

LUNAVEX_SERIES_ALWAYS_INLINE ValueRate evaluateWithRateBody(const vsop::Series* series, int powers, double tau,
                                                          double minAmplitude)
{
    ValueRate out;
    double tauPow = 1.0;      // tau^k
    double tauPowPrev = 0.0;  // k * tau^(k-1)
    double absTauPow = 1.0;
    for (int k = 0; k < powers; ++k) {
        double sum = 0.0, dsum = 0.0;
        for (int i = 0; i < series[k].count; ++i) {
            const vsop::Term& t = series[k].terms[i];
            if (t.a * absTauPow < minAmplitude)
                break;
            double sn, cs;
            fastSinCos(t.b + t.c * tau, sn, cs);
            sum += t.a * cs;
            dsum -= t.a * t.c * sn;
        }
        out.value += sum * tauPow;
        out.rate += dsum * tauPow + sum * tauPowPrev;
        tauPowPrev = (k + 1) * tauPow;
        tauPow *= tau;
        absTauPow = std::fabs(tauPow);
    }
    out.value *= 1e-8;
    out.rate *= 1e-8;
    return out;
}

LUNAVEX_SERIES_ALWAYS_INLINE double evaluateValueBody(const vsop::Series* series, int powers, double tau,
                                                   double minAmplitude)
{
    double result = 0.0, tauPow = 1.0;
    for (int k = 0; k < powers; ++k) {
        const double absTauPow = std::fabs(tauPow);
        double sum = 0.0;
        for (int i = 0; i < series[k].count; ++i) {
            const vsop::Term& t = series[k].terms[i];
            if (t.a * absTauPow < minAmplitude)
                break;
            sum += t.a * fastCos(t.b + t.c * tau);
        }
        result += sum * tauPow;
        tauPow *= tau;
    }
    return result * 1e-8;
}

// The sum sum_i A cos(B + C tau) of one series and its first four
// derivatives in tau, every term.
LUNAVEX_SERIES_ALWAYS_INLINE void sumWithDerivativesBody(const vsop::Series& series, double tau, double (&out)[5])
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
    for (int i = 0; i < series.count; ++i) {
        const vsop::Term& t = series.terms[i];
        double sn, cs;
        fastSinCos(t.b + t.c * tau, sn, cs);
        const double ac = t.a * cs, as = t.a * t.c * sn;
        s0 += ac;
        s1 -= as;
        s2 -= ac * t.c * t.c;
        s3 += as * t.c * t.c;
        s4 += ac * (t.c * t.c) * (t.c * t.c);
    }
    out[0] = s0;
    out[1] = s1;
    out[2] = s2;
    out[3] = s3;
    out[4] = s4;
}

// The two builds of each kernel (SeriesPath.h).
ValueRate evaluateWithRateGeneric(const vsop::Series* series, int powers, double tau, double minAmplitude)
{
    return evaluateWithRateBody(series, powers, tau, minAmplitude);
}

LUNAVEX_SERIES_AVX2_FMA ValueRate evaluateWithRateAvx2Fma(const vsop::Series* series, int powers, double tau,
                                                           double minAmplitude)
{
    return evaluateWithRateBody(series, powers, tau, minAmplitude);
}

ValueRate evaluateWithRate(const vsop::Series* series, int powers, double tau, double minAmplitude)
{
    return detail::useAvx2Fma() ? evaluateWithRateAvx2Fma(series, powers, tau, minAmplitude)
                                : evaluateWithRateGeneric(series, powers, tau, minAmplitude);
}

double evaluateValueGeneric(const vsop::Series* series, int powers, double tau, double minAmplitude)
{
    return evaluateValueBody(series, powers, tau, minAmplitude);
}

LUNAVEX_SERIES_AVX2_FMA double evaluateValueAvx2Fma(const vsop::Series* series, int powers, double tau,
                                                     double minAmplitude)
{
    return evaluateValueBody(series, powers, tau, minAmplitude);
}

double evaluateValue(const vsop::Series* series, int powers, double tau, double minAmplitude)
{
    return detail::useAvx2Fma() ? evaluateValueAvx2Fma(series, powers, tau, minAmplitude)
                                : evaluateValueGeneric(series, powers, tau, minAmplitude);
}

// Every series of the Earth with its derivatives at tau.
template <int LPowers, int BPowers, int RPowers>
LUNAVEX_SERIES_ALWAYS_INLINE void allSumsWithDerivatives(double tau, double (&l)[LPowers][5],
                                                         double (&b)[BPowers][5], double (&r)[RPowers][5])
{
    for (int k = 0; k < LPowers; ++k)
        sumWithDerivativesBody(vsop::kEarthL[k], tau, l[k]);
    for (int k = 0; k < BPowers; ++k)
        sumWithDerivativesBody(vsop::kEarthB[k], tau, b[k]);
    for (int k = 0; k < RPowers; ++k)
        sumWithDerivativesBody(vsop::kEarthR[k], tau, r[k]);
}

void allSumsGeneric(double tau, double (&l)[6][5], double (&b)[3][5], double (&r)[5][5])
{
    allSumsWithDerivatives(tau, l, b, r);
}

LUNAVEX_SERIES_AVX2_FMA void allSumsAvx2Fma(double tau, double (&l)[6][5], double (&b)[3][5], double (&r)[5][5])
{
    allSumsWithDerivatives(tau, l, b, r);
}

// sum_k tau^k S_k(tau) at tau0 + h from the Taylor expansions of S_k at tau0
// (the powers of tau exact).
template <int Powers>
double valueNear(const double (&sums)[Powers][5], double tau0, double h)
{
    const double tau = tau0 + h;
    double result = 0.0;
    for (int k = Powers - 1; k >= 0; --k) {
        const double* c = sums[k];
        result = result * tau + (c[0] + h * (c[1] + h * (c[2] * 0.5 + h * (c[3] * (1.0 / 6.0) + h * (c[4] * (1.0 / 24.0))))));
    }
    return result * 1e-8;
}

// Longitude terms whose amplitude times |tau|^k is below 0.1" (5e-7 rad)
// are left out of the fast paths (about 0.3" rms, 1.2" at most in
// 1000..3000, see SunMoonPositionTest);
// the distance for the aberration needs only 1e-4 relative accuracy.
constexpr double kMinLongitudeAmplitude = 50.0;
constexpr double kMinAberrationDistanceAmplitude = 5000.0;

// VSOP87D's equinox of date carries the IAU 1976 precession rate (Lieske
// 1977: 5029.0966" T + 1.11113" T^2 - 0.000006" T^3); the program's equinox
// of date, like the Moon's, follows IAU 2006 (Capitaine et al. 2003:
// 5028.796195" T + 1.1054348" T^2 + 0.00007964" T^3 + ...). Their
// difference up to T^3 is added to the VSOP87D longitude (the higher terms
// of both agree; measured against DE431 over -3200..6000).
double precessionDifferenceRad(double t)
{
    return t * (-0.300405 + t * (-0.0056952 + t * 0.00008564)) * kArcsecToRad;
}

// Heliocentric VSOP87D longitude -> geocentric longitude of date: lambda =
// L + 180 deg - 0.09033" (the FK5 correction of Meeus 32.3). The latitude
// stays on VSOP87's dynamical ecliptic, beta = -B: Meeus' FK5 term
// d-beta = 0.03916" (cos lambda' - sin lambda') would take it 0.04" away
// from DE431's ecliptic of date (measured over 1800..2400: 0.039" rms with
// it, 0.006" without), and the Moon's latitude is referred to that ecliptic.
struct Fk5 {
    double lonRad, latRad;
};

Fk5 toFk5(double heliocentricL, double heliocentricB, double t)
{
    const double lon = heliocentricL + kPi + precessionDifferenceRad(t);
    return {lon - 0.09033 * kArcsecToRad, -heliocentricB};
}

} // namespace

SunPosition sunGeometric(double jdTT)
{
    const double tau = (jdTT - kJ2000Jde) / kDaysPerJulianMillennium;
    const double l = evaluateValue(vsop::kEarthL, 6, tau, 0.0);
    const double b = evaluateValue(vsop::kEarthB, 3, tau, 0.0);
    const double r = evaluateValue(vsop::kEarthR, 5, tau, 0.0);
    const Fk5 fk5 = toFk5(l, b, tau * 10.0);
    SunPosition out;
    out.lonRad = normalize(fk5.lonRad);
    out.latRad = fk5.latRad;
    out.distAU = r;
    return out;
}

SunSeriesNear sunSeriesNear(double jdTT)
{
    SunSeriesNear near;
    near.jdTT = jdTT;
    const double tau = (jdTT - 2451545.0) / 365250.0;
    if (detail::useAvx2Fma())
        allSumsAvx2Fma(tau, near.l, near.b, near.r);
    else
        allSumsGeneric(tau, near.l, near.b, near.r);
    return near;
}

SunPosition sunApparentNear(const SunSeriesNear& near, double jdTT, double nutationLonRad)
{
    const double tau0 = (near.jdTT - 2451545.0) / 365250.0;
    const double tau = (jdTT - 2451545.0) / 365250.0;
    const double h = tau - tau0;
    const double l = valueNear(near.l, tau0, h);
    const double b = valueNear(near.b, tau0, h);
    const double r = valueNear(near.r, tau0, h);
    const Fk5 fk5 = toFk5(l, b, tau * 10.0);
    SunPosition p;
    p.lonRad = normalize(normalize(fk5.lonRad) + nutationLonRad - kAberrationRad / r);
    p.latRad = fk5.latRad;
    p.distAU = r;
    return p;
}

SunPosition sunApparent(double jdTT)
{
    return sunApparent(jdTT, nutationInLongitudeRad(jdTT));
}

SunPosition sunApparent(double jdTT, double nutationLonRad)
{
    SunPosition p = sunGeometric(jdTT);
    p.lonRad = normalize(p.lonRad + nutationLonRad - kAberrationRad / p.distAU);
    return p;
}

double sunApparentLongitudeRad(double jdTT)
{
    const double tau = (jdTT - kJ2000Jde) / kDaysPerJulianMillennium;
    const double l = evaluateValue(vsop::kEarthL, 6, tau, kMinLongitudeAmplitude);
    const double r = evaluateValue(vsop::kEarthR, 2, tau, kMinAberrationDistanceAmplitude);
    const Fk5 fk5 = toFk5(l, 0.0, tau * 10.0);
    return normalize(fk5.lonRad + nutationInLongitudeRad(jdTT) - kAberrationRad / r);
}

LongitudeAndRate sunAberratedLongitudeAndRate(double jdTT)
{
    const double tau = (jdTT - kJ2000Jde) / kDaysPerJulianMillennium;
    const ValueRate l = evaluateWithRate(vsop::kEarthL, 6, tau, kMinLongitudeAmplitude);
    const double r = evaluateValue(vsop::kEarthR, 2, tau, kMinAberrationDistanceAmplitude);
    const Fk5 fk5 = toFk5(l.value, 0.0, tau * 10.0);
    LongitudeAndRate out;
    out.lonRad = normalize(fk5.lonRad - kAberrationRad / r);
    out.rateRadPerDay = l.rate / kDaysPerJulianMillennium;
    return out;
}

double sunAberratedLongitudeRad(double jdTT)
{
    const double tau = (jdTT - kJ2000Jde) / kDaysPerJulianMillennium;
    const double l = evaluateValue(vsop::kEarthL, 6, tau, kMinLongitudeAmplitude);
    const double r = evaluateValue(vsop::kEarthR, 2, tau, kMinAberrationDistanceAmplitude);
    return normalize(toFk5(l, 0.0, tau * 10.0).lonRad - kAberrationRad / r);
}

} // namespace lunavex::theory
