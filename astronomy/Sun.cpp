// sun library entry point.
#include "astronomy/sun.h"
#include "astronomy/Constants.h"

#include "astronomy/SolarTheory.h"
#include "astronomy/syzyg.h"

#include <cmath>

// Returns the Sun's apparent longitude at a TT Julian date, and sets both result and distance to 0
// outside the theory's range.
extern "C" double sun_app(double ajd, double* aux)
{
    if (!(std::fabs(ajd - lunavex::kJ2000Jde) <= kTheoryLimitDays)) {   // also NaN
        if (aux)
            *aux = 0.0;
        return 0.0;
    }
    if (aux) {
        const lunavex::theory::SunPosition p = lunavex::theory::sunApparent(ajd);
        *aux = p.distAU;
        return p.lonRad;
    }
    // Without aux, a cheaper longitude-only series is used; it can differ from the full position's
    // longitude by up to 1.3".
    return lunavex::theory::sunApparentLongitudeRad(ajd);
}
