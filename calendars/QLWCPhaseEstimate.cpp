// Quick lunar phase instants: Meeus, Astronomical Algorithms (2nd ed.),
// chapter 49, "Phases of the Moon", without its terms below 0.0001 day and
// its planetary arguments (together under 2.5 minutes, well inside the
// error bound that the calendar allows the estimate).
#include "calendars/QLWCPhaseEstimate.h"

#include "astro/syzyg.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace lunavex::qlw {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// One periodic term: coefficient (days) * E^power * sin(m M + mp M' + f F + o Omega).
struct Term {
    double coefficient;
    int ePower;
    int m, mp, f, o;
};

// New moon (49.A).
constexpr std::array<Term, 15> kNewMoon = {{
    {-0.40720, 0, 0, 1, 0, 0}, {0.17241, 1, 1, 0, 0, 0}, {0.01608, 0, 0, 2, 0, 0}, {0.01039, 0, 0, 0, 2, 0},
    {0.00739, 1, -1, 1, 0, 0}, {-0.00514, 1, 1, 1, 0, 0}, {0.00208, 2, 2, 0, 0, 0}, {-0.00111, 0, 0, 1, -2, 0},
    {-0.00057, 0, 0, 1, 2, 0}, {0.00056, 1, 1, 2, 0, 0}, {-0.00042, 0, 0, 3, 0, 0}, {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
}};

// Full moon (49.A).
constexpr std::array<Term, 15> kFullMoon = {{
    {-0.40614, 0, 0, 1, 0, 0}, {0.17302, 1, 1, 0, 0, 0}, {0.01614, 0, 0, 2, 0, 0}, {0.01043, 0, 0, 0, 2, 0},
    {0.00734, 1, -1, 1, 0, 0}, {-0.00515, 1, 1, 1, 0, 0}, {0.00209, 2, 2, 0, 0, 0}, {-0.00111, 0, 0, 1, -2, 0},
    {-0.00057, 0, 0, 1, 2, 0}, {0.00056, 1, 1, 2, 0, 0}, {-0.00042, 0, 0, 3, 0, 0}, {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
}};

// First and last quarter (49.B).
constexpr std::array<Term, 16> kQuarter = {{
    {-0.62801, 0, 0, 1, 0, 0}, {0.17172, 1, 1, 0, 0, 0}, {-0.01183, 1, 1, 1, 0, 0}, {0.00862, 0, 0, 2, 0, 0},
    {0.00804, 0, 0, 0, 2, 0}, {0.00454, 1, -1, 1, 0, 0}, {0.00204, 2, 2, 0, 0, 0}, {-0.00180, 0, 0, 1, -2, 0},
    {-0.00070, 0, 0, 1, 2, 0}, {-0.00040, 0, 0, 3, 0, 0}, {-0.00034, 1, -1, 2, 0, 0}, {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0}, {-0.00028, 2, 2, 1, 0, 0}, {0.00027, 1, 1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
}};

} // namespace

double EstimatePhaseUT(int32_t lunation, int16_t phase)
{
    const int p = ((phase % 4) + 4) % 4;
    const double k = lunation + p / 4.0;
    const double t = k / 1236.85;   // Julian centuries from J2000.0
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    // The arguments, reduced to one turn before the sines (degrees -> radians).
    const auto angle = [](double degrees) { return std::fmod(degrees, 360.0) * kRad; };
    const double m = angle(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    const double mp = angle(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
    const double f = angle(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
    const double omega = angle(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);

    const std::span<const Term> terms = p == 0 ? std::span<const Term>(kNewMoon)
                                        : p == 2 ? std::span<const Term>(kFullMoon)
                                                 : std::span<const Term>(kQuarter);
    for (const Term& term : terms) {
        const double factor = term.ePower == 0 ? 1.0 : term.ePower == 1 ? e : e * e;
        jde += term.coefficient * factor * std::sin(term.m * m + term.mp * mp + term.f * f + term.o * omega);
    }
    if (p == 1 || p == 3) {
        const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mp) - 0.00002 * std::cos(mp - m) +
                         0.00002 * std::cos(mp + m) + 0.00002 * std::cos(2.0 * f);
        jde += p == 1 ? w : -w;
    }
    // TT -> UT as the astronomy interface converts its phases.
    return UtOfTT(jde);
}

} // namespace lunavex::qlw
