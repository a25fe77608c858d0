// classify(): the eclipse fields of syzyg()'s record for a new or full moon.
#include "astronomy/EclipseClassify.h"

#include "astronomy/Eclipse.h"
#include "astronomy/LunarTheory.h"
#include "platform/base/FloorDiv.h"

#include <cstring>

namespace lunavex::eclipse {

void classify(int32_t lunation, int phase, EclipseInfo& info)
{
    if (phase != 0 && phase != 2)
        return;
    // The full geometry decides every syzygy that passes the screen: a
    // second look at the syzygy itself, one evaluation of the theories,
    // would spare the four of the window for only one candidate in
    // fourteen, and so cost more than it saves.
    if (!mayBeEclipse(lunation, phase))
        return;
    const double startJdTT = theory::phaseEstimateJdTT(lunation, phase);
    const Circumstances c = (phase == 0) ? solarCircumstances(lunation, startJdTT)
                                         : lunarCircumstances(lunation, startJdTT);
    if (c.type == kEclipseNone)
        return;
    info.type = c.type;
    info.saros = c.saros;
    info.maxEclipseTT = c.maxEclipseTT;
    info.penumbralSemiDuration = c.penumbralSemiDurationMin;
    info.umbralSemiDuration = c.umbralSemiDurationMin;
    info.totalSemiDuration = c.totalSemiDurationMin;
}

int32_t eclipseOfSyzygy(int32_t lunation, int phase, EclipseInfo& info)
{
    std::memset(&info, 0, sizeof info);
    info.lunation = lunation;
    const int p = floorMod(phase, 4);
    if (p == 0 || p == 2)
        classify(lunation, p, info);
    return info.type;
}

} // namespace lunavex::eclipse
