// Instants of the true lunar phases: the apparent elongation of the Moon
// (apparent Moon longitude minus apparent Sun longitude) reaches
// phase * 90 degrees; the nutation is common to both and cancels.
//
// Search: the mean phase (Meeus 49.1) with the largest periodic terms of
// Meeus ch. 49 lands within a few minutes of the true phase; one Newton step
// on the full elongation and its rate follows. Newton converges
// quadratically here (elongation rate 0.17 .. 0.27 rad/day, its change
// below 0.01 rad/day^2), so a start within 10 minutes lands within 0.1 s.
// Should a start be farther off (never seen over the supported range, see
// LunarPhasesTest.NewtonConverges), more steps follow.
#include "astronomy/LunarTheory.h"
#include "astronomy/Constants.h"

#include "platform/base/Angles.h"
#include "platform/base/FloorDiv.h"
#include "astronomy/SolarTheory.h"

#include <cmath>

namespace lunavex::theory {
namespace {

using angles::kDegToRad;
using angles::kPi;
using angles::kTwoPi;

// Lunations beyond the supported ones (about 80 years) still get the full
// search.
constexpr int32_t kRangeMargin = 1000;

// A first Newton step longer than this (days, 10 minutes) means the start
// was too far for one step to converge to 0.1 s: more steps follow.
constexpr double kLargestFirstStepDays = 10.0 / 1440.0;

// Reduce to (-pi, pi].
double centered(double a)
{
    return a - kTwoPi * std::floor((a + kPi) / kTwoPi);
}

// Mean phase plus the periodic terms of Meeus ch. 49 down to 0.00017 day
// (new moon, full moon, quarters); within a few minutes of the true phase.
// phase is 0..3.
double meeusPhaseEstimate(int32_t lunation, int phase, double meanJd)
{
    const double k = static_cast<double>(lunation) + phase / 4.0;
    const double t = k / 1236.85;  // Julian centuries from J2000 (approx.)
    const double t2 = t * t;
    const MeanPhaseArguments a = meanPhaseArguments(k);
    const double e = a.eccentricityFactor;
    const double m = a.sunAnomalyRad;
    const double mp = a.moonAnomalyRad;
    const double f = a.argLatitudeRad;
    const double om = a.nodeRad;
    double c;
    if (phase == 0 || phase == 2) {
        const bool nm = phase == 0;
        c = (nm ? -0.40720 : -0.40614) * std::sin(mp) + (nm ? 0.17241 : 0.17302) * e * std::sin(m) +
            (nm ? 0.01608 : 0.01614) * std::sin(2 * mp) + (nm ? 0.01039 : 0.01043) * std::sin(2 * f) +
            (nm ? 0.00739 : 0.00734) * e * std::sin(mp - m) - (nm ? 0.00514 : 0.00515) * e * std::sin(mp + m) +
            (nm ? 0.00208 : 0.00209) * e * e * std::sin(2 * m) - 0.00111 * std::sin(mp - 2 * f) -
            0.00057 * std::sin(mp + 2 * f) + 0.00056 * e * std::sin(2 * mp + m) - 0.00042 * std::sin(3 * mp) +
            0.00042 * e * std::sin(m + 2 * f) + 0.00038 * e * std::sin(m - 2 * f) -
            0.00024 * e * std::sin(2 * mp - m) - 0.00017 * std::sin(om);
    } else {
        c = -0.62801 * std::sin(mp) + 0.17172 * e * std::sin(m) - 0.01183 * e * std::sin(mp + m) +
            0.00862 * std::sin(2 * mp) + 0.00804 * std::sin(2 * f) + 0.00454 * e * std::sin(mp - m) +
            0.00204 * e * e * std::sin(2 * m) - 0.00180 * std::sin(mp - 2 * f) - 0.00070 * std::sin(mp + 2 * f) -
            0.00040 * std::sin(3 * mp) - 0.00034 * e * std::sin(2 * mp - m) + 0.00032 * e * std::sin(m + 2 * f) +
            0.00032 * e * std::sin(m - 2 * f) - 0.00028 * e * e * std::sin(mp + 2 * m) +
            0.00027 * e * std::sin(2 * mp + m) - 0.00017 * std::sin(om);
        const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mp);
        c += phase == 1 ? w : -w;
    }
    // The three largest planetary arguments of Meeus 49.
    c += 0.000325 * std::sin((299.77 + 0.107408 * k - 0.009173 * t2) * kDegToRad) +
         0.000165 * std::sin((251.88 + 0.016321 * k) * kDegToRad) +
         0.000164 * std::sin((251.83 + 26.651886 * k) * kDegToRad);
    // The theory's mean elongation accelerates by -6.826"/cy^2 where Meeus
    // has -6.775"/cy^2: 0.00000117 T^2 days later (4.5 minutes at -3200).
    return meanJd + c + 0.00000117 * t2;
}

// The Sun's rate of longitude (rad/day) to 1e-5 of the elongation rate:
// mean motion times (1 + 2 e cos M + 5/2 e^2 cos 2M).
double sunRateRadPerDay(double jdTT)
{
    const double t = (jdTT - kJ2000Jde) / kDaysPerJulianCentury;
    const double m = (357.52911 + 35999.05029 * t) * kDegToRad;
    const double e = 0.016708634 - 0.000042037 * t;
    return 0.0172027916 * (1.0 + 2.0 * e * std::cos(m) + 2.5 * e * e * std::cos(2.0 * m));
}

struct Residual {
    double value, rate;
};

// The full elongation; its rate from the full Moon and the Sun's mean
// motion with the equation of centre.
Residual fullResidual(double jdTT, double targetRad)
{
    const LongitudeAndRate moon = moonLongitudeAndRate(jdTT);
    const double sun = sunAberratedLongitudeRad(jdTT);
    return {centered(moon.lonRad - sun - targetRad), moon.rateRadPerDay - sunRateRadPerDay(jdTT)};
}

} // namespace

