// lunavex-cli search --place [--visible]: the local circumstances of the
// eclipses found, against published local circumstances (eclipsewise.com,
// tests/data/astronomy-engine/eclipsewise_local_solar_eclipse.txt), the
// eclipses passed over as not visible, and the columns the rows gain.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

using namespace lunavex::cli::test;

namespace {

double AjdOf(int year, int month, int day, int hour, int minute, int second)
{
    const int a = (14 - month) / 12, y = year + 4800 - a, m = month + 12 * a - 3;
    const long jdn = day + (153 * m + 2) / 5 + 365L * y + y / 4 - y / 100 + y / 400 - 32045;
    return static_cast<double>(jdn) - 0.5 + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// The value of "key": in the n-th object of a JSON array (0 first); nullopt
// for null. Fails the test when the key is missing.
std::optional<double> Member(const std::string& json, const std::string& key, int n = 0)
{
    size_t object = 0;
    for (int i = 0; i <= n; ++i) {
        object = json.find("{\"ajd\"", i == 0 ? 0 : object + 1);
        if (object == std::string::npos) {
            ADD_FAILURE() << "no object " << n << " in " << json;
            return std::nullopt;
        }
    }
    const size_t at = json.find("\"" + key + "\": ", object);
    const size_t end = json.find('}', object);
    if (at == std::string::npos || at > end) {
        ADD_FAILURE() << key << " missing in " << json.substr(object, end - object);
        return std::nullopt;
    }
    const char* value = json.c_str() + at + key.size() + 4;
    if (std::string(value, 4) == "null")
        return std::nullopt;
    return std::strtod(value, nullptr);
}

std::string StringMember(const std::string& json, const std::string& key)
{
    const size_t at = json.find("\"" + key + "\": \"");
    if (at == std::string::npos)
        return "(missing)";
    const size_t start = at + key.size() + 5;
    return json.substr(start, json.find('"', start) - start);
}

struct Published {
    const char* place;
    const char* target;
    const char* kind;
    double c1, c2, max, c3, c4;   // UT AJD; 0: no such contact
    double sunAltitudeAtMaxDeg;
};

TEST(SearchPlace, LocalCircumstancesAgreeWithPublishedOnes)
{
    const Published cases[] = {
        // 2024-04-08, total from Ohio, partial from Florida and Bermuda.
        {"41.0341,-83.6523", "total-solar", "total", AjdOf(2024, 4, 8, 17, 55, 52), AjdOf(2024, 4, 8, 19, 10, 42),
         AjdOf(2024, 4, 8, 19, 12, 34), AjdOf(2024, 4, 8, 19, 14, 27), AjdOf(2024, 4, 8, 20, 26, 37), 50.3},
        {"29.0181,-80.9481", "solar", "partial", AjdOf(2024, 4, 8, 17, 48, 8), 0, AjdOf(2024, 4, 8, 19, 4, 48), 0,
         AjdOf(2024, 4, 8, 20, 18, 34), 58.3},
        {"32.3066,-64.7503", "solar", "partial", AjdOf(2024, 4, 8, 18, 26, 16), 0, AjdOf(2024, 4, 8, 19, 34, 26), 0,
         AjdOf(2024, 4, 8, 20, 37, 34), 38.8},
    };
    for (const Published& c : cases) {
        SCOPED_TRACE(c.place);
        const CliResult r = runCli({"search", c.target, "--from", "2024-01-01 CE", "--place", c.place, "--visible",
                                    "--json"},
                                   "LC_ALL=C");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(StringMember(r.out, "local_kind"), c.kind);
        const std::pair<const char*, double> contacts[] = {
            {"c1", c.c1}, {"c2", c.c2}, {"max", c.max}, {"c3", c.c3}, {"c4", c.c4}};
        for (const auto& [key, expected] : contacts) {
            const std::optional<double> got = Member(r.out, key);
            ASSERT_EQ(got.has_value(), expected != 0) << key << "\n" << r.out;
            // Published to the second; the row has six decimals (0.09 s).
            if (got) {
                EXPECT_LE(std::fabs(*got - expected) * 86400.0, 10.0) << key;
            }
        }
        // Published altitudes include the refraction near the horizon only;
        // these are all high: the airless altitude within a few tenths.
        EXPECT_NEAR(*Member(r.out, "sun_altitude_max_deg"), c.sunAltitudeAtMaxDeg, 0.3);
        const double magnitude = *Member(r.out, "local_magnitude");
        const double obscuration = *Member(r.out, "obscuration");
        if (std::string(c.kind) == "total") {
            EXPECT_GT(magnitude, 1.0);
            EXPECT_EQ(obscuration, 1.0);
        } else {
            EXPECT_GT(magnitude, 0.0);
            EXPECT_LT(magnitude, 1.0);
            EXPECT_LT(obscuration, magnitude);   // a partial phase covers less area than diameter
        }
    }
}

TEST(SearchPlace, VisiblePassesOverEclipsesTheSkyHides)
{
    // London does not see the eclipse of 2024-04-08 (night there); the next
    // solar eclipse it sees is the partial one of 2025-03-29.
    const CliResult all =
        runCli({"search", "solar", "--from", "2024-01-01 CE", "--place", "51.48,0", "--json"}, "LC_ALL=C");
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_NE(all.out.find("\"date\": \"2024-04-08 CE"), std::string::npos) << all.out;
    EXPECT_EQ(StringMember(all.out, "local_kind"), "not seen");
    EXPECT_FALSE(Member(all.out, "c1").has_value());
    EXPECT_FALSE(Member(all.out, "sun_altitude_max_deg").has_value());

    const CliResult seen = runCli(
        {"search", "solar", "--from", "2024-01-01 CE", "--place", "51.48,0", "--visible", "--json", "--count", "2"},
        "LC_ALL=C");
    ASSERT_EQ(seen.exitCode, 0) << seen.err;
    EXPECT_EQ(seen.out.find("2024-04-08"), std::string::npos) << seen.out;
    EXPECT_NE(seen.out.find("\"date\": \"2025-03-29 CE"), std::string::npos) << seen.out;
    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(Member(seen.out, "c1", n).has_value());
        EXPECT_TRUE(Member(seen.out, "max", n).has_value());
    }

    // Lunar: Delhi misses the total eclipse of 2025-03-14 (daytime there)
    // and sees that of 2025-09-07; previous from 2025-06-01 sees back to it.
    const CliResult lunar = runCli(
        {"search", "lunar", "--from", "2025-01-01 CE", "--place", "28.61,77.21", "--visible", "--csv"}, "LC_ALL=C");
    ASSERT_EQ(lunar.exitCode, 0) << lunar.err;
    const std::vector<std::string> lines = splitLines(lunar.out);
    ASSERT_EQ(lines.size(), 2u) << lunar.out;
    EXPECT_EQ(lines[0], "ajd,date,eclipse_type,saros,report,p1,u1,u2,u3,u4,p4,moon_altitude_max_deg");
    EXPECT_NE(lines[1].find("\"2025-09-07 CE"), std::string::npos) << lines[1];
    const CliResult notSeen =
        runCli({"search", "lunar", "--from", "2025-01-01 CE", "--place", "28.61,77.21", "--json"}, "LC_ALL=C");
    EXPECT_NE(notSeen.out.find("\"date\": \"2025-03-14 CE"), std::string::npos) << notSeen.out;
    EXPECT_LT(*Member(notSeen.out, "moon_altitude_max_deg"), 0.0);
}

// The window's targets "Next solar (lunar) eclipse visible here", named as
// in its list, search from the place given: the same eclipses as --visible.
TEST(SearchPlace, TheVisibleHereTargetsOfTheWindow)
{
    const CliResult solar = runCli({"search", "Next solar eclipse visible here", "--from", "2024-01-01 CE", "--place",
                                    "51.48,0", "--json"},
                                   "LC_ALL=C");
    ASSERT_EQ(solar.exitCode, 0) << solar.err;
    EXPECT_NE(solar.out.find("\"date\": \"2025-03-29 CE"), std::string::npos) << solar.out;
    EXPECT_TRUE(Member(solar.out, "c1").has_value());
    const CliResult lunar = runCli({"search", "next lunar eclipse visible here", "--from", "2025-01-01 CE", "--place",
                                    "28.61,77.21", "--csv"},
                                   "LC_ALL=C");
    ASSERT_EQ(lunar.exitCode, 0) << lunar.err;
    const std::vector<std::string> lines = splitLines(lunar.out);
    ASSERT_EQ(lines.size(), 2u) << lunar.out;
    EXPECT_NE(lines[1].find("\"2025-09-07 CE"), std::string::npos) << lines[1];
    // Without a place: a usage mistake, one line, nothing on stdout.
    const CliResult none = runCli({"search", "Next solar eclipse visible here"}, "LC_ALL=C");
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "lunavex-cli search: an eclipse visible here needs --place LAT,LON[,HEIGHT_M]\n");
}

