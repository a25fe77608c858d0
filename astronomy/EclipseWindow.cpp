// Chebyshev interpolation of the Sun's and the Moon's positions over the
// hours of one eclipse (see EclipseWindow.h).
#include "astronomy/EclipseWindow.h"

#include "platform/base/Angles.h"
#include "astronomy/SolarTheory.h"
#include "astronomy/LunarTheory.h"

#include <cmath>

namespace lunavex::eclipse {
namespace {

using angles::kPi;

// Value brought within pi of reference (longitudes near 0/2pi).
double unwrap(double value, double reference)
{
    return value - 2 * kPi * std::round((value - reference) / (2 * kPi));
}

} // namespace

BodyPositions positionsAt(double jdTT)
{
    // One nutation for both bodies.
    const double nutationLonRad = theory::nutationInLongitudeRad(jdTT);
    const theory::MoonPosition m = theory::moonApparent(jdTT, nutationLonRad);
    const theory::SunPosition s = theory::sunApparent(jdTT, nutationLonRad);
    return {m.lonRad, m.latRad, m.distKm, s.lonRad, s.latRad, s.distAU};
}

PositionWindow::PositionWindow(double jdCentreTT)
    : centre_(jdCentreTT)
{
    std::array<std::array<double, kNodes>, kQuantities> samples{};
    // Longitudes unwrapped around the first node's (the Moon moves 0.1 rad
    // over the window).
    // The Sun at the nodes from one evaluation of its series at the centre
    // (SolarTheory.h: within 1e-6" of evaluating it at each node).
    // The Moon's planetary terms likewise (LunarTheory.h).
    static_assert(kNodes == 4);
    const theory::SunSeriesNear sunNear = theory::sunSeriesNear(jdCentreTT);
    double offsetDays[kNodes], nutationLonRad[kNodes];
    for (int k = 0; k < kNodes; ++k) {
        offsetDays[k] = kHalfSpanDays * std::cos(kPi * (k + 0.5) / kNodes);
        nutationLonRad[k] = theory::nutationInLongitudeRad(jdCentreTT + offsetDays[k]);
    }
    theory::MoonPosition moon[kNodes];
    theory::moonApparentNear(jdCentreTT, offsetDays, nutationLonRad, moon);
    double moonRef = 0, sunRef = 0;
    for (int k = 0; k < kNodes; ++k) {
        const double jdTT = jdCentreTT + offsetDays[k];
        const theory::MoonPosition& m = moon[k];
        const theory::SunPosition s = theory::sunApparentNear(sunNear, jdTT, nutationLonRad[k]);
        const BodyPositions p{m.lonRad, m.latRad, m.distKm, s.lonRad, s.latRad, s.distAU};
        if (k == 0) {
            moonRef = p.moonLonRad;
            sunRef = p.sunLonRad;
        }
        samples[0][k] = unwrap(p.moonLonRad, moonRef);
        samples[1][k] = p.moonLatRad;
        samples[2][k] = p.moonDistKm;
        samples[3][k] = unwrap(p.sunLonRad, sunRef);
        samples[4][k] = p.sunLatRad;
        samples[5][k] = p.sunDistAU;
    }
    for (int q = 0; q < kQuantities; ++q) {
        for (int j = 0; j < kNodes; ++j) {
            double sum = 0;
            for (int k = 0; k < kNodes; ++k)
                sum += samples[q][k] * std::cos(kPi * j * (k + 0.5) / kNodes);
            coeff_[q][j] = sum * 2.0 / kNodes;
        }
        coeff_[q][0] *= 0.5;
    }
}

double PositionWindow::elongationInstant(double jdTT, double elongationRad) const
{
    // Newton steps on the elongation; its rate from a step of a minute.
    constexpr double kStepDays = 1.0 / 1440.0;
    const auto offset = [&](double t) {
        const BodyPositions p = at(t);
        return unwrap(p.moonLonRad - p.sunLonRad - elongationRad, 0.0);
    };
    double t = jdTT;
    for (int i = 0; i < 4; ++i) {
        const double f = offset(t);
        const double rate = (offset(t + kStepDays) - f) / kStepDays;
        const double dt = -f / rate;
        t += dt;
        if (std::fabs(dt) < 1e-8)  // 1 ms
            break;
    }
    return t;
}

BodyPositions PositionWindow::at(double jdTT) const
{
    const double x = (jdTT - centre_) / kHalfSpanDays;
    if (!(std::fabs(x) <= 1.0))
        return positionsAt(jdTT);
    // Clenshaw recurrence for sum c_j T_j(x).
    double out[kQuantities];
    for (int q = 0; q < kQuantities; ++q) {
        double b1 = 0, b2 = 0;
        for (int j = kNodes - 1; j >= 1; --j) {
            const double b0 = 2 * x * b1 - b2 + coeff_[q][j];
            b2 = b1;
            b1 = b0;
        }
        out[q] = x * b1 - b2 + coeff_[q][0];
    }
    return {out[0], out[1], out[2], out[3], out[4], out[5]};
}

} // namespace lunavex::eclipse
