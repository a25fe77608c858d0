// lunavex-cli search, end to end: the CSV of chained total solar eclipses
// from 1701 (against NASA's first ones), a saros walk, the JSON and text
// forms, the target names, the range end with the results before it, and
// the refusals (one line on stderr, nothing on stdout).
#include "CliRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace lunavex::cli::test {
namespace {

// Splits a CSV line of this command (quoted fields hold no commas' escapes
// other than doubled quotes).
std::vector<std::string> csvFields(const std::string& line)
{
    // The line is walked once, character by character. Inside quotes, a doubled quote adds one
    // quote and a lone quote ends the quoting. Outside quotes, a comma closes the cell. For
    // 1,"a,""b""",c the fields are 1, a,"b" and c.
    std::vector<std::string> f;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            f.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell is pushed after the loop. An empty line therefore gives one empty field, and a
    // trailing comma gives a trailing empty field.
    f.push_back(cell);
    return f;
}

TEST(SearchCli, FourHundredTotalSolarEclipsesFrom1701)
{
    // The time is that of the whole child process. It is printed for information only, and no
    // limit is asserted.
    const auto start = std::chrono::steady_clock::now();
    const CliResult r = runCli({"search", "total-solar", "--from", "1701-01-01 CE", "--count", "400", "--csv"});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "search total-solar --count 400 --csv: " << seconds << " s (the whole process)\n";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    const auto lines = splitLines(r.out);
    // 400 rows follow the header line.
    ASSERT_EQ(lines.size(), 401u);
    EXPECT_EQ(lines[0], "ajd,date,eclipse_type,saros,report");
    // NASA: 1701-08-04 09:31:44 TD (delta T 8 s), total, saros 121;
    // 1702-07-24 21:38:51 TD, hybrid, saros 131.
    const auto first = csvFields(lines[1]);
    ASSERT_EQ(first.size(), 5u);
    // 2342552.5 is midnight at the start of 1701-08-04. 09:31:36 is NASA's 09:31:44 TD less its 8
    // s delta T. That gives 2342552.896944, accepted within one minute.
    EXPECT_NEAR(std::stod(first[0]), 2342552.5 + (9 * 3600 + 31 * 60 + 36) / 86400.0, 60.0 / 86400.0);
    EXPECT_EQ(first[1], "1701-08-04 CE 09:31 (local = GMT)");
    EXPECT_EQ(first[2], "3");
    EXPECT_EQ(first[3], "121");
    EXPECT_EQ(first[4], "Central total solar eclipse, lunation number = -3691, saros number = 121.");
    const auto second = csvFields(lines[2]);
    EXPECT_EQ(second[1].substr(0, 13), "1702-07-24 CE");
    EXPECT_EQ(second[2], "6");
    EXPECT_EQ(second[3], "131");
    double last = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto f = csvFields(lines[i]);
        ASSERT_EQ(f.size(), 5u) << lines[i];
        const int type = std::stoi(f[2]);
        // Only these four type codes pass. The first row shows 3 for the central total eclipse,
        // and the second row shows 6 for the eclipse NASA calls hybrid.
        EXPECT_TRUE(type == 3 || type == 4 || type == 6 || type == 7) << lines[i];
        // Each row must be more than 100 days after the one before, so no eclipse repeats and none
        // goes back. last starts at 0, so the first row passes.
        EXPECT_GT(std::stod(f[0]), last + 100) << lines[i];
        last = std::stod(f[0]);
        // From the point to the end there must be 7 characters: the point and six digits. For
        // 2342552.896944 the size is 14 and the point is at 7.
        EXPECT_EQ(f[0].size() - f[0].find('.'), 7u) << "six decimals: " << f[0];
    }
}

