#include "session/Session.h"

#include "session/TimeScale.h"

namespace lunavex {

int16_t TimeZoneMinutes(const Session& s)
{
    // Entry k stands for (k - 24) half hours; the same number as reading the
    // entry's text (TimeZoneMinutesOfEntry), without building it on every redraw.
    if (s.TimeZoneIndex < 0 || s.TimeZoneIndex >= TimeZoneCount)
        return 0;
    return static_cast<int16_t>((s.TimeZoneIndex - TimeZoneGmtIndex) * 30);
}

double AjdToCjd(const Session& s, double ajd)
{
    return AjdToCjdWith(ajd, s.Greenwich, TimeZoneMinutes(s));
}

double CjdToAjd(const Session& s, double cjd)
{
    return CjdToAjdWith(cjd, s.Greenwich, TimeZoneMinutes(s));
}

} // namespace lunavex
