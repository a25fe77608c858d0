// The March equinox: Meeus, Astronomical Algorithms (2nd ed.), ch. 27.
#include "astronomy/Equinox.h"
#include "astronomy/Constants.h"
#include "platform/base/Angles.h"

#include <array>
#include <cmath>

namespace lunavex {
namespace {

constexpr double kRadiansPerDegree = angles::kDegToRad;

// March equinox, mean instant JDE0 = c0 + c1 Y + c2 Y^2 + c3 Y^3 + c4 Y^4.
// Table 27.A, years -1000..+1000, Y = year / 1000.
constexpr std::array<double, 5> kTable27AMarch = {1721139.29189, 365242.13740, 0.06134, 0.00111, -0.00071};
// Table 27.B, years +1000..+3000, Y = (year - 2000) / 1000.
constexpr std::array<double, 5> kTable27BMarch = {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057};

// Table 27.C: periodic terms A cos(B + C T), B in degrees, C in degrees per
// Julian century, T in Julian centuries from J2000.0.
struct PeriodicTerm {
    double amplitude;
    double phaseDegrees;
    double rateDegreesPerCentury;
};
constexpr std::array<PeriodicTerm, 24> kTable27C = {{
    {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
    {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
    {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
    {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
}};

// The periodic terms with their angles in radians, converted when the
// program is compiled.
struct RadianTerm {
    double amplitude;
    double phase;          // radians
    double ratePerCentury; // radians per Julian century
};

constexpr std::array<RadianTerm, 24> InRadians(const std::array<PeriodicTerm, 24>& terms)
{
    std::array<RadianTerm, 24> out{};
    for (std::size_t i = 0; i < terms.size(); ++i)
        out[i] = {terms[i].amplitude, terms[i].phaseDegrees * kRadiansPerDegree,
                  terms[i].rateDegreesPerCentury * kRadiansPerDegree};
    return out;
}

constexpr std::array<RadianTerm, 24> kPeriodicTerms = InRadians(kTable27C);

} // namespace

InstantTT MarchEquinoxTT(int32_t year)
{
    // Mean equinox; each polynomial also serves beyond its published years.
    const bool before1000 = year < 1000;
    const std::array<double, 5>& c = before1000 ? kTable27AMarch : kTable27BMarch;
    const double y = before1000 ? year / 1000.0 : (year - 2000.0) / 1000.0;
    const double jde0 = c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));
    // The Sun's mean anomaly correction.
    const double t = (jde0 - kJ2000Jde) / kDaysPerJulianCentury;
    const double w = (35999.373 * t - 2.47) * kRadiansPerDegree;
    const double deltaLambda = 1.0 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2.0 * w);
    // Periodic terms.
    double s = 0.0;
    for (const RadianTerm& term : kPeriodicTerms)
        s += term.amplitude * std::cos(term.phase + term.ratePerCentury * t);
    return {jde0 + 0.00001 * s / deltaLambda};
}

InstantUT MarchEquinoxUT(int32_t year)
{
    return ToUT(MarchEquinoxTT(year));
}

} // namespace lunavex
