// The sky panel of the display state (SkyPanel.h).
#include "session/SkyPanel.h"

#include "session/MainLists.h"
#include "session/Session.h"
#include "astronomy/Phases.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lunavex {

namespace {

constexpr std::string_view kDegree = "\xC2\xB0";   // UTF-8 degree sign

// Fixed decimals with the user's decimal separator; "-0.0" is "0.0".
std::string Decimals(double value, int decimals, std::string_view separator)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // A value that rounds to zero keeps its minus sign in to_chars, so any text made only of '-',
    // '0' and '.' and starting with '-' loses the sign: -0.04 at one decimal gives "-0.0", shown
    // as "0.0".
    if (text.find_first_not_of("-0.") == std::string::npos && !text.empty() && text[0] == '-')
        text.erase(0, 1);
    // Only the first dot is replaced, so "12.5" with separator "," becomes "12,5"; a zero-decimal
    // text has no dot and is left as it is.
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, separator);
    return text;
}

// One decimal and the degree sign, as in 12.34 giving "12.3°".
std::string Degrees(double value, std::string_view separator)
{
    return Decimals(value, 1, separator) + std::string(kDegree);
}

// The words for one body: the missing rise or set, and the two polar cases that explain it.
struct BodyWords {
    std::string_view noRise, noSet;
    std::string_view alwaysUp, neverUp;
};

constexpr BodyWords kMoonWords{"no moonrise", "no moonset", "up all day", "down all day"};
constexpr BodyWords kSunWords{"no sunrise", "no sunset", "polar day", "polar night"};

// A rise or set, or why there is none: "no moonrise this day", or the polar
// case in words ("no moonrise (up all day)").
std::string EventValue(const std::optional<double>& jdUT, const sky::BodyDay& day, std::string_view none,
                       const BodyWords& words, int zoneMinutes)
{
    // An event found inside the local day is shown as local hh:mm; its absence is explained only
    // by the body's circumpolar state.
    if (jdUT)
        return SkyTimeText(*jdUT, zoneMinutes);
    if (day.circumpolar == sky::Circumpolar::AlwaysUp)
        return std::string(none) + " (" + std::string(words.alwaysUp) + ")";
    if (day.circumpolar == sky::Circumpolar::NeverUp)
        return std::string(none) + " (" + std::string(words.neverUp) + ")";
    // Neither always up nor never up: the body simply has no such event inside this local day.
    return std::string(none) + " this day";
}

std::string TransitValue(const sky::BodyDay& day, int zoneMinutes, std::string_view separator)
{
    if (!day.transitUT)
        return "no transit this day";
    // The transit time is followed by the altitude reached at that transit, e.g. "13:42 (41.3°)".
    return SkyTimeText(*day.transitUT, zoneMinutes) + " (" + Degrees(day.transitAltitudeDeg, separator) + ")";
}

// Five rows, each with the Moon's value first and the Sun's second.
std::vector<SkyRow> Rows(const sky::SkyState& s, int zoneMinutes, std::string_view separator)
{
    return {
        {"Rise", EventValue(s.moonDay.riseUT, s.moonDay, kMoonWords.noRise, kMoonWords, zoneMinutes),
         EventValue(s.sunDay.riseUT, s.sunDay, kSunWords.noRise, kSunWords, zoneMinutes)},
        {"Set", EventValue(s.moonDay.setUT, s.moonDay, kMoonWords.noSet, kMoonWords, zoneMinutes),
         EventValue(s.sunDay.setUT, s.sunDay, kSunWords.noSet, kSunWords, zoneMinutes)},
        {"Transit", TransitValue(s.moonDay, zoneMinutes, separator), TransitValue(s.sunDay, zoneMinutes, separator)},
        {"Altitude", Degrees(s.moon.apparentAltitudeDeg, separator), Degrees(s.sun.apparentAltitudeDeg, separator)},
        {"Azimuth", Degrees(s.moon.azimuthDeg, separator), Degrees(s.sun.azimuthDeg, separator)},
    };
}