TEST(SearchCli, ATotalLunarEclipseAndNineOfItsSeries)
{
    // same-saros makes the results after the first stay in its series. The start lies just before
    // the eclipse of 2022-11-08, so that eclipse is the first row.
    const CliResult r = runCli({"search", "total-lunar", "same-saros", "--count", "10", "--from", "2022-10-27 CE 12:00", "--csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = splitLines(r.out);
    ASSERT_EQ(lines.size(), 11u) << r.out;
    double previous = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto f = csvFields(lines[i]);
        EXPECT_EQ(f[3], "136") << lines[i];   // 2022-11-08, saros 136
        EXPECT_GE(std::stoi(f[2]), 8);
        if (i > 1) {
            // Members of one series are one saros apart, about 6585.32 days; half a day either way
            // is allowed.
            EXPECT_NEAR(std::stod(f[0]) - previous, 6585.32, 0.5) << lines[i];
        }
        previous = std::stod(f[0]);
    }
    EXPECT_EQ(csvFields(lines[1])[1].substr(0, 13), "2022-11-08 CE");
}

TEST(SearchCli, JsonTextAndTargetNames)
{
    const CliResult json = runCli({"search", "Total Lunar Eclipse", "--from", "2000-01-01 CE 12:00", "--greenwich", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    // rfind at position 0 checks a prefix. The array must open directly with the first object,
    // whose ajd begins 2451564.69.
    EXPECT_EQ(json.out.rfind("[\n  {\"ajd\": 2451564.69", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("\"date\": \"2000-01-21 CE 04:43 (Greenwich; local = GMT)\", \"eclipse_type\": 10, "
                            "\"saros\": 124, \"report\": \"Total lunar eclipse, lunation number = 0, saros number = 124"),
              std::string::npos)
        << json.out;
    // The last four bytes close the last object and the array, and the output ends with a newline.
    EXPECT_EQ(json.out.substr(json.out.size() - 4), "}\n]\n");

    const CliResult text = runCli({"search", "full", "--previous", "--from", "2000-01-01 CE 12:00", "--zone", "GMT+05:30"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // --previous searches backwards, so the full moon found is before the 2000-01-01 start. A
    // phase result in text form carries no eclipse report line.
    EXPECT_EQ(text.out.rfind("Search:\tSearch for previous full moon.\nCommon Era:\t1999-12-22 CE", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("Phase of Moon, illumination:\tFull moon"), std::string::npos);
    EXPECT_EQ(text.out.find("Eclipse report"), std::string::npos);

    // Every key and a list entry in any letter case.
    for (const char* target : {"full", "new", "first-quarter", "last-quarter", "quarter", "eclipse", "lunar",
                               "total-lunar", "umbral-lunar", "solar", "total-solar", "annular-solar", "coincidence",
                               "DARK MOON", "half moon (1st quarter)", "Coincidence of 1sts of month"}) {
        // With no --count, each target must give exactly one result: the header plus one row.
        const CliResult r = runCli({"search", target, "--from", "2000-01-01 CE 12:00", "--csv"});
        EXPECT_EQ(r.exitCode, 0) << target << ": " << r.err;
        EXPECT_EQ(splitLines(r.out).size(), 2u) << target;
    }
    const CliResult help = runCli({"search", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Help goes to stdout with exit 0 and nothing on stderr, unlike a usage mistake.
    EXPECT_EQ(help.out.rfind("usage: lunavex-cli search TARGET... [--previous] [--from ENTRY] [--count N]", 0), 0u);
    EXPECT_TRUE(help.err.empty());
}

// A run that fails after some results: one line on stderr, exit 1, and
// nothing on stdout unless --partial asks for the results found before.
TEST(SearchCli, RangeEndPrintsTheResultsBeforeItOnlyWithPartial)
{
    // The error names the target and the 6000-01-01 end of the range. The same single line is
    // expected with and without --partial.
    const std::string message = "lunavex-cli search: No later full moon found: the search reached 6000-01-01 CE, the "
                                "end of the supported range.\n";
    // 3912450 AJD is close to 3912515, the last instant show accepts. Only two full moons fit
    // before the end, so five cannot be found.
    const CliResult plain = runCli({"search", "full", "--from", "3912450 AJD", "--count", "5", "--csv"});
    EXPECT_EQ(plain.exitCode, 1);
    // Without --partial, the two rows already found are withheld, and stdout stays empty.
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(plain.err, message);
    const CliResult partial = runCli({"search", "full", "--from", "3912450 AJD", "--count", "5", "--csv", "--partial"});
    EXPECT_EQ(partial.exitCode, 1);
    const auto lines = splitLines(partial.out);
    ASSERT_EQ(lines.size(), 3u) << partial.out;   // header and the two full moons before 6000-01-01
    EXPECT_EQ(partial.err, message);
    // The help says so.
    const CliResult help = runCli({"search", "--help"});
    EXPECT_NE(help.out.find("--partial       when a search fails, still print the results found before it"),
              std::string::npos);
    const CliResult all = runCli({"--help"});
    // The general help also states the error behaviour, including the --partial exception for
    // search.
    EXPECT_NE(all.out.find("any error the window would show"), std::string::npos) << all.out;
    EXPECT_NE(all.out.find("(search\n--partial prints the results found before its error)"), std::string::npos)
        << all.out;
}

// Phases within delta T of the turn of a year: each search moves on to the
// next phase (four different full moons from 2495-12-20; two new moons
// from 5972-12-20 at Greenwich, where the second used to fail).
TEST(SearchCli, PhasesAtTheTurnOfAYearMoveOn)
{
    // Each case gives the arguments, how many rows must follow the header, and the exact text of
    // the first row.
    const struct {
        std::vector<std::string> args;
        size_t results;
        std::string first;
    } cases[] = {
        {{"search", "full", "--from", "2495-12-20 CE", "--count", "4", "--csv"}, 4,
         "2632705.488187,\"2495-12-31 CE 23:42 (local = GMT)\",0,,\"\""},
        {{"search", "new", "--count", "2", "--from", "5972-12-20 CE", "--greenwich", "--csv"}, 2,
         "3902653.273064,\"5972-12-31 CE 18:33 (Greenwich; local = GMT)\",0,,\"\""},
    };
    for (const auto& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const auto lines = splitLines(r.out);
        ASSERT_EQ(lines.size(), c.results + 1) << r.out;
        // The first row is compared byte for byte. It has an ajd with six decimals, a quoted date,
        // type 0, an empty saros and an empty quoted report, as for any phase result.
        EXPECT_EQ(lines[1], c.first);
        double last = 0;
        for (size_t i = 1; i < lines.size(); ++i) {
            const double ajd = std::stod(csvFields(lines[i])[0]);
            // Each phase must be more than 29 days after the one before. This holds only if every
            // search moved past the phase it had just found, rather than finding it again at the
            // turn of the year.
            EXPECT_GT(ajd, last + 29.0) << lines[i];
            last = ajd;
        }
    }
}

TEST(SearchCli, Refusals)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    };
    // Usage mistakes exit with 2: no target, an unknown target or argument, a missing value, an
    // unknown zone, or clashing formats. Values refused after parsing exit with 1: a count of 0,
    // an impossible date, an instant before the range, or same-saros with no eclipse shown.
    const Case cases[] = {
        {{"search"}, 2, "lunavex-cli search: no target given (see lunavex-cli search --help)\n"},
        {{"search", "blue-moon"}, 2, "lunavex-cli search: unknown target 'blue-moon' (see lunavex-cli search --help)\n"},
        {{"search", "full", "--count", "0"}, 1, "lunavex-cli search: --count takes a whole number of at least 1, not '0'\n"},
        {{"search", "full", "--count"}, 2, "lunavex-cli search: --count needs a value\n"},
        {{"search", "full", "--zone", "Mars"}, 2,
         "lunavex-cli search: unknown time zone 'Mars' (GMT, or GMT+hh:mm / GMT-hh:mm in half hours up to 12:00)\n"},
        {{"search", "full", "--csv", "--json"}, 2, "lunavex-cli search: --csv and --json exclude each other\n"},
        {{"search", "full", "--from", "2000-02-30 CE"}, 1, "lunavex-cli search: Invalid CE date.  CE dates must be in ISO 8601 format: year-month-day\n"},
        {{"search", "full", "--frmo", "1"}, 2, "lunavex-cli search: unknown argument '--frmo'\n"},
        {{"search", "full", "--from", "100 AJD", "--csv"}, 1, "lunavex-cli search: Resultng date is earlier than -3200-01-01 CE.\n"},
        {{"search", "same-saros", "--from", "2000-01-01 CE 12:00"}, 1,
         "lunavex-cli search: Eclipse date must be displayed in order to search for the next or previous eclipse in "
         "the same saros series.\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.err;
        EXPECT_EQ(r.err, c.err);
        // Every refusal leaves stdout empty; stderr must match the expected line exactly.
        EXPECT_EQ(r.out, "") << c.err;
    }
}

} // namespace
} // namespace lunavex::cli::test
