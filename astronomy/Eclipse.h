#pragma once
// Eclipse circumstances of a new or full moon (namespace lunavex::eclipse).
// Instants are Julian dates in TT (jdTT); gamma and shadow radii are in
// Earth equatorial radii; durations in minutes.
//
// Methods: a screen on mean elements (Meeus, Astronomical Algorithms ch. 54)
// rejects most syzygies at once; the others get the geometry of the shadow
// axis from the apparent positions of the Sun and the Moon (lunavex::theory):
// Besselian fundamental-plane coordinates for the Sun, the Moon's distance
// from the axis of the Earth's shadow for the Moon. Saros numbers follow the
// saros-inex lattice of van den Bergh, as NASA's canons number them.
#include <cstdint>

namespace lunavex::eclipse {

// Enlargement of the Earth's shadow for lunar eclipses.
enum class ShadowRule {
    Danjon,      // Earth's radius enlarged by 1/85 (atmosphere)
    Chauvenet,   // shadow radii enlarged by 1/50
};

// The rule of NASA's lunar eclipse catalogue: with Chauvenet's 1/50 every
// kind of 1701-2200 agrees with it; Danjon's rule loses ten faint penumbral
// eclipses and changes five kinds (tests/eclipse/EclipseNasaTest.cpp).
inline constexpr ShadowRule kDefaultShadowRule = ShadowRule::Chauvenet;

struct Circumstances {
    int32_t type = 0;                 // eclipse type code 0..10 (astronomy/syzyg.h)
    int32_t saros = 0;                // NASA saros series, 0 without eclipse
    double maxEclipseTT = 0;          // greatest eclipse, jdTT
    double gamma = 0;                 // signed least distance of axis (solar) / Moon (lunar), Earth radii
    double magnitude = 0;             // solar: eclipse magnitude; lunar: umbral magnitude
    double penumbralMagnitude = 0;    // lunar only
    double penumbralSemiDurationMin = 0;
    double umbralSemiDurationMin = 0;
    double totalSemiDurationMin = 0;
    // Solar only, for judging borderline cases: least distance of the axis
    // from the Earth's centre in units of the ellipsoid's section (< 1:
    // central), and the umbral radius on the fundamental plane at greatest
    // eclipse and, for central total eclipses, the larger of its values at
    // the two ends of the central line (l2 < 0: total).
    double axisDistance = 0;
    double umbraRadius = 0;
    double umbraRadiusAtEnds = 0;
};

// Cheap test on mean elements: false when the new (phase 0) or full
// (phase 2) moon of `lunation` certainly is no eclipse. Costs a few sines.
// Sets *meanGamma (when not null) to the screen's estimate of gamma.
bool mayBeEclipse(int32_t lunation, int phase, double* meanGamma = nullptr);

// NASA saros number of an eclipse at the new (phase 0, solar series) or full
// (phase 2, lunar series) moon of `lunation`. Only meaningful when that
// syzygy is an eclipse; valid over -3200..6000 CE.
int32_t sarosNumber(int32_t lunation, int phase);

// Full circumstances of the solar eclipse near the new moon at newMoonJdTT
// (type 0 when there is none; syzyg() asks wherever mayBeEclipse is
// true). The saros field is filled as well.
Circumstances solarCircumstances(int32_t lunation, double newMoonJdTT);

// Global first and last external contacts of a solar eclipse (P1, P4): the
// instants, jdTT, when the penumbra on the fundamental plane first and last
// touches the Earth's disc (the ellipsoid's section), that is where the
// eclipse begins and ends somewhere on the Earth, with the Sun on the
// horizon. Costs a few dozen evaluations of the shadow geometry, so the
// eclipse scan leaves it out; asked per eclipse.
struct PenumbralContacts {
    double p1TT = 0, p4TT = 0;
};

enum class ContactStatus { Ok, NoEclipse, NotConverged };

// From the greatest eclipse (Circumstances::maxEclipseTT of a solar
// eclipse). NoEclipse when the penumbra does not reach the Earth then.
ContactStatus solarPenumbralContacts(double maxEclipseTT, PenumbralContacts& out);

// The same for the lunar eclipse near the full moon at fullMoonJdTT.
Circumstances lunarCircumstances(int32_t lunation, double fullMoonJdTT,
                                 ShadowRule rule = kDefaultShadowRule);

} // namespace lunavex::eclipse