// Coordinates always use "." whatever the user's separator, four decimals and a hemisphere letter
// from the sign, so latitude -33.8688 reads "33.8688 S"; the height has no decimals.
std::string PlaceText(const sky::Place& p)
{
    return Decimals(std::fabs(p.latDeg), 4, ".") + (p.latDeg < 0 ? " S, " : " N, ") +
           Decimals(std::fabs(p.lonDeg), 4, ".") + (p.lonDeg < 0 ? " W, " : " E, ") +
           Decimals(p.heightM, 0, ".") + " m";
}

} // namespace

// Julian days start at noon, so after shifting into local time, adding 0.5 and taking the floor
// finds the local civil date. For jdUT 2460000.3 and zone +120 (0.0833 days), the floor of
// 2460000.8833 is 2460000, so the day starts at 2459999.5 - 0.0833 = 2459999.4167 UT (22:00 UT the
// previous evening) and ends one day later.
void LocalDayOf(double jdUT, int zoneMinutes, double& startUT, double& endUT)
{
    const double offsetDays = zoneMinutes / 1440.0;
    const double jdn = std::floor(jdUT + offsetDays + 0.5);
    startUT = jdn - 0.5 - offsetDays;
    endUT = startUT + 1.0;
}

std::string SkyTimeText(double jdUT, int zoneMinutes)
{
    // Adding 0.5 moves the day's start from noon to midnight, so the fractional part is the
    // elapsed part of the local civil day.
    const double local = jdUT + zoneMinutes / 1440.0 + 0.5;
    auto minutes = static_cast<long long>(std::llround((local - std::floor(local)) * 1440.0));
    // A fraction just short of a whole day, such as 0.9997, rounds to 1440 minutes; the clamp
    // shows "23:59" instead of "24:00".
    if (minutes >= 1440)
        minutes = 1439;
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    return buffer;
}

std::vector<std::string> LocalSolarLines(const sky::LocalSolarEclipse& e, int zoneMinutes,
                                         std::string_view separator)
{
    std::vector<std::string> lines;
    // An eclipse not seen from the place gives this single line and no contact lines.
    if (e.kind == sky::LocalSolarKind::NotSeen) {
        lines.emplace_back("From here: not seen (outside the Moon's shadow, or the Sun below the horizon)");
        return lines;
    }
    lines.push_back("From here: " + std::string(sky::LocalSolarKindName(e.kind)) + ", magnitude " +
                    Decimals(e.magnitude, 3, separator) + ", obscuration " +
                    Decimals(100.0 * e.obscuration, 1, separator) + "%");
    // A contact that does not occur gives no line; each line that does appear carries the Sun's
    // altitude at that moment.
    auto contact = [&](std::string_view name, const sky::SolarContact& c) {
        if (c.occurs)
            lines.push_back(std::string(name) + " " + SkyTimeText(c.jdUT, zoneMinutes) + ", Sun at " +
                            Degrees(c.sunAltitudeDeg, separator));
    };
    contact("c1 (first contact)", e.c1);
    contact("c2 (second contact)", e.c2);
    contact("max (maximum)", e.maximum);
    contact("c3 (third contact)", e.c3);
    contact("c4 (last contact)", e.c4);
    // The sunrise time is appended only when it is known; otherwise the words stand alone.
    if (e.underWayAtSunrise)
        lines.push_back("Under way at sunrise" + (e.sunriseUT ? " (" + SkyTimeText(*e.sunriseUT, zoneMinutes) + ")"
                                                              : std::string()));
    if (e.underWayAtSunset)
        lines.push_back("Under way at sunset" + (e.sunsetUT ? " (" + SkyTimeText(*e.sunsetUT, zoneMinutes) + ")"
                                                            : std::string()));
    return lines;
}

