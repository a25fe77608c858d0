#pragma once
// The relation between the session instant (an astronomical Julian date in
// universal time, days beginning at Greenwich noon) and the chronological
// Julian date of the displayed time scale (days beginning at midnight, at
// Greenwich or in the chosen zone). Pure functions; frmMain feeds them its
// current choices.
#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

// Offset in minutes of a time-zone list entry: 0 for "GMT" and for a text
// without numbers; otherwise hours (the number from the 7th character) * 60
// plus minutes (the number from the 10th character), negated when the text
// holds "-". "GMT - 11:30" gives -690, "GMT + 05:30" gives 330.
int16_t TimeZoneMinutesOfEntry(std::string_view entryText);

// cjd = ajd + 0.5 (+ zoneMinutes / 1440 unless Greenwich is shown).
double AjdToCjdWith(double ajd, bool greenwich, int16_t zoneMinutes);
// The inverse of AjdToCjdWith for the same settings.
double CjdToAjdWith(double cjd, bool greenwich, int16_t zoneMinutes);

// A reading of the computer clock: local civil date and time of day in whole seconds.
struct ClockReading {
    int32_t year = 2000, month = 1, day = 1;
    int32_t hour = 0, minute = 0, second = 0;
};

// The instant of a clock reading whose date has Julian Day Number jdn, the
// clock running in the zone zoneMinutes east of Greenwich:
// c = jdn + seconds of the day / 86400; ajd = c - zoneMinutes / 1440 - 0.5.
double AjdOfClockReading(int32_t jdn, int32_t hour, int32_t minute, int32_t second, int16_t zoneMinutes);

// Time line in the now mode, from the clock's local hour and minute:
// "HH:MM" of the clock, moved to Greenwich when Greenwich is shown in a zone
// other than GMT, and moved six hours back (wrapping) for the lunar week form.
std::string NowModeTimeText(int32_t hour, int32_t minute, int16_t zoneMinutes, bool greenwich, bool qlwForm);

// The time-scale suffix of the time line, with its leading blank:
// " (Greenwich QLW)", " (local QLW)", " (GMT)", " (local)", " (GMT=local)", " (local=GMT)".
std::string_view TimeScaleSuffix(int16_t zoneMinutes, bool greenwich, bool qlwForm);

// Fraction of the day shown by the time line and appended to entries for the
// chronological Julian date cjd: the lunar week day begins at 06:00.
double TimeLineDayFraction(double cjd, bool qlwForm);

} // namespace lunavex
