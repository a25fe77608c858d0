// MoonData: the lunation, age, phase and illumination of an instant, from
// the astronomy interface (syzyg) and the Sun's longitude.
#include "astro/MoonData.h"

#include "astro/MoonGateway.h"

#include <cmath>
#include <string>

namespace lunavex {

namespace {

// The age text of lunation n at instant t.
std::string AgeText(int32_t n, InstantUT t, std::string_view decimalSeparator)
{
    const InstantUT newMoon = PhaseInstantUT(n, kPhaseNewMoon);
    const InstantUT nextNewMoon = PhaseInstantUT(n + 1, kPhaseNewMoon);
    return MoonAgeText(n, t.jd - newMoon.jd, nextNewMoon.jd - newMoon.jd, decimalSeparator);
}

void SetPhase(MoonState& state, double f, bool waxing)
{
    state.illuminatedFraction = f;
    state.waxing = waxing;
    state.phaseText = MoonPhaseText(f, waxing);
}

} // namespace

MoonState ComputeMoonState(InstantUT t, bool exact, std::string_view decimalSeparator)
{
    const double r = MoonPosition(t);
    if (r != kMoonPositionTooEarly && r != kMoonPositionTooLate)
        return MoonStateFromPositions(t, exact, r, decimalSeparator);
    return MoonStateFromPhases(t, exact, decimalSeparator);
}

MoonState MoonStateFromPositions(InstantUT t, bool exact, double moonLongitudeRad, std::string_view decimalSeparator)
{
    const double sunLongitudeRad = SunPosition(t);
    const double e = Elongation(moonLongitudeRad, sunLongitudeRad);   // 0..pi
    const double f = (1.0 - std::cos(e)) / 2.0;                       // 0..1

    MoonState state;
    const int32_t n = LunationOf(t);
    const int16_t p = GetPhase(n, t, exact);
    state.ageText = AgeText(n, t, decimalSeparator);
    state.getPhaseStatus = p;
    if (p >= 0)
        SetPhase(state, f, p <= kPhaseFirstQuarter);
    return state;
}

MoonState MoonStateFromPhases(InstantUT instant, bool exact, std::string_view decimalSeparator)
{
    const double t = instant.jd;
    MoonState state;
    const int32_t n = LunationOf(instant);
    state.ageText = AgeText(n, instant, decimalSeparator);

    const int16_t p = GetPhase(n, instant, exact);
    state.getPhaseStatus = p;
    if (p < 0)
        return state;
    // The principal phases around t: t0 reached, t1 next.
    const double t0 = PhaseInstantUT(n, p).jd;
    const double t1 = p < kPhaseLastQuarter ? PhaseInstantUT(n, static_cast<int16_t>(p + 1)).jd
                                            : PhaseInstantUT(n + 1, kPhaseNewMoon).jd;
    const double span = t1 - t0;
    // Phase position s: 0 at new moon, 0.5 at the quarters, 1 at full moon.
    double s = 0;
    switch (p) {
    case kPhaseNewMoon: s = (t - t0) / span / 2; break;
    case kPhaseFirstQuarter: s = (t - t0) / span / 2 + 0.5; break;
    case kPhaseFullMoon: s = (t1 - t) / span / 2 + 0.5; break;
    default: s = (t1 - t) / span / 2; break;
    }
    const double f = (1.0 - std::cos(s / 2 * FullTurnRad)) / 2.0;
    SetPhase(state, f, p <= kPhaseFirstQuarter);
    return state;
}

} // namespace lunavex