std::vector<std::string> LocalLunarLines(const sky::LocalLunarEclipse& e, int zoneMinutes,
                                         std::string_view separator)
{
    std::vector<std::string> lines;
    // The seven contacts in the order they are listed and printed.
    const std::pair<std::string_view, const sky::LunarContact*> contacts[] = {
        {"P1", &e.p1}, {"U1", &e.u1}, {"U2", &e.u2}, {"greatest", &e.greatest},
        {"U3", &e.u3}, {"U4", &e.u4}, {"P4", &e.p4}};
    // The contacts are counted before the visibility test, but the counts appear only in the
    // visible case.
    int happen = 0, up = 0;
    for (const auto& [name, c] : contacts) {
        if (!c->occurs)
            continue;
        ++happen;
        if (c->aboveHorizon)
            ++up;
    }
    if (!e.visible) {
        lines.emplace_back("From here: not seen (the Moon is below the horizon throughout)");
        return lines;
    }
    lines.push_back("From here: " + std::to_string(up) + " of " + std::to_string(happen) +
                    " contacts with the Moon above the horizon");
    // Two contacts a line.
    std::string pending;
    // Occurring contacts are paired two to a line: five give two full lines, and the fifth is left
    // pending and added alone after the loop.
    for (const auto& [name, c] : contacts) {
        if (!c->occurs)
            continue;
        std::string text = std::string(name) + " " + SkyTimeText(c->jdUT, zoneMinutes) +
                           (c->aboveHorizon ? " up (" + Degrees(c->moonAltitudeDeg, separator) + ")"
                                            : std::string(" below the horizon"));
        if (pending.empty()) {
            pending = std::move(text);
        } else {
            lines.push_back(pending + ";  " + text);
            pending.clear();
        }
    }
    if (!pending.empty())
        lines.push_back(pending);
    if (e.underWayAtMoonrise)
        lines.emplace_back("Under way at moonrise");
    if (e.underWayAtMoonset)
        lines.emplace_back("Under way at moonset");
    return lines;
}

SkyPanelState ComputeSkyPanel(const Session& s, std::string_view separator)
{
    SkyPanelState panel;
    // With no place, the panel keeps its defaults (placeSet false) and the display shows no sky.
    if (!s.place)
        return panel;
    panel.placeSet = true;
    const PlaceRecord& place = *s.place;
    // Greenwich time puts every time and the local day at zone 0; otherwise the chosen time-zone
    // entry's offset is used.
    const int zoneMinutes = s.Greenwich ? 0 : TimeZoneMinutes(s);
    const std::string zoneText = s.Greenwich ? "GMT (Greenwich time)" : TimeZoneEntryText(s.TimeZoneIndex);
    panel.placeText = PlaceText(place.place);
    // The place's name titles the panel when it has one, else its coordinates.
    panel.title = "Sky from " + (place.name.empty() ? panel.placeText : place.name) + ", times in " + zoneText;
    // The rise, set and transit are searched within the local day containing the shown instant.
    LocalDayOf(s.instant.jd, zoneMinutes, panel.dayStartUT, panel.dayEndUT);
    panel.status = sky::skyState(place.place, s.instant, InstantUT{panel.dayStartUT}, InstantUT{panel.dayEndUT},
                                 panel.sky);
    // When the sky cannot be computed, one "Day" row gives the reason in both columns, and no
    // eclipse lines are made.
    if (panel.status != sky::SkyStatus::Ok) {
        const std::string why = panel.status == sky::SkyStatus::OutOfRange ? "beyond the range of the sky"
                                                                            : "cannot be computed";
        panel.rows.push_back({"Day", why, why});
        return panel;
    }
    panel.rows = Rows(panel.sky, zoneMinutes, separator);

    // The eclipse of the report shown, as seen from here.
    const ShownEclipse& shown = s.shown.reportEclipse;
    // The remembered eclipse is used only while its report text is the one on display, so it gives
    // no lines once the report is cleared or replaced.
    if (!s.shown.eclipseReport.empty() && shown.report == s.shown.eclipseReport) {
        // New moon leads to the solar case and full moon to the lunar one; in both cases
        // globalType > 0 demands a real eclipse at that lunation before any lines are added.
        if (shown.phase == kPhaseNewMoon) {
            sky::LocalSolarEclipse e;
            if (sky::localSolarEclipse(place.place, shown.lunation, e) == sky::SkyStatus::Ok && e.globalType > 0)
                panel.eclipseLines = LocalSolarLines(e, zoneMinutes, separator);
        } else if (shown.phase == kPhaseFullMoon) {
            sky::LocalLunarEclipse e;
            if (sky::localLunarEclipse(place.place, shown.lunation, e) == sky::SkyStatus::Ok && e.globalType > 0)
                panel.eclipseLines = LocalLunarLines(e, zoneMinutes, separator);
        }
    }
    return panel;
}

} // namespace lunavex
