#pragma once
// Positions of the Sun and the Moon over the few hours of one eclipse,
// interpolated (internal to astronomy/).
//
// The eclipse geometry asks for positions at twenty or thirty instants
// within a few hours of the syzygy. Over +-0.2 day the apparent longitude,
// latitude and distance of both bodies are smooth to a degree that a
// Chebyshev interpolant through kNodes = 4 nodes reproduces them to better
// than 0.01" (the largest neglected term, the Moon's equation of centre,
// enters with at most (0.23 rad/day * 0.2 day)^4 / 192 of its 6.3 degrees,
// 0.001"), so the theory is evaluated only at those 4 nodes.
#include <array>

namespace lunavex::eclipse {

struct BodyPositions {
    double moonLonRad = 0, moonLatRad = 0, moonDistKm = 0;  // apparent, ecliptic of date
    double sunLonRad = 0, sunLatRad = 0, sunDistAU = 0;
};

class PositionWindow {
public:
    static constexpr int kNodes = 4;
    static constexpr double kHalfSpanDays = 0.2;

    // Samples the theories at the nodes around jdCentreTT.
    explicit PositionWindow(double jdCentreTT);

    // Positions at jdTT; outside the window the theories are asked directly.
    BodyPositions at(double jdTT) const;

    double centre() const { return centre_; }

    // The instant near jdTT where the Moon's apparent longitude exceeds the
    // Sun's by elongationRad (0: new moon, pi: full moon), from the
    // interpolated positions: the true phase instant, to within the few
    // seconds by which the phase search's faster longitude may differ. The
    // eclipse geometry starts there, wherever the window was centred.
    double elongationInstant(double jdTT, double elongationRad) const;

private:
    static constexpr int kQuantities = 6;
    double centre_;
    // Chebyshev coefficients per quantity (longitudes unwrapped around the
    // first node's value).
    std::array<std::array<double, kNodes>, kQuantities> coeff_{};
};

// Direct evaluation of the theories (apparent positions).
BodyPositions positionsAt(double jdTT);

} // namespace lunavex::eclipse
