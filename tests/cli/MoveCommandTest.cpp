// lunavex-cli move end to end: the final instant as `show` shows it; the
// trace of every step; units by list entry or key; --back, --times,
// --zone, --greenwich, --json; the range refusals with exit code 1 and
// nothing on stdout; usage mistakes with exit code 2.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lunavex::cli::test::CliResult;
using lunavex::cli::test::splitLines;

// Puts the move subcommand in front of the arguments and runs it with LC_ALL=C and TZ=UTC, so the
// output does not depend on the machine's locale or time zone.
CliResult Move(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"move"};
    argv.insert(argv.end(), args.begin(), args.end());
    return lunavex::cli::test::runCli(argv, "LC_ALL=C TZ=UTC");
}

// Returns the rest of the first line that starts with heading plus a tab; a missing heading yields
// <missing>, which fails any comparison with a real value.
std::string TextValue(const std::string& out, const std::string& heading)
{
    for (const auto& line : splitLines(out)) {
        if (line.rfind(heading + "\t", 0) == 0)
            return line.substr(heading.size() + 1);
    }
    return "<missing>";
}

} // namespace

TEST(MoveCommand, ShowsTheFinalInstant)
{
    // One CE month from January 31 lands on February 28 in the common year 2001, and the 15:00
    // time is kept.
    const CliResult r = Move({"1 CE month", "--from", "2001-01-31 CE 15:00"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(TextValue(r.out, "Common Era:"), "2001-02-28 CE (Wednesday, February 28, 2001)");
    EXPECT_EQ(TextValue(r.out, "Time:"), "15:00 (local=GMT)");
}

TEST(MoveCommand, TraceTable)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> lines;
    };
    // Each trace line is the date after one step. Month and year steps clamp to the end of a
    // shorter month and carry on from there: Jan 31 gives Feb 28, then Mar 28 and Apr 28; Feb 29
    // 2000 plus one year or one century gives Feb 28.
    const Case cases[] = {
        {{"ce-month", "--times", "3", "--from", "2001-01-31 CE", "--trace"},
         {"2001-02-28 CE", "2001-03-28 CE", "2001-04-28 CE"}},
        {{"1", "CE", "year", "--from", "2000-02-29 CE", "--trace"}, {"2001-02-28 CE"}},
        {{"ce-century", "--from", "2000-02-29 CE", "--trace"}, {"2100-02-28 CE"}},
        {{"ce-month", "--back", "--from", "2001-03-31 CE", "--trace"}, {"2001-02-28 CE"}},
        {{"day", "--times", "2", "--back", "--from", "2001-03-01 CE", "--trace"}, {"2001-02-28 CE", "2001-02-27 CE"}},
        {{"dvg-year", "--from", "1-470-05-10 DVG", "--trace"}, {"2-1-05-10 DVG"}},
        {{"1 LLT cycle", "--from", "131-07-10-3 LLT", "--trace"}, {"1-131-07-10-3 LLT"}},
        // Twelve solilunar month starts.
        {{"vk-month", "--times", "12", "--from", "86-40-01-01 VK", "--trace"},
         {"86-40-02-01 VK", "86-40-03-01 VK", "86-40-04-01 VK", "86-40-05-01 VK", "86-40-06-01 VK", "86-40-07-01 VK",
          "86-40-08-01 VK", "86-40-09-01 VK", "86-40-10-01 VK", "86-40-11-01 VK", "86-40-12-01 VK", "86-41-01-01 VK"}},
    };
    // A unit can be one key or several words, given as one argument or split across arguments,
    // e.g. "1 CE month" or 1 CE year.
    for (const Case& c : cases) {
        const CliResult r = Move(c.args);
        ASSERT_EQ(r.exitCode, 0) << c.args[0] << ": " << r.err;
        EXPECT_EQ(splitLines(r.out), c.lines) << c.args[0];
    }
}

TEST(MoveCommand, ZoneScaleAndJson)
{
    // 02:00 on 31 January at GMT + 05:30 is the 30th at Greenwich: the local
    // date is stepped.
    const CliResult local = Move({"ce-month", "--from", "2001-01-31 CE 02:00", "--zone", "GMT+05:30", "--json"});
    ASSERT_EQ(local.exitCode, 0) << local.err;
    // The JSON echoes the move as a sentence and gives the number of steps taken.
    EXPECT_NE(local.out.find("\"move\": \"Move forward 1 CE month.\""), std::string::npos) << local.out;
    EXPECT_NE(local.out.find("2001-02-28 CE (Wednesday"), std::string::npos) << local.out;
    EXPECT_NE(local.out.find("\"steps\": 1"), std::string::npos);
    const CliResult greenwich =
        Move({"hour", "--times", "3", "--from", "2001-01-30 CE 22:30", "--greenwich", "--trace", "--json"});
    ASSERT_EQ(greenwich.exitCode, 0) << greenwich.err;
    EXPECT_NE(greenwich.out.find("\"trace\": [\"2001-01-30 CE\", \"2001-01-31 CE\", \"2001-01-31 CE\"]"),
              std::string::npos)
        << greenwich.out;
}

TEST(MoveCommand, RefusalsAndMistakes)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* err;
    };
    // Stepping past the supported range and impossible dates exit 1 with the engine's message;
    // unknown units, missing values and malformed options exit 2. Each case must match the error
    // text exactly and leave standard output empty.
    const Case cases[] = {
        {{"day", "--back", "--from", "552283.5 AJD"}, 1, "lunavex-cli move: Earliest date exceeded.\n"},
        {{"dvg-cycle", "--from", "5990-01-01 CE"}, 1, "lunavex-cli move: Latest date exceeded.\n"},
        {{"ce-century", "--times", "100", "--from", "5000-01-01 CE"}, 1, "lunavex-cli move: Latest date exceeded.\n"},
        {{"day", "--from", "2001-02-30 CE"}, 1,
         "lunavex-cli move: Invalid CE date.  CE dates must be in ISO 8601 format: year-month-day\n"},
        {{"fortnight"}, 2, "lunavex-cli move: unknown unit 'fortnight' (see lunavex-cli move --help)\n"},
        {{}, 2, "lunavex-cli move: a UNIT is needed, e.g. day or \"1 CE month\" (see lunavex-cli move --help)\n"},
        // A well-formed step count out of range is refused (exit 1), a malformed one is a mistake.
        {{"day", "--times", "0"}, 1, "lunavex-cli move: --times takes a whole number from 1 to 1000000, not '0'\n"},
        {{"day", "--times", "x"}, 2, "lunavex-cli move: --times takes a whole number from 1 to 1000000, not 'x'\n"},
        {{"day", "--zone", "Mars"}, 2,
         "lunavex-cli move: unknown time zone 'Mars' (GMT, or GMT+hh:mm / GMT-hh:mm in half hours up to 12:00)\n"},
        {{"day", "--from"}, 2, "lunavex-cli move: --from needs a value\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = Move(c.args);
        // An empty argument list has no first word to label the failure with.
        EXPECT_EQ(r.exitCode, c.exitCode) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST(MoveCommand, Help)
{
    // --help writes to standard output and exits 0.
    const CliResult r = Move({"--help"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("usage: lunavex-cli move UNIT"), std::string::npos);
    // The help lists each unit key beside its meaning, e.g. qlw-week.
    EXPECT_NE(r.out.find("qlw-week    1 QLW week"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("between 00:00 and 06:00"), std::string::npos);
}
