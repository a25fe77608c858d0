#include "session/Session.h"

#include "session/TimeScale.h"

namespace lunavex {

int16_t TimeZoneMinutes(const Session& s)
{
    return TimeZoneMinutesOfEntry(TimeZoneEntryText(s.TimeZoneIndex));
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
