// MoonData: the lunation, age, phase and illumination of the current
// instant, from the astronomy interface (syzyg) and the Sun's longitude.
#include "astro/MoonData.h"

#include "astro/MoonGateway.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"

#include <cmath>
#include <string>

namespace lunavex {

namespace {

// Writes the age label of lunation n at instant t (UT ajd).
void WriteAgeLabel(MoonDataContext& ctx, int32_t n, double t)
{
    const double newMoon = PhaseInstantUT(n, kPhaseNewMoon);
    const double nextNewMoon = PhaseInstantUT(n + 1, kPhaseNewMoon);
    ctx.lblAgeOfMoon[1].setCaption(MoonAgeText(n, t - newMoon, nextNewMoon - newMoon, ctx.decimalSeparator));
}

} // namespace

void DisplayMoonData(MoonDataContext& ctx, ui::Colour backgroundColour)
{
    const double t = ctx.dblCurrentAJDate;
    const double r = MoonPosition(t);
    if (r != kMoonPositionTooEarly && r != kMoonPositionTooLate)
        DisplayMoonDataFromPositions(ctx, r, backgroundColour);
    else
        DisplayMoonDataFromPhases(ctx, backgroundColour);
}

void DisplayMoonDataFromPositions(MoonDataContext& ctx, double moonLongitudeRad, ui::Colour backgroundColour)
{
    const double t = ctx.dblCurrentAJDate;
    const double sunLongitudeRad = SunPosition(t);
    const double e = Elongation(moonLongitudeRad, sunLongitudeRad);   // 0..pi
    const double f = (1.0 - std::cos(e)) / 2.0;                       // 0..1

    const int32_t n = LunationOf(t);
    bool exact = ctx.blnExact;
    const int16_t p = GetPhase(n, t, exact);
    WriteAgeLabel(ctx, n, t);
    if (p >= 0)
        DrawMoon(ctx, f, p <= kPhaseFirstQuarter, backgroundColour);
    else
        ReportGetPhaseFailure(ctx, p);
}

void DisplayMoonDataFromPhases(MoonDataContext& ctx, ui::Colour backgroundColour)
{
    const double t = ctx.dblCurrentAJDate;
    const int32_t n = LunationOf(t);
    WriteAgeLabel(ctx, n, t);

    bool exact = ctx.blnExact;
    const int16_t p = GetPhase(n, t, exact);
    if (p < 0) {
        ReportGetPhaseFailure(ctx, p);
        return;
    }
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
    DrawMoon(ctx, f, p <= kPhaseFirstQuarter, backgroundColour);
}

} // namespace lunavex
