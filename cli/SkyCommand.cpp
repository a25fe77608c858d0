// lunavex-cli sky: the Moon and the Sun seen from a place at one instant,
// with their rise, transit and set on the local calendar day of the
// instant in the chosen zone.
//
//   lunavex-cli sky --place LAT,LON[,HEIGHT_M] [--from ENTRY] [--zone Z] [--greenwich] [--json]
//
// Computed by the sky layer (astronomy/RiseSet.h: skyState); no window
// model (the entry is read as a fresh session reads it).
#include "Command.h"
#include "CommandLine.h"
#include "EntryOption.h"
#include "ZoneOption.h"
#include "PlaceOption.h"

#include "astronomy/RiseSet.h"
#include "calendars/DatePr2.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "session/MainLists.h"
#include "session/Session.h"

#include <clocale>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lunavex::cli {

namespace {

constexpr const char* kUsage = "sky --place LAT,LON[,HEIGHT_M] [--from ENTRY] [--zone Z] [--greenwich] [--json]";

constexpr const char* kHelp =
    "Shows the Moon and the Sun from a place: their altitude and azimuth at the instant,\n"
    "and their rise, transit and set on the local calendar day of the instant.\n"
    "\n"
    "  --place LAT,LON[,HEIGHT_M]   where the sky is seen from (required)\n"
    "  --from ENTRY    the instant (default: now): any date the entry box takes,\n"
    "                  \"2024-04-08 CE 18:00\", \"2451545.0 AJD\"\n"
    "  --zone Z        time zone: GMT, GMT+05:30, \"GMT - 10:00\" (default GMT); the day\n"
    "                  is the calendar day of the instant in this zone, and the times\n"
    "                  are shown in it\n"
    "  --greenwich     read the entry and show the times in Greenwich time (the day is\n"
    "                  then the UT day)\n"
    "  --json          one object: {\"ajd\", \"place\": {\"lat\", \"lon\", \"height_m\"},\n"
    "                  \"moon\": {\"altitude_deg\", \"azimuth_deg\", \"rise\", \"transit\", \"set\"},\n"
    "                  \"sun\": {\"altitude_deg\", \"azimuth_deg\", \"rise\", \"set\"}}; instants\n"
    "                  are astronomical Julian dates in UT, null for an event that does\n"
    "                  not happen on the day\n"
    "\n"
    "Conventions:\n"
    "  LAT,LON[,HEIGHT_M]: geodetic latitude in degrees, north positive (-90..90);\n"
    "  longitude in degrees, east positive (-180..180); height above sea level in\n"
    "  metres (-500..10000, default 0), e.g. --place 51.4779,-0.0015,46.\n"
    "  A body rises or sets when its upper limb touches the horizon with 34' of\n"
    "  refraction (sea level); the Moon is topocentric (parallax at the place and\n"
    "  its height) and the semidiameters come from the distances. The height moves\n"
    "  the observer, not the horizon (no dip). Transit: the body crosses the\n"
    "  meridian (upper culmination), whatever its altitude. Altitude: of the\n"
    "  centre, topocentric, with the standard refraction; azimuth from north through\n"
    "  east. UT comes from the same delta T as every other command. Times are shown\n"
    "  to the nearest minute; \"no moonrise this day\" where the Moon does not rise\n"
    "  on the day, and the polar cases (up all day, below the horizon all day) in\n"
    "  words.\n"
    "\n"
    "Example: lunavex-cli sky --place 51.4779,-0.0015,46 --from \"2024-04-08 CE 12:00\" --zone GMT+01:00\n"
    "\n"
    "Exit codes: 0 shown; 1 a place that is no place on the Earth, an entry the\n"
    "window refuses or outside -3200-01-01 .. 6000-01-01 CE; 2 usage mistake.\n";

// --place is declared as an ordinary value, so RunSky checks itself that it was given.
constexpr OptionSpec kOptions[] = {
    {"--place", OptionKind::Value}, {"--from", OptionKind::Value},     {"--zone", OptionKind::Value},
    {"--greenwich", OptionKind::Flag}, {"--json", OptionKind::Flag},
};

// 1970-01-01 00:00 UTC as an astronomical Julian date.
constexpr double kUnixEpochAjd = 2440587.5;

// The request after parsing: the place, the instant in UT, and the zone offset and label used both
// for the times shown and for choosing the day.
struct SkyRequest {
    sky::Place place;
    double ajdUT = 0;
    int zoneMinutes = 0;      // of the times shown and of the day
    std::string zoneText;     // "GMT+01:00", "GMT (Greenwich time)"
    bool json = false;
};

// The local calendar day holding jdUT at zoneMinutes east: [start, end) in UT.
void LocalDayOf(double jdUT, int zoneMinutes, double& startUT, double& endUT, int32_t& jdn)
{
    // A Julian date starts at noon, so adding 0.5 moves the boundary to local midnight. Example:
    // jdUT 2451545.0 at +60 minutes gives local 2451545.041667, floor(2451545.541667) = 2451545 =
    // jdn, and startUT = 2451544.5 - 0.041667 = 2451544.458333 (23:00 UT the day before).
    const double offsetDays = zoneMinutes / 1440.0;
    const double local = jdUT + offsetDays;
    const double jdnDouble = std::floor(local + 0.5);
    jdn = static_cast<int32_t>(jdnDouble);
    // Subtracting the offset takes local midnight back to UT, so the interval is always exactly
    // one day long in UT.
    startUT = jdnDouble - 0.5 - offsetDays;
    endUT = startUT + 1.0;
}

std::string DateText(int32_t jdn)
{
    return FormatDate(JdnToCivil(jdn, kLetterGregorian)) + " CE";
}

std::string PlaceText(const sky::Place& p)
{
    // Longitude is printed as its magnitude with W or E. A latitude or longitude of exactly 0
    // counts as N or E. The height is rounded to whole metres.
    return FixedDecimals(p.latDeg, 4) + (p.latDeg < 0 ? " S, " : " N, ") + FixedDecimals(std::fabs(p.lonDeg), 4) +
           (p.lonDeg < 0 ? " W, " : " E, ") + FixedDecimals(p.heightM, 0) + " m";
}

// The per-body wording, so that one printing routine serves both the Moon and the Sun.
struct BodyWords {
    const char* riseHeading;     // "Moonrise"
    const char* transitHeading;  // "Moon transit"
    const char* setHeading;      // "Moonset"
    const char* name;            // "Moon"
    const char* alwaysUp;        // "the Moon is up all day"
    const char* neverUp;         // "the Moon stays below the horizon all day"
};

constexpr BodyWords kMoonWords{"Moonrise", "Moon transit", "Moonset", "Moon", "the Moon is up all day",
                               "the Moon stays below the horizon all day"};
// The Sun's transit heading is never printed, because PrintText passes withTransit false for the
// Sun.
constexpr BodyWords kSunWords{"Sunrise", "Sun transit", "Sunset", "Sun", "the Sun is up all day (polar day)",
                              "the Sun stays below the horizon all day (polar night)"};

// The text of a rise or set that may be missing.
std::string EventText(const std::optional<double>& jdUT, const sky::BodyDay& day, const BodyWords& words,
                      const char* noneText, int zoneMinutes)
{
    // A time, when there is one, takes precedence. Otherwise the circumpolar state explains why
    // the event is missing. When the body does rise or set on the day but not this event, the bare
    // noneText is printed.
    if (jdUT)
        return LocalTimeText(*jdUT, zoneMinutes);
    if (day.circumpolar == sky::Circumpolar::AlwaysUp)
        return std::string(noneText) + ": " + words.alwaysUp;
    if (day.circumpolar == sky::Circumpolar::NeverUp)
        return std::string(noneText) + ": " + words.neverUp;
    return noneText;
}

void PrintBodyText(std::ostream& out, const sky::Horizontal& now, const sky::BodyDay& day, const BodyWords& words,
                   bool withTransit, const char* noRise, const char* noSet, int zoneMinutes)
{
    out << words.riseHeading << '\t' << EventText(day.riseUT, day, words, noRise, zoneMinutes) << '\n';
    if (withTransit) {
        out << words.transitHeading << '\t';
        if (day.transitUT) {
            // The transit time is printed even when the body stays below the horizon, with that
            // fact added after the altitude.
            out << LocalTimeText(*day.transitUT, zoneMinutes) << " (altitude " << OneDecimal(day.transitAltitudeDeg)
                << " deg" << (day.circumpolar == sky::Circumpolar::NeverUp ? ", below the horizon" : "") << ")\n";
        } else {
            out << "no transit this day\n";
        }
    }
    out << words.setHeading << '\t' << EventText(day.setUT, day, words, noSet, zoneMinutes) << '\n';
    // Altitude and azimuth belong to the instant itself, not to any event of the day.
    out << words.name << " altitude\t" << OneDecimal(now.apparentAltitudeDeg) << " deg\n";
    out << words.name << " azimuth\t" << OneDecimal(now.azimuthDeg) << " deg\n";
}

void PrintText(std::ostream& out, const SkyRequest& r, const sky::SkyState& s, int32_t dayJdn)
{
    // The date of the instant in the zone, for the Instant line. The day bounds are computed again
    // here but not printed.
    int32_t instantJdn = 0;
    double a = 0, b = 0;
    LocalDayOf(r.ajdUT, r.zoneMinutes, a, b, instantJdn);
    out << "Place\t" << PlaceText(r.place) << '\n';
    out << "Instant\t" << DateText(instantJdn) << ' ' << LocalTimeText(r.ajdUT, r.zoneMinutes) << ' ' << r.zoneText
        << " (" << AjdOrNull(r.ajdUT) << " AJD)\n";
    out << "Day\t" << DateText(dayJdn) << ", times in " << r.zoneText << '\n';
    // Only the Moon gets a transit line, which matches the JSON, whose sun object has no transit
    // member.
    PrintBodyText(out, s.moon, s.moonDay, kMoonWords, true, "no moonrise this day", "no moonset this day",
                  r.zoneMinutes);
    PrintBodyText(out, s.sun, s.sunDay, kSunWords, false, "no sunrise this day", "no sunset this day",
                  r.zoneMinutes);
}

void PrintJson(std::ostream& out, const SkyRequest& r, const sky::SkyState& s)
{
    // Missing events are null, and the circumpolar reason given in the text output has no JSON
    // counterpart.
    out << "{\"ajd\": " << NumberOrNull(r.ajdUT) << ", \"place\": {\"lat\": " << NumberOrNull(r.place.latDeg)
        << ", \"lon\": " << NumberOrNull(r.place.lonDeg) << ", \"height_m\": " << NumberOrNull(r.place.heightM)
        << "}, \"moon\": {\"altitude_deg\": " << NumberOrNull(s.moon.apparentAltitudeDeg)
        << ", \"azimuth_deg\": " << NumberOrNull(s.moon.azimuthDeg) << ", \"rise\": " << AjdOrNull(s.moonDay.riseUT)
        << ", \"transit\": " << AjdOrNull(s.moonDay.transitUT) << ", \"set\": " << AjdOrNull(s.moonDay.setUT)
        << "}, \"sun\": {\"altitude_deg\": " << NumberOrNull(s.sun.apparentAltitudeDeg)
        << ", \"azimuth_deg\": " << NumberOrNull(s.sun.azimuthDeg) << ", \"rise\": " << AjdOrNull(s.sunDay.riseUT)
        << ", \"set\": " << AjdOrNull(s.sunDay.setUT) << "}}\n";
}

int RunSky(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CommandLine line("sky", kOptions);
    if (!line.read(args))
        return line.report(err);
    SkyRequest r;
    r.json = line.has("--json");
    const bool greenwich = line.has("--greenwich");
    const std::string* placeText = line.value("--place");
    // Without a place nothing can be computed, so a missing --place is a usage mistake reported at
    // once.
    if (!placeText) {
        line.mistake("--place LAT,LON[,HEIGHT_M] is required (see lunavex-cli sky --help)");
        return line.report(err);
    }
    int16_t zoneIndex = TimeZoneGmtIndex;
    // The zone is read before the place, so a bad --zone is the error reported when both are
    // wrong.
    if (!ReadZoneOption(line, zoneIndex))
        return line.report(err);
    const std::optional<sky::Place> place = ReadPlaceOption(line, *placeText);
    if (!place)
        return line.report(err);   // 2 malformed, 1 out of range
    r.place = *place;

    // A default session that carries only the zone index, used just to obtain the zone's offset in
    // minutes from TimeZoneMinutes.
    Session zone;
    zone.TimeZoneIndex = zoneIndex;
    // With --greenwich the offset is 0, so the day is the UT day whatever --zone says, and --zone
    // then only affects how the entry is read.
    r.zoneMinutes = greenwich ? 0 : TimeZoneMinutes(zone);
    r.zoneText = greenwich ? "GMT (Greenwich time)" : TimeZoneEntryText(zoneIndex);

    if (const std::string* from = line.value("--from")) {
        // The locale has to be set before the system number settings are read, so that AJD or CJD
        // entries take the user's separators.
        std::setlocale(LC_NUMERIC, "");   // the user's separators for an AJD or CJD entry
        shell::SystemNumberSettings numbers;
        // The entry is read the way a fresh session reads it, in the chosen zone and scale. A
        // non-empty message is a refusal (exit 1), not a usage mistake.
        const DateEntryReading reading = ReadEntryOption(
            *from, EntryScale{zoneIndex, greenwich, DefaultEntryCalendar}, numbers.separators());
        if (!reading.message.empty())
            return line.refuse(reading.message, err);
        r.ajdUT = reading.ajd;
    } else {
        // Unix seconds divided by 86400 are added to the epoch. Example: 946728000 s gives 10957.5
        // days, which is 2451545.0 AJD.
        r.ajdUT = kUnixEpochAjd + static_cast<double>(shell::SystemClock().utcSeconds()) / 86400.0;
    }

    double dayStart = 0, dayEnd = 0;
    int32_t dayJdn = 0;
    // The day is taken from the instant actually used, so its bounds depend on both --from and the
    // zone.
    LocalDayOf(r.ajdUT, r.zoneMinutes, dayStart, dayEnd, dayJdn);
    sky::SkyState state;
    // skyState takes the instant for altitude and azimuth, and [dayStart, dayEnd) for the rise,
    // transit and set searches.
    const sky::SkyStatus status =
        sky::skyState(r.place, InstantUT{r.ajdUT}, InstantUT{dayStart}, InstantUT{dayEnd}, state);
    // A day that reaches past the sky layer's range is refused, and the message names the local
    // date and zone.
    if (status == sky::SkyStatus::OutOfRange)
        return line.refuse("the day " + DateText(dayJdn) + " in " + r.zoneText +
                               " reaches beyond the range of the sky (-3200-01-01 to 6000-12-31 CE, UT)",
                           err);
    // Any other status that is not Ok gets a general refusal, and nothing is printed on stdout.
    if (status != sky::SkyStatus::Ok)
        return line.refuse("the sky of this place and day cannot be computed", err);
    if (r.json)
        PrintJson(out, r, state);
    else
        PrintText(out, r, state, dayJdn);
    return kExitOk;
}

} // namespace

// Registers the command under "sky" with its usage line, runner and help text.
LUNAVEX_CLI_COMMAND_WITH_HELP("sky", kUsage, RunSky, kHelp);

} // namespace lunavex::cli
