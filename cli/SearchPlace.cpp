// The local circumstances of search --place (SearchPlace.h).
#include "SearchPlace.h"

#include "PlaceOption.h"

#include "astronomy/Constants.h"
#include "astronomy/TimeScales.h"
#include "astronomy/syzyg.h"

#include <cmath>
#include <optional>

namespace lunavex::cli {

namespace {

// The order of these keys must follow the values of SolarValues: nine keys, nine values.
constexpr const char* kSolarKeys[] = {"local_kind", "local_magnitude", "obscuration", "c1", "c2",
                                      "max",        "c3",              "c4",          "sun_altitude_max_deg"};
// Seven keys, in the order of LunarValues.
constexpr const char* kLunarKeys[] = {"p1", "u1", "u2", "u3", "u4", "p4", "moon_altitude_max_deg"};

// The contact's UT instant when it happens, otherwise none, which the formatters print as null.
std::optional<double> At(const sky::SolarContact& c)
{
    return c.occurs ? std::optional<double>(c.jdUT) : std::nullopt;
}

std::optional<double> At(const sky::LunarContact& c)
{
    return c.occurs ? std::optional<double>(c.jdUT) : std::nullopt;
}

// The values of the solar columns: JSON texts ("null", a number, a quoted kind).
std::vector<std::string> SolarValues(const LocalCircumstances* c)
{
    // Lunar circumstances give nine nulls, so a lunar row still fills the solar columns when the
    // targets mix both kinds.
    if (!c || !c->solar)
        return std::vector<std::string>(std::size(kSolarKeys), "null");
    const sky::LocalSolarEclipse& e = c->sunSide;
    // The Sun's altitude is only given when the eclipse is seen and its maximum happens.
    const bool seen = e.kind != sky::LocalSolarKind::NotSeen;
    return {std::string("\"") + sky::LocalSolarKindName(e.kind) + "\"",
            NumberOrNull(e.magnitude),
            NumberOrNull(e.obscuration),
            AjdOrNull(At(e.c1)),
            AjdOrNull(At(e.c2)),
            AjdOrNull(At(e.maximum)),
            AjdOrNull(At(e.c3)),
            AjdOrNull(At(e.c4)),
            seen && e.maximum.occurs ? NumberOrNull(e.maximum.sunAltitudeDeg) : "null"};
}

// Mirrors SolarValues: seven nulls for solar circumstances or none.
std::vector<std::string> LunarValues(const LocalCircumstances* c)
{
    if (!c || c->solar)
        return std::vector<std::string>(std::size(kLunarKeys), "null");
    const sky::LocalLunarEclipse& e = c->moonSide;
    return {AjdOrNull(At(e.p1)), AjdOrNull(At(e.u1)), AjdOrNull(At(e.u2)), AjdOrNull(At(e.u3)),
            AjdOrNull(At(e.u4)), AjdOrNull(At(e.p4)),
            e.greatest.occurs ? NumberOrNull(e.greatest.moonAltitudeDeg) : "null"};
}

// The lunation of the eclipse whose greatest phase is near jdTT.
bool LunationOfEclipse(double ajdUT, bool lunar, int32_t& lunation)
{
    // x counts mean lunations from lunation 0's mean new moon; a full moon lies half a lunation
    // later, hence the 0.5. An instant 10.5 mean months after that new moon, for a lunar eclipse,
    // gives x = 10.
    const double jdTT = ToTT(InstantUT{ajdUT}).jd;
    const double x = (jdTT - kLunation0MeanNewMoonJde) / kMeanSynodicMonthDays - (lunar ? 0.5 : 0.0);
    if (!std::isfinite(x))
        return false;
    // The nearest mean lunation, then its neighbours before and after, since a true syzygy can
    // stray from the mean one.
    const auto k0 = static_cast<int32_t>(std::lround(x));
    for (const int32_t d : {0, -1, 1}) {
        const int32_t k = k0 + d;
        // Lunations outside kFirstLunation..kLastLunation are not passed to syzyg.
        if (k < kFirstLunation || k > kLastLunation)
            continue;
        EclipseInfo info{};
        // Phase 2 is the full moon and 0 the new moon, as in the phases command.
        syzyg(k, lunar ? 2 : 0, &info);
        // Accepted only when that syzygy has an eclipse whose TT maximum lies within a day of the
        // instant.
        if (info.type != kEclipseNone && std::fabs(info.maxEclipseTT - jdTT) < 1.0) {
            lunation = k;
            return true;
        }
    }
    // No eclipse near the instant; LocalCircumstancesOf then fails and the search run stops.
    return false;
}

} // namespace

// Eclipse and SameSaros can yield either kind, so they turn on both column sets; the flags only
// ever accumulate.
LocalColumns LocalColumnsOf(const std::vector<SearchTarget>& targets)
{
    using T = SearchTarget;
    LocalColumns columns;
    for (const SearchTarget t : targets) {
        const bool either = t == T::Eclipse || t == T::SameSaros;
        columns.solar = columns.solar || either || t == T::SolarEclipse || t == T::TotalSolarEclipse ||
                        t == T::AnnularSolarEclipse || t == T::SolarEclipseVisibleHere;
        columns.lunar = columns.lunar || either || t == T::LunarEclipse || t == T::TotalLunarEclipse ||
                        t == T::UmbralLunarEclipse || t == T::LunarEclipseVisibleHere;
    }
    return columns;
}

bool LocalCircumstancesOf(const sky::Place& place, double ajdUT, int16_t eclipseType, LocalCircumstances& out)
{
    // Relies on the solar type codes running from kSolarPartial up to below kLunarPenumbral and
    // the lunar ones up to kLunarTotal; other values, such as 0 for no eclipse, fail.
    if (eclipseType < kSolarPartial || eclipseType > kLunarTotal)
        return false;
    const bool lunar = eclipseType >= kLunarPenumbral;
    int32_t lunation = 0;
    if (!LunationOfEclipse(ajdUT, lunar, lunation))
        return false;
    // Built apart and copied to out only on success, so out is left untouched when this returns
    // false.
    LocalCircumstances c;
    c.solar = !lunar;
    const sky::SkyStatus status = lunar ? sky::localLunarEclipse(place, lunation, c.moonSide)
                                        : sky::localSolarEclipse(place, lunation, c.sunSide);
    if (status != sky::SkyStatus::Ok)
        return false;
    c.visible = lunar ? c.moonSide.visible : c.sunSide.visible;
    out = c;
    return true;
}

// Solar keys before lunar keys, the same order LocalCsvFields and LocalJsonMembers use.
std::string LocalCsvHeader(const LocalColumns& columns)
{
    std::string header;
    if (columns.solar) {
        for (const char* key : kSolarKeys)
            header += std::string(",") + key;
    }
    if (columns.lunar) {
        for (const char* key : kLunarKeys)
            header += std::string(",") + key;
    }
    return header;
}

std::string LocalCsvFields(const LocalColumns& columns, const LocalCircumstances& c)
{
    std::string fields;
    auto add = [&fields](const std::vector<std::string>& values) {
        for (const std::string& v : values)
            fields += "," + (v == "null" ? std::string() : v);   // the kind stays quoted
    };
    if (columns.solar)
        add(SolarValues(&c));
    if (columns.lunar)
        add(LunarValues(&c));
    return fields;
}

std::string LocalJsonMembers(const LocalColumns& columns, const LocalCircumstances& c)
{
    std::string members;
    auto add = [&members](const auto& keys, const std::vector<std::string>& values) {
        // keys[i] is paired with values[i]; the key arrays and value vectors have equal lengths.
        for (size_t i = 0; i < values.size(); ++i)
            members += std::string(", \"") + keys[i] + "\": " + values[i];
    };
    if (columns.solar)
        add(kSolarKeys, SolarValues(&c));
    if (columns.lunar)
        add(kLunarKeys, LunarValues(&c));
    return members;
}

std::string LocalText(const LocalCircumstances& c, int zoneMinutes)
{
    std::string text;
    // Contacts that do not happen are left out of the text, not printed as null.
    auto contact = [&](const char* name, std::optional<double> jd) {
        if (jd)
            text += std::string(", ") + name + " " + LocalTimeText(*jd, zoneMinutes);
    };
    if (c.solar) {
        const sky::LocalSolarEclipse& e = c.sunSide;
        if (e.kind == sky::LocalSolarKind::NotSeen)
            return "not seen from the place";
        // Obscuration is a fraction, printed as a percentage: 0.734 becomes "73.4%".
        text = std::string(sky::LocalSolarKindName(e.kind)) + ", magnitude " + FixedDecimals(e.magnitude, 3) + ", obscuration " +
               FixedDecimals(e.obscuration * 100.0, 1) + "%";
        contact("first contact", At(e.c1));
        contact("second contact", At(e.c2));
        contact("maximum", At(e.maximum));
        contact("third contact", At(e.c3));
        contact("last contact", At(e.c4));
        if (e.maximum.occurs)
            text += "; Sun's altitude at maximum " + OneDecimal(e.maximum.sunAltitudeDeg) + " deg";
        if (e.underWayAtSunrise)
            text += "; under way at sunrise";
        if (e.underWayAtSunset)
            text += "; under way at sunset";
        return text;
    }
    const sky::LocalLunarEclipse& e = c.moonSide;
    // Unlike the solar side, the contacts follow even when the Moon is not seen, each marked when
    // it falls with the Moon below the horizon.
    text = e.visible ? "seen from the place" : "not seen from the place (the Moon is below the horizon)";
    auto lunarContact = [&](const char* name, const sky::LunarContact& k) {
        if (k.occurs)
            text += std::string(", ") + name + " " + LocalTimeText(k.jdUT, zoneMinutes) +
                    (k.aboveHorizon ? "" : " (Moon down)");
    };
    lunarContact("P1", e.p1);
    lunarContact("U1", e.u1);
    lunarContact("U2", e.u2);
    lunarContact("greatest", e.greatest);
    lunarContact("U3", e.u3);
    lunarContact("U4", e.u4);
    lunarContact("P4", e.p4);
    if (e.underWayAtMoonrise)
        text += "; under way at moonrise";
    if (e.underWayAtMoonset)
        text += "; under way at moonset";
    return text;
}

} // namespace lunavex::cli