double meanPhaseJdTT(int32_t lunation, int phase)
{
    const double k = static_cast<double>(lunation) + floorMod(phase, 4) / 4.0;
    const double t = k / 1236.85;  // Julian centuries from J2000 (approx.)
    const double t2 = t * t;
    // Meeus 49.1; its linear term is the mean month at J2000 of this
    // polynomial (29.530588861 days), which its t^2 terms then vary.
    return kLunation0MeanNewMoonJde + 29.530588861 * k + t2 * (0.00015437 + t * (-0.000000150 + t * 0.00000000073));
}

double phaseEstimateJdTT(int32_t lunation, int phase)
{
    const int p = floorMod(phase, 4);
    return meeusPhaseEstimate(lunation, p, meanPhaseJdTT(lunation, p));
}

MeanPhaseArguments meanPhaseArguments(double k)
{
    const double t = k / 1236.85;  // Julian centuries from J2000 (approx.), |t| < 53
    const double t2 = t * t;
    return {
        1.0 - t * (0.002516 + t * 0.0000074),
        (2.5534 + 29.10535670 * k - t2 * (0.0000014 + t * 0.00000011)) * kDegToRad,
        (201.5643 + 385.81693528 * k + t2 * (0.0107582 + t * (0.00001238 - t * 0.000000058))) * kDegToRad,
        (160.7108 + 390.67050284 * k - t2 * (0.0016118 + t * (0.00000227 - t * 0.000000011))) * kDegToRad,
        (124.7746 - 1.56375588 * k + t2 * (0.0020672 + t * 0.00000215)) * kDegToRad,
    };
}

double phaseJdTT(int32_t lunation, int phase)
{
    const int p = floorMod(phase, 4);
    if (lunation < kFirstLunation - kRangeMargin || lunation > kLastLunation + kRangeMargin) {
        // Far outside the theories' range (only a caller's fault brings a
        // lunation here): the mean phase of a constant synodic month, finite
        // and increasing for every int32 lunation.
        return kLunation0MeanNewMoonJde + kMeanSynodicMonthDays * (static_cast<double>(lunation) + p / 4.0);
    }
    const double target = p * (kPi / 2.0);
    double jd = phaseEstimateJdTT(lunation, p);
    // One step from the estimate; more only if it was far off (never over
    // the supported range, see LunarPhasesTest.NewtonConverges).
    for (int i = 0; i < 8; ++i) {
        const Residual r = fullResidual(jd, target);
        const double step = r.value / r.rate;
        jd -= step;
        if (std::fabs(step) < (i == 0 ? kLargestFirstStepDays : 1e-6))
            break;
    }
    return jd;
}

} // namespace lunavex::theory
