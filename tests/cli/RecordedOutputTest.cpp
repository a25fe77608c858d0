// lunavex-cli prints, byte for byte, what it printed when the samples in
// tests/data/cli-samples were recorded (see their README).
#include "CliRun.h"

#include <gtest/gtest.h>

using namespace lunavex::cli::test;

TEST(RecordedOutput, SameBytesAsRecorded)
{
    // Each case pairs one command line, as a single string that splitWords turns into arguments,
    // with the file under cli-samples that holds the stdout recorded for it.
    const struct { const char* args; const char* file; } cases[] = {
        {"show --ajd 2451545", "show_2451545.txt"},
        {"show --ajd 2451545 --json", "show_2451545.json"},
        {"show --ajd 552283 --zone GMT+05:30", "show_552283_plus0530.txt"},
        {"show --ajd 3912515 --greenwich --zone GMT-10:00 --json", "show_3912515_greenwich_minus1000.json"},
        {"show --ajd 2461386.77 --zone GMT+12:00", "show_2461386.77_plus1200.txt"},
        {"phases --from-lunation -20 --to-lunation 30", "phases_-20_30.txt"},
        {"eclipses --from-lunation -60000 --to-lunation -59800 --kind lunar --csv", "eclipses_lunar_-60000_-59800.csv"},
        {"eclipses --from-lunation 0 --to-lunation 300", "eclipses_0_300.txt"},
        {"search total-solar --from 2024-01-01 --count 3 --csv", "search_total-solar_2024_3.csv"},
        {"search eclipse --from -3000-01-01 --count 4 --json", "search_eclipse_-3000_4.json"},
        {"search lunar --previous --from 2025-06-01 --zone GMT+05:30", "search_lunar_previous_2025_plus0530.txt"},
    };
    for (const auto& c : cases) {
        const std::string expected = readWhole(std::string(LUNAVEX_TEST_DATA) + "/cli-samples/" + c.file);
        // ASSERT stops the whole test when the expected text is empty, and the file name is
        // reported, so a missing or empty sample is not mistaken for a wrong output.
        ASSERT_FALSE(expected.empty()) << c.file;
        // The run sets LC_ALL=C, so the number formatting does not follow the locale of the
        // machine running the test.
        const CliResult r = runCli(splitWords(c.args), "LC_ALL=C");
        EXPECT_EQ(r.exitCode, 0) << c.args << "\n" << r.err;
        // The whole of stdout is compared, so any change in spacing, decimals or line endings
        // fails this case.
        EXPECT_EQ(r.out, expected) << c.args;
        EXPECT_EQ(r.err, "") << c.args;
    }
}