TEST(SearchPlace, LunarContactsOfTheEclipsePhasesOnly)
{
    // The penumbral eclipse of 2024-03-25 has P1 and P4 only.
    const CliResult r =
        runCli({"search", "lunar", "--from", "2024-03-01 CE", "--place", "40.71,-74.01", "--json"}, "LC_ALL=C");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"eclipse_type\": 8"), std::string::npos) << r.out;
    ASSERT_TRUE(Member(r.out, "p1").has_value());
    ASSERT_TRUE(Member(r.out, "p4").has_value());
    for (const char* key : {"u1", "u2", "u3", "u4"})
        EXPECT_FALSE(Member(r.out, key).has_value()) << key;
    EXPECT_LT(*Member(r.out, "p1"), *Member(r.out, "ajd"));
    EXPECT_GT(*Member(r.out, "p4"), *Member(r.out, "ajd"));
    // Solar keys are not there for a lunar target.
    EXPECT_EQ(r.out.find("local_kind"), std::string::npos);
}

TEST(SearchPlace, MixedTargetsGiveBothSetsOfColumns)
{
    const CliResult r = runCli(
        {"search", "eclipse", "--from", "2024-01-01 CE", "--place", "1,1", "--count", "2", "--csv"}, "LC_ALL=C");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = splitLines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0], "ajd,date,eclipse_type,saros,report,local_kind,local_magnitude,obscuration,c1,c2,max,c3,c4,"
                        "sun_altitude_max_deg,p1,u1,u2,u3,u4,p4,moon_altitude_max_deg");
    // The solar row leaves the lunar columns empty and the other way round:
    // every row has the header's number of fields after the report (which
    // ends in "." and a quote; commas inside it are the report's).
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& row = lines[i];
        const size_t afterReport = row.find(".\",");
        ASSERT_NE(afterReport, std::string::npos) << row;
        const std::string tail = row.substr(afterReport + 2);
        EXPECT_EQ(std::count(tail.begin(), tail.end(), ','), 16) << row;
    }
}

TEST(SearchPlace, TextOutputAddsOneLine)
{
    const CliResult r = runCli(
        {"search", "total-solar", "--from", "2024-01-01 CE", "--place", "41.0341,-83.6523", "--visible"}, "LC_ALL=C");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\nSeen from the place:\ttotal, magnitude 1.0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(", first contact 17:56, second contact 19:11, maximum 19:13, third contact 19:14, last contact 20:27;"),
              std::string::npos)
        << r.out;
}

} // namespace
