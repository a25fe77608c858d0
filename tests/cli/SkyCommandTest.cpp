// lunavex-cli sky: rise, transit and set of the local day against the US
// Naval Observatory's tables (tests/data/astronomy-engine/usno_rise_set.txt),
// the day the zone makes, the polar cases and "no moonset this day" in
// words, and the exact shape of the JSON object.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

using namespace lunavex::cli::test;

namespace {

// AJD of a UT instant of the Gregorian calendar (years after 1582 here).
double AjdOf(int year, int month, int day, int hour, int minute)
{
    const int a = (14 - month) / 12, y = year + 4800 - a, m = month + 12 * a - 3;
    const long jdn = day + (153 * m + 2) / 5 + 365L * y + y / 4 - y / 100 + y / 400 - 32045;
    return static_cast<double>(jdn) - 0.5 + (hour * 60 + minute) / 1440.0;
}

// The value of "key" inside the object "body" of sky's JSON: a number, or
// nullopt for null. Fails the test when the key is missing.
std::optional<double> Member(const std::string& json, const std::string& body, const std::string& key)
{
    const size_t object = json.find("\"" + body + "\": {");
    EXPECT_NE(object, std::string::npos) << json;
    const size_t at = json.find("\"" + key + "\": ", object);
    EXPECT_NE(at, std::string::npos) << key << " in " << json;
    if (object == std::string::npos || at == std::string::npos)
        return std::nullopt;
    const char* value = json.c_str() + at + key.size() + 4;
    if (std::string(value, 4) == "null")
        return std::nullopt;
    return std::strtod(value, nullptr);
}

struct UsnoDay {
    const char* place;   // LAT,LON
    const char* from;
    const char* zone;    // nullptr: --greenwich
    const char* body;
    const char* key;
    std::optional<double> expectedAjd;   // USNO's minute (UT); nullopt: no such event that day
};

TEST(SkyCommand, EventsOfTheLocalDayAgreeWithTheNavalObservatory)
{
    const UsnoDay cases[] = {
        // Florida (29 N, 81 W), 2019: the UT day of March 7 has a moonrise and no moonset ...
        {"29,-81", "2019-03-07 CE 12:00", nullptr, "moon", "rise", AjdOf(2019, 3, 7, 12, 30)},
        {"29,-81", "2019-03-07 CE 12:00", nullptr, "moon", "set", std::nullopt},
        // ... while the day of GMT-5 (05:00 UT to 05:00 UT) holds the set after midnight UT.
        {"29,-81", "2019-03-07 CE 12:00", "GMT-05:00", "moon", "rise", AjdOf(2019, 3, 7, 12, 30)},
        {"29,-81", "2019-03-07 CE 12:00", "GMT-05:00", "moon", "set", AjdOf(2019, 3, 8, 0, 29)},
        {"29,-81", "2019-03-10 CE 23:59", nullptr, "sun", "rise", AjdOf(2019, 3, 10, 11, 40)},
        {"29,-81", "2019-03-10 CE 00:00", nullptr, "sun", "set", AjdOf(2019, 3, 10, 23, 29)},
        // 80 N, 130 E, 2034: the Moon rises and sets twice on January 12 (the first of each is given),
        {"80,130", "2034-01-12 CE", nullptr, "moon", "set", AjdOf(2034, 1, 12, 0, 39)},
        {"80,130", "2034-01-12 CE", nullptr, "moon", "rise", AjdOf(2034, 1, 12, 19, 11)},
        // stays below the horizon from January 13 to 22, and above it from January 27 to February 4.
        {"80,130", "2034-01-17 CE", nullptr, "moon", "rise", std::nullopt},
        {"80,130", "2034-01-17 CE", nullptr, "moon", "set", std::nullopt},
        {"80,130", "2034-01-30 CE", nullptr, "moon", "rise", std::nullopt},
        {"80,130", "2034-01-30 CE", nullptr, "moon", "set", std::nullopt},
        {"80,130", "2034-01-23 CE", nullptr, "moon", "rise", AjdOf(2034, 1, 23, 2, 31)},
        {"80,130", "2034-01-23 CE", nullptr, "moon", "set", AjdOf(2034, 1, 23, 9, 48)},
    };
    for (const UsnoDay& c : cases) {
        std::vector<std::string> args{"sky", "--place", c.place, "--from", c.from, "--json"};
        if (c.zone) {
            args.push_back("--zone");
            args.push_back(c.zone);
        } else {
            args.push_back("--greenwich");
        }
        const CliResult r = runCli(args, "LC_ALL=C");
        SCOPED_TRACE(std::string(c.place) + " " + c.from + " " + (c.zone ? c.zone : "UT") + " " + c.body + " " +
                     c.key);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::optional<double> got = Member(r.out, c.body, c.key);
        ASSERT_EQ(got.has_value(), c.expectedAjd.has_value()) << r.out;
        if (got)
            EXPECT_LE(std::fabs(*got - *c.expectedAjd) * 1440.0, 1.0) << r.out;
    }
}

TEST(SkyCommand, JsonObjectHasExactlyTheDocumentedMembers)
{
    const CliResult r = runCli({"sky", "--place", "80,130,12.5", "--from", "2460000.25 AJD", "--json"}, "LC_ALL=C");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string number = R"((-?[0-9]+(\.[0-9]+)?(e-?[0-9]+)?))";
    const std::string event = "(" + number + "|null)";
    const std::regex shape("\\{\"ajd\": 2460000\\.25, \"place\": \\{\"lat\": 80, \"lon\": 130, \"height_m\": 12\\.5\\}, "
                           "\"moon\": \\{\"altitude_deg\": " + number + ", \"azimuth_deg\": " + number +
                           ", \"rise\": " + event + ", \"transit\": " + event + ", \"set\": " + event +
                           "\\}, \"sun\": \\{\"altitude_deg\": " + number + ", \"azimuth_deg\": " + number +
                           ", \"rise\": " + event + ", \"set\": " + event + "\\}\\}\n");
    EXPECT_TRUE(std::regex_match(r.out, shape)) << r.out;
    // Altitudes and azimuths in their ranges; the events inside the UT day
    // of the instant (GMT, local time: the same day).
    for (const char* body : {"moon", "sun"}) {
        EXPECT_LE(std::fabs(*Member(r.out, body, "altitude_deg")), 90.0);
        const double az = *Member(r.out, body, "azimuth_deg");
        EXPECT_TRUE(az >= 0 && az < 360) << az;
        for (const char* key : {"rise", "set"}) {
            if (const std::optional<double> t = Member(r.out, body, key)) {
                EXPECT_GE(*t, 2459999.5);
                EXPECT_LT(*t, 2460000.5);
            }
        }
    }
}

TEST(SkyCommand, TextSaysWhatDoesNotHappenAndThePolarCases)
{
    struct TextCase {
        const char* place;
        const char* from;
        std::vector<std::string> lines;
    };
    const TextCase cases[] = {
        {"29,-81", "2019-03-07 CE 12:00", {"Moonset\tno moonset this day", "Day\t2019-03-07 CE, times in GMT (Greenwich time)"}},
        {"80,130", "2034-01-17 CE",
         {"Moonrise\tno moonrise this day: the Moon stays below the horizon all day",
          "Moonset\tno moonset this day: the Moon stays below the horizon all day"}},
        {"80,130", "2034-01-30 CE", {"Moonrise\tno moonrise this day: the Moon is up all day"}},
        {"89,30", "2022-06-21 CE",
         {"Sunrise\tno sunrise this day: the Sun is up all day (polar day)",
          "Sunset\tno sunset this day: the Sun is up all day (polar day)"}},
        {"-88,45", "2022-06-21 CE", {"Sunrise\tno sunrise this day: the Sun stays below the horizon all day (polar night)"}},
    };
    for (const TextCase& c : cases) {
        const CliResult r = runCli({"sky", "--place", c.place, "--from", c.from, "--greenwich"}, "LC_ALL=C");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(r.out.find("\n" + line + "\n"), std::string::npos) << line << "\n" << r.out;
    }
    // Times in the zone: the GMT-5 day of March 7 shows the rise at 07:30
    // and the set at 19:29 (USNO: 12:30 and 00:29 UT), each within a minute.
    const CliResult r = runCli({"sky", "--place", "29,-81", "--from", "2019-03-07 CE 12:00", "--zone", "GMT-05:00"},
                               "LC_ALL=C");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto minuteOfLine = [&r](const std::string& heading) {
        const size_t at = r.out.find("\n" + heading + "\t");
        EXPECT_NE(at, std::string::npos) << heading << "\n" << r.out;
        if (at == std::string::npos)
            return -1000;
        const std::string hhmm = r.out.substr(at + heading.size() + 2, 6);
        EXPECT_EQ(hhmm[2], ':') << hhmm;
        EXPECT_EQ(hhmm[5], '\n') << hhmm;
        return std::atoi(hhmm.substr(0, 2).c_str()) * 60 + std::atoi(hhmm.substr(3, 2).c_str());
    };
    EXPECT_LE(std::abs(minuteOfLine("Moonrise") - (7 * 60 + 30)), 1);
    EXPECT_LE(std::abs(minuteOfLine("Moonset") - (19 * 60 + 29)), 1);
    EXPECT_NE(r.out.find("\nDay\t2019-03-07 CE, times in GMT - 05:00\n"), std::string::npos) << r.out;
}

TEST(SkyCommand, HelpStatesTheConventions)
{
    const CliResult r = runCli({"sky", "--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* words : {"north positive", "east positive", "upper limb", "34'", "topocentric", "delta T",
                              "Example: lunavex-cli sky"})
        EXPECT_NE(r.out.find(words), std::string::npos) << words;
}

} // namespace
