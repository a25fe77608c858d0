#pragma once
// The lunar week calendar's conversions step by step as the calendar defines
// them: every phase day from SyzygyUT, the year start from LunationOf, the
// months counted one by one. The module computes the same days with quick
// phase estimates and fewer calls; the tests compare the two.
#include "astro/MoonGateway.h"
#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace lunavex::test {

inline int32_t referencePhaseDay(int32_t lunation, int16_t phase)
{
    EclipseInfo info{};
    return static_cast<int32_t>(std::floor(SyzygyUT(lunation, phase, info).jd + 0.25));
}

// LunationOf as the astronomy interface defines it, walking one lunation at a
// time from the mean-month estimate, without the interface's clamp to the
// supported lunations (the year starts of -3202 and 6000 CE lie a dozen
// lunations beyond them).
inline int32_t referenceLunationOf(double t)
{
    EclipseInfo info{};
    static const bool initialised = (InitLunationBase(), true);
    (void)initialised;
    int32_t n = static_cast<int32_t>(std::floor((t - Lunation0NewMoon().jd) / kMeanSynodicMonthDays));
    for (;;) {
        const double a = SyzygyUT(n, kPhaseNewMoon, info).jd;
        const double b = SyzygyUT(n + 1, kPhaseNewMoon, info).jd;
        if (a <= t && t < b)
            return n;
        n += a > t ? -1 : 1;
    }
}

inline void referenceNearestNewMoon(double t, double& time, int32_t& lunation)
{
    const int32_t n = referenceLunationOf(t);
    EclipseInfo info{};
    const double a = SyzygyUT(n, kPhaseNewMoon, info).jd;
    const double b = SyzygyUT(n + 1, kPhaseNewMoon, info).jd;
    if (b - t > t - a) {
        time = a;
        lunation = n;
    } else {
        time = b;
        lunation = n + 1;
    }
}

struct ReferenceQlw {
    QlwDate date;
    std::array<int32_t, 5> weekLengths{};
    int32_t monthLength = 0;
};

inline ReferenceQlw referenceJdnToQlwDate(int32_t jdn)
{
    ReferenceQlw r;
    r.date.jdn = jdn;
    const int32_t y = JdnToCivil(jdn, kLetterGregorian).year;
    double t = 0;
    int32_t l = 0;
    referenceNearestNewMoon(MarchEquinox(y), t, l);
    if (jdn >= static_cast<int32_t>(std::floor(t + 0.25)) + 1) {
        r.date.year = y + 3000;
    } else {
        r.date.year = y + 2999;
        referenceNearestNewMoon(MarchEquinox(y - 1), t, l);
    }
    int32_t n = l;
    int32_t d = referencePhaseDay(n, kPhaseNewMoon);
    r.date.month = 0;
    while (d < jdn) {
        ++r.date.month;
        ++n;
        d = referencePhaseDay(n, kPhaseNewMoon);
    }
    n = n - 1;
    const int32_t d0 = referencePhaseDay(n, kPhaseNewMoon);
    r.date.week = 1;
    int32_t prev = d0;
    for (int k = 1; k <= 4; ++k) {
        const int32_t ak = referencePhaseDay(n + k / 4, static_cast<int16_t>(k % 4));
        if (ak < jdn)
            ++r.date.week;
        r.weekLengths[k] = ak - prev;
        prev = ak;
    }
    int32_t rest = jdn - d0;
    for (int i = 1; i <= 4; ++i) {
        if (r.weekLengths[i] >= rest) {
            r.date.day = rest;
            break;
        }
        rest -= r.weekLengths[i];
    }
    r.monthLength = r.weekLengths[1] + r.weekLengths[2] + r.weekLengths[3] + r.weekLengths[4];
    return r;
}

// Status of QlwDateToJdn, and the day number on success.
inline int16_t referenceQlwDateToJdn(const QlwDate& date, int32_t& jdn)
{
    if (date.month < 1 || date.month > 13)
        return kQlwBadMonth;
    if (date.week < 1 || date.week > 4)
        return kQlwBadWeek;
    if (date.day < 1 || date.day > 9)
        return kQlwBadDay;
    const int32_t y = date.year - 3000;
    double t = 0;
    int32_t g = 0, f = 0;
    referenceNearestNewMoon(MarchEquinox(y), t, g);
    referenceNearestNewMoon(MarchEquinox(y + 1), t, f);
    if (f - g < date.month)
        return kQlwBadMonth;
    const int32_t l = g + date.month - 1;
    const int32_t v = referencePhaseDay(l, static_cast<int16_t>(date.week - 1));
    const int32_t u = date.week == 4 ? referencePhaseDay(l + 1, kPhaseNewMoon)
                                     : referencePhaseDay(l, static_cast<int16_t>(date.week));
    if (u - v < date.day)
        return kQlwBadDay;
    jdn = v + date.day;
    return kQlwOk;
}

} // namespace lunavex::test
