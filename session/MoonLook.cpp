/*
 * Turns a display state into the Moon picture's look: illuminated fraction and waxing side from
 * the shown Moon data, and Earth's shadow only for a lunar eclipse report.
 */
#include "session/MoonLook.h"

#include "astro/MoonGateway.h"
#include "astronomy/Phases.h"
#include "astronomy/syzyg.h"

namespace lunavex {

std::optional<MoonLook> ShownMoonLook(const DisplayState& shown)
{
    if (!shown.moon.phaseKnown())
        return std::nullopt;
    MoonLook look;
    look.illuminatedFraction = shown.moon.illuminatedFraction;
    look.waxing = shown.moon.waxing;
    const ShownEclipse& eclipse = shown.reportEclipse;
    // The shadow is drawn only when the shown report equals the stored eclipse's report and that
    // eclipse sits at a full moon.
    if (!shown.eclipseReport.empty() && eclipse.report == shown.eclipseReport && eclipse.phase == kPhaseFullMoon) {
        EclipseInfo info{};
        look.shadow = MoonShadowOfEclipseKind(SyzygyEclipse(eclipse.lunation, eclipse.phase, info));
    }
    return look;
}

} // namespace lunavex
