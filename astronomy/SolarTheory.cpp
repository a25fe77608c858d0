// The Sun's geocentric position from the truncated VSOP87D Earth series
// (Meeus, Astronomical Algorithms, ch. 25 "higher accuracy" and ch. 32).
#include "astronomy/SolarTheory.h"
#include "astronomy/Constants.h"

#include "platform/base/Angles.h"
#include "astronomy/FastTrig.h"
#include "astronomy/Vsop87Earth.h"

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

ValueRate evaluateWithRate(const vsop::Series* series, int powers, double tau, double minAmplitude)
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

double evaluateValue(const vsop::Series* series, int powers, double tau, double minAmplitude)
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

SunPosition sunApparent(double jdTT)
{
    SunPosition p = sunGeometric(jdTT);
    p.lonRad = normalize(p.lonRad + nutationInLongitudeRad(jdTT) - kAberrationRad / p.distAU);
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
