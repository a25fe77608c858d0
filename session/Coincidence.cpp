#include "session/Coincidence.h"

#include "calendars/ArcCal.h"
#include "calendars/DVGCal.h"
#include "calendars/DatePr2.h"
#include "calendars/VkLltCal.h"

namespace lunavex {

bool BeginsArcTridayAndDvgMonth(int32_t jdn)
{
    EuroDate arc{};
    arc.jdn = jdn;
    arc.calendar = kLetterArchetypes;
    JdnToArcDate(arc);
    if (arc.day != 1)
        return false;
    LltDate llt{};
    llt.jdn = jdn;
    JdnToLltDate(llt);
    if (llt.day != 1)
        return false;
    DvgDate dvg;
    dvg.jdn = jdn;
    JdnToDvgDate(dvg);
    return dvg.day == 1;
}

bool IsCoincidenceDay(int32_t jdn)
{
    VkDate vk{};
    vk.jdn = jdn;
    JdnToVkDate(vk);
    return vk.day == 1 && BeginsArcTridayAndDvgMonth(jdn);
}

std::optional<int32_t> FindCoincidenceDay(int32_t dayNumber, bool previous, int32_t firstDay, int32_t lastDay)
{
    VkDate v{};
    v.jdn = dayNumber;
    JdnToVkDate(v);
    // The first day of the month to test first: the next month's (next),
    // this month's unless the day is itself the first (previous).
    if (!previous) {
        v.day = 1;
        AddVkMonth(v, true);
    } else if (v.day == 1) {
        AddVkMonth(v, false);
    } else {
        v.day = 1;
    }
    for (;;) {
        if (!VkDateToJdn(v))
            return std::nullopt;   // cannot happen for a first day; ends the walk all the same
        const int32_t d = v.jdn;
        if (d < firstDay || d > lastDay)
            return std::nullopt;
        if (BeginsArcTridayAndDvgMonth(d))
            return d;
        AddVkMonth(v, !previous);
    }
}

} // namespace lunavex
