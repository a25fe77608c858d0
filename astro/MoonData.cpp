// MoonData: the lunation, age, phase and illumination of an instant, from
// the astronomy interface (syzyg) and the Sun's longitude.
#include "astro/MoonData.h"

#include "astro/MoonGateway.h"

#include <cmath>
#include <string>

namespace lunavex {

namespace {

// The age text of lunation n at instant t (UT ajd).
std::string AgeText(int32_t n, double t, std::string_view decimalSeparator)
{
    const double newMoon = PhaseInstantUT(n, kPhaseNewMoon);
    const double nextNewMoon = PhaseInstantUT(n + 1, kPhaseNewMoon);
    return MoonAgeText(n, t - newMoon, nextNewMoon - newMoon, decimalSeparator);
}

void SetPhase(MoonState& state, double f, bool waxing)
{
    state.illuminatedFraction = f;
    state.waxing = waxing;
    state.phaseText = MoonPhaseText(f, waxing);
}

} // namespace

MoonState ComputeMoonState(double ajd, bool exact, std::string_view decimalSeparator)
{
    const double r = MoonPosition(ajd);
    if (r != kMoonPositionTooEarly && r != kMoonPositionTooLate)
        return MoonStateFromPositions(ajd, exact, r, decimalSeparator);
    return MoonStateFromPhases(ajd, exact, decimalSeparator);
}

MoonState MoonStateFromPositions(double ajd, bool exact, double moonLongitudeRad, std::string_view decimalSeparator)
{
    const double t = ajd;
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

MoonState MoonStateFromPhases(double ajd, bool exact, std::string_view decimalSeparator)
{
    const double t = ajd;
    MoonState state;
    const int32_t n = LunationOf(t);
    state.ageText = AgeText(n, t, decimalSeparator);

    const int16_t p = GetPhase(n, t, exact);
    state.getPhaseStatus = p;
    if (p < 0)
        return state;
    // The principal phases around t: t0 reached, t1 next.
    const double t0 = PhaseInstantUT(n, p);
    const double t1 = p < kPhaseLastQuarter ? PhaseInstantUT(n, static_cast<int16_t>(p + 1))
                                            : PhaseInstantUT(n + 1, kPhaseNewMoon);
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
