// syzyg library entry points (C linkage).
#include "astronomy/syzyg.h"
#include "astronomy/Constants.h"

#include "astronomy/EclipseClassify.h"
#include "astronomy/LunarTheory.h"
#include "astronomy/TimeScales.h"

#include <cmath>
#include <cstring>

extern "C" double syzyg(int32_t lunation, int32_t phase, EclipseInfo* info)
{
    // Only the low 16 bits carry the phase code; codes outside 0..3 are
    // taken modulo 4 like every other phase number of the theory.
    const int code = static_cast<int16_t>(phase & 0xFFFF);
    const double jdTT = lunavex::theory::phaseJdTT(lunation, code);
    if (info) {
        std::memset(info, 0, sizeof *info);
        info->lunation = lunation;
        const int p = ((code % 4) + 4) % 4;
        if (p == 0 || p == 2)
            lunavex::eclipse::classify(lunation, p, *info);
    }
    return jdTT;
}

extern "C" double deltat(double year, int32_t /*model*/)
{
    return lunavex::DeltaTMinutesOfYear(year);
}

extern "C" double moonpos(double daysFromJ2000)
{
    if (!(std::fabs(daysFromJ2000) <= kTheoryLimitDays))   // also NaN
        return 0.0;
    return lunavex::theory::moonApparentLongitudeRad(daysFromJ2000 + lunavex::kJ2000Jde);
}
