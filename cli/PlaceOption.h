#pragma once
// The --place LAT,LON[,HEIGHT_M] option of sky and search, and the texts
// both print of the sky layer's instants.
#include "CommandLine.h"

#include "session/PlaceFile.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace lunavex::cli {

// The conventions, for the help texts.
inline constexpr const char* kPlaceConventionsHelp =
    "  LAT,LON[,HEIGHT_M]: geodetic latitude in degrees, north positive (-90..90);\n"
    "  longitude in degrees, east positive (-180..180); height above sea level in\n"
    "  metres (-500..10000, default 0), e.g. --place 51.4779,-0.0015,46 or\n"
    "  --place \"-33.87, 151.21\". The Moon and the Sun are topocentric (parallax at\n"
    "  the place and its height); the time scale is UT from the same delta T as\n"
    "  every other command.\n";

// The place of the option's text: a malformed text is a usage mistake
// (exit 2), a value out of range a refusal (exit 1); line's error is set.
inline std::optional<sky::Place> ReadPlaceOption(CommandLine& line, std::string_view text)
{
    sky::Place place;
    switch (ParsePlaceText(text, place)) {
    case PlaceTextStatus::Ok:
        return place;
    case PlaceTextStatus::Malformed:
        line.mistake("--place takes LAT,LON or LAT,LON,HEIGHT_M in decimal degrees and metres, not " +
                     Quoted(text));
        return std::nullopt;
    case PlaceTextStatus::OutOfRange:
        line.refusal("--place " + Quoted(text) +
                     " is no place on the Earth (latitude -90..90, longitude -180..180, height -500..10000 m)");
        return std::nullopt;
    }
    return std::nullopt;
}

// The shortest text that reads back as value ("null" for none), for JSON
// and CSV.
inline std::string NumberOrNull(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return "null";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value);
    return std::string(buffer, result.ptr);
}

// Six decimals (an AJD to a tenth of a second), "null" for none.
inline std::string AjdOrNull(std::optional<double> jd)
{
    if (!jd || !std::isfinite(*jd))
        return "null";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *jd, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

// One decimal, for degrees in the text output.
inline std::string OneDecimal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    std::string text(buffer, result.ptr);
    return text == "-0.0" ? "0.0" : text;
}

// Fixed decimals (a place's degrees and metres in the text output).
inline std::string FixedDecimals(double value, int decimals)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// "hh:mm" of a UT instant in the zone, to the nearest minute.
inline std::string LocalTimeText(double jdUT, int zoneMinutes)
{
    const double local = jdUT + zoneMinutes / 1440.0 + 0.5;
    auto minutes = static_cast<int64_t>(std::llround((local - std::floor(local)) * 1440.0));
    if (minutes >= 1440)
        minutes = 1439;   // 23:59:30 and later stays on its day
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    return buffer;
}

} // namespace lunavex::cli
