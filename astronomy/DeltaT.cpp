// Delta T from the polynomial expressions of Espenak & Meeus (NASA, Five
// Millennium Canon of Solar Eclipses, 2006) plus the canon's tidal
// correction, seconds; y is a decimal year.
#include "astronomy/DeltaT.h"

#include <cmath>

namespace lunavex::theory {
namespace {

// Years beyond +-kYearLimit are read at the limit: the parabola and the
// tidal term, squares of the year, would otherwise overflow near 1e154.
constexpr double kYearLimit = 1.0e9;

// Clamps y to [-1e9, 1e9]. For example, 5e12 is read as 1e9, where u is about 1e7 and the parabola
// about 3.2e15 s, still finite.
double heldYear(double y)
{
    return y < -kYearLimit ? -kYearLimit : y > kYearLimit ? kYearLimit : y;
}

double longTermParabola(double y)
{
    const double u = (y - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

// Horner evaluation of c[0] + c[1] x + ... + c[n-1] x^(n-1).
template <int N>
double horner(const double (&c)[N], double x)
{
    // Works from the highest coefficient down, multiplying by x at each step, so N coefficients
    // cost N multiply-adds.
    double s = 0.0;
    for (int i = N - 1; i >= 0; --i)
        s = s * x + c[i];
    return s;
}

} // namespace

// The first interval whose bound exceeds y is taken, so a boundary year such as 1600 belongs to
// the later piece. Each piece evaluates its polynomial in its own offset, and before 1600 also
// scaled, argument.
double polynomialDeltaTSeconds(double y)
{
    if (!std::isfinite(y))
        return 0.0;
    y = heldYear(y);
    if (y < -500.0)
        return longTermParabola(y);
    if (y < 500.0) {
        static constexpr double c[] = {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521};
        return horner(c, y / 100.0);
    }
    if (y < 1600.0) {
        static constexpr double c[] = {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073};
        return horner(c, (y - 1000.0) / 100.0);
    }
    if (y < 1700.0) {
        static constexpr double c[] = {120.0, -0.9808, -0.01532, 1.0 / 7129.0};
        return horner(c, y - 1600.0);
    }
    if (y < 1800.0) {
        static constexpr double c[] = {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0};
        return horner(c, y - 1700.0);
    }
    if (y < 1860.0) {
        static constexpr double c[] = {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436,
                                       0.0000121272, -0.0000001699, 0.000000000875};
        return horner(c, y - 1800.0);
    }
    if (y < 1900.0) {
        static constexpr double c[] = {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0};
        return horner(c, y - 1860.0);
    }
    if (y < 1920.0) {
        static constexpr double c[] = {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197};
        return horner(c, y - 1900.0);
    }
    if (y < 1941.0) {
        static constexpr double c[] = {21.20, 0.84493, -0.076100, 0.0020936};
        return horner(c, y - 1920.0);
    }
    // This piece and the next are centred on 1950 and 1975, inside their intervals, not on their
    // first years.
    if (y < 1961.0) {
        static constexpr double c[] = {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0};
        return horner(c, y - 1950.0);
    }
    if (y < 1986.0) {
        static constexpr double c[] = {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0};
        return horner(c, y - 1975.0);
    }
    if (y < 2005.0) {
        static constexpr double c[] = {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599};
        return horner(c, y - 2000.0);
    }
    if (y < 2050.0) {
        static constexpr double c[] = {62.92, 0.32217, 0.005589};
        return horner(c, y - 2000.0);
    }
    // The term -0.5628 * (2150 - y) vanishes at 2150, where this piece meets the bare parabola; at
    // 2050 it subtracts 56.28 s.
    if (y < 2150.0)
        return longTermParabola(y) - 0.5628 * (2150.0 - y);
    return longTermParabola(y);
}

double tidalCorrectionSeconds(double y)
{
    if (!std::isfinite(y))
        return 0.0;
    // Quadratic in years from 1955, so it is 0 in 1955 and never positive. For example, y = 2155
    // gives t = 200 and -0.517 s.
    const double t = heldYear(y) - 1955.0;
    return -0.000012932 * t * t;
}

double deltaTSeconds(double y)
{
    // Both parts return 0 for NaN and infinities, so the sum is 0 for them too.
    return polynomialDeltaTSeconds(y) + tidalCorrectionSeconds(y);
}

double deltaTMinutes(double y)
{
    return deltaTSeconds(y) / 60.0;
}

} // namespace lunavex::theory
