#pragma once
// Sine and cosine for the series of the Sun and Moon theories: inline, no
// library call, absolute error below 3e-15 for |x| up to 1e6 rad (see
// FastTrigTest); beyond 1e15 rad the C library's. Each series term needs
// one; the library's general routines cost several times as much.
#include <cmath>
#include <cstdint>

namespace lunavex::theory::detail {

// x = q * pi/2 + r with |r| <= pi/4 (Cody-Waite: pi/2 split in two parts so
// that q * kPiOver2Hi is exact for |q| < 2^20).
inline void fastSinCos(double x, double& sinX, double& cosX)
{
    if (!(std::fabs(x) < 1.0e15)) {
        // Far beyond the theories' arguments (or not finite): the library.
        sinX = std::sin(x);
        cosX = std::cos(x);
        return;
    }
    constexpr double kTwoOverPi = 0.63661977236758134308;
    constexpr double kPiOver2Hi = 1.5707963267341256e+00;   // 33 significant bits
    constexpr double kPiOver2Lo = 6.077100506506192e-11;    // pi/2 - kPiOver2Hi
    const double qd = x * kTwoOverPi;
    // Round to nearest by truncation of qd +- 0.5 (no libm call).
    const int64_t q = static_cast<int64_t>(qd + (qd >= 0.0 ? 0.5 : -0.5));
    const double qf = static_cast<double>(q);
    const double r = (x - qf * kPiOver2Hi) - qf * kPiOver2Lo;
    const double r2 = r * r;
    // Taylor series on |r| <= pi/4: sine to r^15, cosine to r^16.
    const double s = r * (1.0 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 +
                      r2 * (-1.0 / 39916800 + r2 * (1.0 / 6227020800.0 + r2 * (-1.0 / 1307674368000.0))))))));
    const double c = 1.0 + r2 * (-0.5 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320 + r2 * (-1.0 / 3628800 +
                      r2 * (1.0 / 479001600 + r2 * (-1.0 / 87178291200.0 + r2 * (1.0 / 20922789888000.0))))))));
    switch (q & 3) {
    case 0:
        sinX = s;
        cosX = c;
        break;
    case 1:
        sinX = c;
        cosX = -s;
        break;
    case 2:
        sinX = -s;
        cosX = -c;
        break;
    default:
        sinX = -c;
        cosX = s;
        break;
    }
}

inline double fastSin(double x)
{
    double s, c;
    fastSinCos(x, s, c);
    return s;
}

inline double fastCos(double x)
{
    double s, c;
    fastSinCos(x, s, c);
    return c;
}

} // namespace lunavex::theory::detail
