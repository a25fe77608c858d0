// TT and UT: delta T at one convention (see TimeScales.h).
#include "astronomy/TimeScales.h"

#include "astronomy/DeltaT.h"

#include <cmath>

namespace lunavex {

int32_t GregorianYearOfDay(int32_t jdn)
{
    // Richards' algorithm (Explanatory Supplement to the Astronomical
    // Almanac, 3rd ed., 15.11) shifted to March years; every quotient is of
    // non-negative numbers here.
    const int64_t a = int64_t{jdn} + 32044;
    const int64_t b = (4 * a + 3) / 146097;
    const int64_t c = a - 146097 * b / 4;
    const int64_t d = (4 * c + 3) / 1461;
    const int64_t e = c - 1461 * d / 4;
    const int64_t m = (5 * e + 2) / 153;
    return static_cast<int32_t>(100 * b + d - 4800 + m / 10);
}

double DeltaTMinutesOfYear(double year)
{
    return theory::deltaTMinutes(year + 0.5);
}

double DeltaTMinutesAt(double jd)
{
    // The day: jd rounded half to even (the default rounding mode).
    double day = std::nearbyint(jd);
    if (!(day > 0.0))
        day = 0.0;  // also NaN
    else if (day > 1.0e7)
        day = 1.0e7;
    return DeltaTMinutesOfYear(static_cast<double>(GregorianYearOfDay(static_cast<int32_t>(day))));
}

InstantUT ToUT(InstantTT t)
{
    return {t.jd - DeltaTMinutesAt(t.jd) / 1440.0};
}

InstantTT ToTT(InstantUT t)
{
    return {t.jd + DeltaTMinutesAt(t.jd) / 1440.0};
}

} // namespace lunavex
