/*
 * Converts between the session's astronomical Julian date and the chronological Julian date that
 * is displayed, reads zone offsets from the text of a list entry, and formats the time line shown
 * in the now mode. Every function is stateless. Zone offsets are in minutes east of Greenwich, and
 * the lunar week form moves the start of the day to 06:00.
 */
#include "session/TimeScale.h"

#include <cmath>
#include <cstddef>

namespace lunavex {

namespace {

// The whole number at the start of text (blanks skipped, optional sign, digits);
// 0 when there is none. Values are capped far above any zone entry.
int32_t LeadingNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Digits past the cap are still read but are ignored, so a long run of digits cannot
        // overflow int32_t.
        if (value < 100000)
            value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::string TwoDigits(int32_t n)
{
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

} // namespace

int16_t TimeZoneMinutesOfEntry(std::string_view entryText)
{
    if (entryText == "GMT" || entryText.size() < 7)
        return 0;
    // For "GMT + 05:30", the text from index 6 is "05:30", which gives 5, and the text from index
    // 9 is "30", which gives 30, so the total is 330.
    const int32_t hours = LeadingNumber(entryText.substr(6));                       // 0..12 for the list
    const int32_t minutes = entryText.size() >= 10 ? LeadingNumber(entryText.substr(9)) : 0;  // 0 or 30
    int32_t total = hours * 60 + minutes;                                            // 0..720
    // The sign comes from any '-' in the text rather than from LeadingNumber, because the sign
    // sits before index 6.
    if (entryText.find('-') != std::string_view::npos)
        total = -total;
    if (total > 32767 || total < -32767)
        return 0;
    return static_cast<int16_t>(total);
}

double AjdToCjdWith(double ajd, bool greenwich, int16_t zoneMinutes)
{
    // The 0.5 moves the start of the day from noon to midnight: ajd 2451545.0 with zone +60 gives
    // 2451545.5 + 60/1440, about 2451545.5417.
    double cjd = ajd + 0.5;
    if (!greenwich)
        cjd += zoneMinutes / 1440.0;
    return cjd;
}

double CjdToAjdWith(double cjd, bool greenwich, int16_t zoneMinutes)
{
    if (!greenwich)
        cjd -= zoneMinutes / 1440.0;
    return cjd - 0.5;
}

double AjdOfClockReading(int32_t jdn, int32_t hour, int32_t minute, int32_t second, int16_t zoneMinutes)
{
    const int32_t seconds = hour * 3600 + minute * 60 + second;   // 0..86399 (86400 with a leap second)
    const double cjd = jdn + seconds / 86400.0;
    return cjd - zoneMinutes / 1440.0 - 0.5;
}

std::string NowModeTimeText(int32_t hour, int32_t minute, int16_t zoneMinutes, bool greenwich, bool qlwForm)
{
    int32_t h = hour, m = minute;
    if (zoneMinutes != 0 && greenwich) {
        // Adding 1440 before subtracting the zone keeps the total from going negative, and the
        // loops wrap it into 0..1439: 00:30 in zone +60 gives 30 + 1440 - 60 = 1410, which is
        // 23:30.
        int32_t total = hour * 60 + minute + 1440 - zoneMinutes;   // 0..3599 for zones of +-12 h
        while (total >= 1440)
            total -= 1440;
        while (total < 0)
            total += 1440;
        h = total / 60;
        m = total % 60;
    }
    if (qlwForm) {
        h -= 6;              // the lunar week day begins at 06:00
        if (h < 0)
            h += 24;
    }
    return TwoDigits(h) + ":" + TwoDigits(m);
}

std::string_view TimeScaleSuffix(int16_t zoneMinutes, bool greenwich, bool qlwForm)
{
    if (qlwForm)
        return greenwich ? " (Greenwich QLW)" : " (local QLW)";
    if (zoneMinutes != 0)
        return greenwich ? " (GMT)" : " (local)";
    return greenwich ? " (GMT=local)" : " (local=GMT)";
}

double TimeLineDayFraction(double cjd, bool qlwForm)
{
    double t = cjd;
    if (qlwForm) {
        t -= 0.25;
        if (t < 0)
            t += 1;
    }
    // Only the fractional part is kept, so the result lies in [0, 1) for any day number.
    return t - std::floor(t);
}

} // namespace lunavex
