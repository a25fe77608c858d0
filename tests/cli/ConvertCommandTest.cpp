// lunavex-cli convert end to end: the result shown as `show` shows it with
// the history line; refusals with the window's message and exit code 1;
// usage mistakes with exit code 2; the range limits; number settings.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using lunavex::cli::test::CliResult;
using lunavex::cli::test::splitLines;

// Prepends the "convert" subcommand. The default environment fixes the C locale and a UTC local
// zone, so the number separators and the zone in the output are the same on every machine.
CliResult Convert(const std::vector<std::string>& args, const std::string& env = "LC_ALL=C TZ=UTC")
{
    std::vector<std::string> argv{"convert"};
    argv.insert(argv.end(), args.begin(), args.end());
    return lunavex::cli::test::runCli(argv, env);
}

// Returns the rest of the first line that starts with the heading and a tab. rfind at position 0
// is a prefix test. A line that is not there gives "<missing>", so the comparison fails with a
// readable value instead of crashing.
std::string TextValue(const std::string& out, const std::string& heading)
{
    for (const auto& line : splitLines(out)) {
        if (line.rfind(heading + "\t", 0) == 0)
            return line.substr(heading.size() + 1);
    }
    return "<missing>";
}

} // namespace

// The lower-case calendar "ce" is accepted, and the history line writes it back as "CE". Worked
// AJD: noon of 2001-12-31 is 2452275.0, and 15:55 is 3 h 55 min = 235/1440 ≈ 0.1632 of a day
// later.
TEST(ConvertCommand, ShowsTheResultAndItsHistoryEntry)
{
    const CliResult r = Convert({"2001-12-31 ce 15:55"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto lines = splitLines(r.out);
    ASSERT_EQ(lines.size(), 14u) << r.out;
    EXPECT_EQ(lines[0], "Common Era:\t2001-12-31 CE (Monday, December 31, 2001)");
    EXPECT_EQ(TextValue(r.out, "Astronomical Julian date:"), "2,452,275.1632 AJD");
    EXPECT_EQ(TextValue(r.out, "Time:"), "15:55 (local=GMT)");
    EXPECT_EQ(lines.back(), "History:\t2001-12-31 CE 15:55 (local = GMT)");
}

// With no time given, the entry means 12:00. So --plus 1 lands at noon the next day, and --plus
// 1.5 lands at midnight starting January 2. Separate words like "2001" "-12-31" "CE" "9:05" join
// into one entry. "GMT - 10:00" is normalized to GMT-10:00. --greenwich makes the time line say
// GMT, and the history marks it. An AJD entry's history carries the number and no time.
TEST(ConvertCommand, OptionsTable)
{
    struct Case {
        std::vector<std::string> args;
        const char* ce;        // the CE line
        const char* time;
        const char* history;
    };
    const Case cases[] = {
        {{"2001-12-31 CE", "--plus", "1"}, "2002-01-01 CE (Tuesday, January 1, 2002)", "12:00 (local=GMT)",
         "2002-01-01 CE 12:00 (local = GMT)"},
        {{"2001-12-31 CE", "--plus", "1.5"}, "2002-01-02 CE (Wednesday, January 2, 2002)", "00:00 (local=GMT)",
         "2002-01-02 CE 00:00 (local = GMT)"},
        {{"2001-12-31 CE", "--minus", "+5"}, "2001-12-26 CE (Wednesday, December 26, 2001)", "12:00 (local=GMT)",
         "2001-12-26 CE 12:00 (local = GMT)"},
        {{"2001", "-12-31", "CE", "9:05"}, "2001-12-31 CE (Monday, December 31, 2001)", "09:05 (local=GMT)",
         "2001-12-31 CE 09:05 (local = GMT)"},
        {{"-500-03-01", "JC"}, "-500-02-24 CE (Saturday, February 24, -500)", "12:00 (local=GMT)",
         "-500-03-01 JC 12:00 (local = GMT)"},
        {{"2000-01-01 CE 17:30", "--zone", "GMT+05:30"}, "2000-01-01 CE (Saturday, January 1, 2000)",
         "17:30 (local)", "2000-01-01 CE 17:30 (local = GMT+05:30)"},
        {{"2000-01-01 CE 12:00", "--zone", "GMT - 10:00", "--greenwich"}, "2000-01-01 CE (Saturday, January 1, 2000)",
         "12:00 (GMT)", "2000-01-01 CE 12:00 (Greenwich; local = GMT-10:00)"},
        {{"86-41-13-17", "--entry-calendar", "vk"}, "2001-12-31 CE (Monday, December 31, 2001)", "12:00 (local=GMT)",
         "86-41-13-17 VK 12:00 (local = GMT)"},
        {{"2451545", "--entry-calendar", "AJD"}, "2000-01-01 CE (Saturday, January 1, 2000)", "12:00 (local=GMT)",
         "2,451,545.0000 AJD (local = GMT)"},
        {{"5001-10-3-1 QLW 18:00"}, "2002-01-01 CE (Tuesday, January 1, 2002)", "18:00 (local QLW)",
         "5001-10-3-1 QLW 18:00 (local = GMT)"},
        // A time after a note in parentheses is read; white space of any
        // kind around the entry (a line copied with its break) is trimmed.
        {{"2003-12-31 CE (note) 15:55"}, "2003-12-31 CE (Wednesday, December 31, 2003)", "15:55 (local=GMT)",
         "2003-12-31 CE 15:55 (local = GMT)"},
        {{"2003-12-31 CE(Wed)9:30"}, "2003-12-31 CE (Wednesday, December 31, 2003)", "09:30 (local=GMT)",
         "2003-12-31 CE 09:30 (local = GMT)"},
        {{"2003-12-31 CE 15:55 (local = GMT)\n"}, "2003-12-31 CE (Wednesday, December 31, 2003)",
         "15:55 (local=GMT)", "2003-12-31 CE 15:55 (local = GMT)"},
        {{"\t2003-12-31\tCE\r\n"}, "2003-12-31 CE (Wednesday, December 31, 2003)", "12:00 (local=GMT)",
         "2003-12-31 CE 12:00 (local = GMT)"},
    };
    // Each argument is shown in brackets so tabs, line breaks and word splits can be seen in a
    // failure message.
    for (const Case& c : cases) {
        const CliResult r = Convert(c.args);
        std::string joined;
        for (const auto& a : c.args)
            joined += "[" + a + "]";
        ASSERT_EQ(r.exitCode, 0) << joined << ": " << r.err;
        EXPECT_EQ(TextValue(r.out, "Common Era:"), c.ce) << joined;
        EXPECT_EQ(TextValue(r.out, "Time:"), c.time) << joined;
        EXPECT_EQ(TextValue(r.out, "History:"), c.history) << joined;
    }
}

TEST(ConvertCommand, JsonCarriesTheHistory)
{
    const CliResult r = Convert({"2,451,545.5 CJD", "--greenwich", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The JSON output is one object on one line. It starts with the ajd value and the entry
    // calendar and ends with the history string.
    EXPECT_EQ(r.out.rfind("{\"ajd\": 2451545, \"entryCalendar\": \"CJD\", \"lines\": [", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(", \"history\": \"2,451,545.5000 CJD (Greenwich; local = GMT)\"}\n"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
}

TEST(ConvertCommand, RefusalsAndRangeLimits)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* err;   // the whole of stderr ("" for accepted)
    };
    const Case cases[] = {
        {{"552282.9 AJD"}, 1, "lunavex-cli convert: Resultng date is earlier than -3200-01-01 CE.\n"},
        {{"552283.0 AJD"}, 0, ""},
        {{"3912515.0 AJD"}, 0, ""},
        {{"3912515.1 AJD"}, 1, "lunavex-cli convert: Resulting date is later than 6000-01-01 CE.\n"},
        {{"552283.0 AJD", "--minus", "0.5"}, 1, "lunavex-cli convert: Resultng date is earlier than -3200-01-01 CE.\n"},
        {{"2003-12-31 15:55"}, 1,
         "lunavex-cli convert: Calendar must be specified (one of CE, JC, ARC, VK, LLT, DVG, CJD, AJD and QLW).\n"},
        {{"2001-12-31x CE"}, 1,
         "lunavex-cli convert: Invalid CE date.  CE dates must be in ISO 8601 format: year-month-day\n"},
        {{"2003-12-31 CE 24:00"}, 1,
         "lunavex-cli convert: Invalid time specification.  Times must be, e.g., 23:50.\n"},
        {{"5001-14-1-1 QLW"}, 1, "lunavex-cli convert: Invalid month value in QLW date.\n"},
        {{""}, 1, "lunavex-cli convert: No date given.\n"},
        // A malformed number of days is a usage mistake, as for every number option.
        {{"2001-12-31 CE", "--plus", "5-3"}, 2,
         "lunavex-cli convert: --plus takes a number of days (e.g. 100 or 1.5), not '5-3'\n"},
        {{"2001-12-31 CE", "--plus", ""}, 2, "lunavex-cli convert: --plus takes a number of days (e.g. 100 or 1.5), not ''\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = Convert(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
        EXPECT_EQ(r.err, c.err) << c.args[0];
        // Only the two boundary AJD entries are accepted cases. Their first character picks which
        // formatted AJD must appear, and every failure must leave stdout empty.
        if (c.exitCode != 0)
            EXPECT_EQ(r.out, "") << c.args[0];
        else
            EXPECT_NE(r.out.find(c.args[0][0] == '5' ? "552,283.0000 AJD" : "3,912,515.0000 AJD"), std::string::npos);
    }
}

// Each mistake exits with 2, prints nothing on stdout and one prefixed line on stderr. The
// mistakes are no entry, an option with no entry, a missing value, both --plus and --minus, a zone
// of GMT+05:15, an unknown calendar and an unknown option. --help exits with 0 and prints the
// usage on stdout.
TEST(ConvertCommand, UsageMistakesAndHelp)
{
    const std::vector<std::vector<std::string>> mistakes = {
        {},
        {"--plus", "1"},
        {"2001-12-31 CE", "--plus"},
        {"2001-12-31 CE", "--plus", "1", "--minus", "2"},
        {"2001-12-31 CE", "--zone", "GMT+05:15"},
        {"2001-12-31 CE", "--entry-calendar", "SLT"},
        {"2001-12-31 CE", "--frobnicate"},
    };
    for (const auto& args : mistakes) {
        const CliResult r = Convert(args);
        EXPECT_EQ(r.exitCode, 2) << (args.empty() ? "" : args.back());
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("lunavex-cli convert: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    const CliResult help = Convert({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: lunavex-cli convert ENTRY [--plus DAYS | --minus DAYS]", 0), 0u) << help.out;
}

// A German locale for the child process: the machine's own when it has one
// compiled, else one compiled into a temporary folder from the C library's
// locale sources (LOCPATH), removed at the end of the program. Empty when
// neither can be had.
std::string GermanLocaleEnvironment()
{
    // The destructor deletes the folder. Holding it in a function-static object ties that removal
    // to program exit, after every test has used the compiled locale.
    struct TemporaryFolder {
        std::string path;
        ~TemporaryFolder()
        {
            if (!path.empty())
                std::filesystem::remove_all(path);
        }
    };
    static TemporaryFolder compiled;
    const std::string machine = "LC_ALL=de_DE.UTF-8 TZ=UTC";
    // The probe checks the CLI's actual output for German separators, not just whether the locale
    // exists, so a locale that loads but formats differently counts as absent.
    const auto speaksGerman = [](const std::string& env) {
        const CliResult probe = lunavex::cli::test::runCli({"show", "--ajd", "2451545"}, env);
        return probe.out.find("2.451.545,0000 AJD") != std::string::npos;
    };
    if (speaksGerman(machine))
        return machine;
    // mkdtemp replaces the XXXXXX in place and creates the folder, so the template must be a
    // writable char array.
    char folder[] = "/tmp/lunavex_locale_XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return "";
    // The path is recorded before localedef runs, so a failed compile still has its folder removed
    // at exit.
    compiled.path = folder;
    // Compiles the de_DE sources with the UTF-8 character map into the folder, with all output
    // discarded. A non-zero status, e.g. localedef or its sources missing, gives "" and the test
    // skips.
    const std::string compile = std::string("localedef -i de_DE -f UTF-8 '") + folder
                                + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0)
        return "";
    // LOCPATH makes the C library look in the folder for de_DE.UTF-8 named by LC_ALL.
    const std::string own = std::string("LOCPATH='") + folder + "' " + machine;
    return speaksGerman(own) ? own : "";
}

TEST(ConvertCommand, NumberSettingsOfTheUser)
{
    // The AJD line and the entry read with "." for thousands and "," for
    // decimals under a German locale, and the entry written that way converts.
    const std::string german = GermanLocaleEnvironment();
    if (german.empty())
        GTEST_SKIP() << "no de_DE.UTF-8 locale here and localedef could not make one";
    // Under German separators the entry is 2451545.5 and the shift 0.5, so the result is
    // 2451546.0.
    const CliResult r = Convert({"2.451.545,5000 AJD", "--plus", "0,5"}, german);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(TextValue(r.out, "Astronomical Julian date:"), "2.451.546,0000 AJD");
    const std::string history = TextValue(r.out, "History:");
    EXPECT_EQ(history, "2.451.546,0000 AJD (local = GMT)");
    // The history entry, written with the user's separators, reads back.
    const CliResult back = Convert({history}, german);
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(TextValue(back.out, "Astronomical Julian date:"), "2.451.546,0000 AJD");
    // The English reading of the same text is a different number, refused or
    // not, never silently the German one.
    const CliResult english = Convert({"2.451.545,5000 AJD", "--plus", "0,5"});
    // Only inequality is required. A refusal, where TextValue gives "<missing>", passes as well as
    // any other number.
    EXPECT_NE(TextValue(english.out, "Astronomical Julian date:"), "2.451.546,0000 AJD");
}
