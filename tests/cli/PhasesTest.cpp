// End-to-end test of `lunavex-cli phases`: runs the built program and reads
// what it prints.
#include <gtest/gtest.h>

#include "CliRun.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using PhasesRun = lunavex::cli::test::CliResult;
using lunavex::cli::test::splitLines;

// Runs `lunavex-cli phases` with the blank-separated arguments in args.
PhasesRun runPhases(const std::string& args)
{
    // Splits args on blanks and puts phases in front; an empty string leaves only the subcommand.
    std::vector<std::string> argv{"phases"};
    for (auto& w : lunavex::cli::test::splitWords(args))
        argv.push_back(w);
    return lunavex::cli::test::runCli(argv);
}

// One parsed row: lunation number, phase 0 to 3, and the phase instant as a Julian day in TT and
// in UT.
struct Row {
    int lunation, phase;
    double tt, ut;
};

TEST(PhasesCli, CsvRowsForTwoLunations)
{
    const PhasesRun r = runPhases("--from-lunation 0 --to-lunation 1 --csv");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    const auto ls = splitLines(r.out);
    // Header plus two lunations of four phases each: 1 + 2*4 = 9 lines.
    ASSERT_EQ(ls.size(), 9u);
    EXPECT_EQ(ls[0], "lunation,phase,jd_tt,jd_ut");
    double prev = 0;
    for (size_t i = 1; i < ls.size(); ++i) {
        Row row;
        ASSERT_EQ(std::sscanf(ls[i].c_str(), "%d,%d,%lf,%lf", &row.lunation, &row.phase, &row.tt, &row.ut), 4) << ls[i];
        // Rows run lunation by lunation, so row i holds lunation (i-1)/4 and phase (i-1)%4; for
        // example row 6 is lunation 1, phase 1.
        EXPECT_EQ(row.lunation, static_cast<int>((i - 1) / 4));
        EXPECT_EQ(row.phase, static_cast<int>((i - 1) % 4));
        EXPECT_GT(row.tt, prev);
        prev = row.tt;
        // Six decimals.
        const std::string tt = ls[i].substr(ls[i].find(',', ls[i].find(',') + 1) + 1);
        EXPECT_EQ(tt.find('.') + 7, tt.find(',')) << ls[i];
        // Delta T of 2000: 63.9 s (Espenak-Meeus).
        EXPECT_NEAR((row.tt - row.ut) * 86400.0, 63.9, 0.2);
    }
    // DE431: the new moon of lunation 0 at 2451550.260225 TT.
    Row first;
    std::sscanf(ls[1].c_str(), "%d,%d,%lf,%lf", &first.lunation, &first.phase, &first.tt, &first.ut);
    // The tolerance is ten seconds, expressed in days.
    EXPECT_NEAR(first.tt, 2451550.260225, 10.0 / 86400.0);
}

TEST(PhasesCli, AlignedTableByDefault)
{
    const PhasesRun r = runPhases("--from-lunation -3 --to-lunation -2");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto ls = splitLines(r.out);
    ASSERT_EQ(ls.size(), 9u);
    EXPECT_NE(ls[0].find("lunation"), std::string::npos);
    EXPECT_NE(ls[0].find("jd_ut"), std::string::npos);
    for (size_t i = 1; i < ls.size(); ++i) {
        // In the aligned table every row has the header's width.
        EXPECT_EQ(ls[i].size(), ls[0].size()) << ls[i];
        Row row;
        ASSERT_EQ(std::sscanf(ls[i].c_str(), "%d %d %lf %lf", &row.lunation, &row.phase, &row.tt, &row.ut), 4);
        EXPECT_EQ(row.lunation, -3 + static_cast<int>((i - 1) / 4));
    }
}

TEST(PhasesCli, EndsOfTheSupportedRange)
{
    // A single lunation at each end of the supported range gives the header plus four phases.
    for (const char* args : {"--from-lunation -64316 --to-lunation -64316 --csv",
                             "--from-lunation 49472 --to-lunation 49472 --csv"}) {
        const PhasesRun r = runPhases(args);
        EXPECT_EQ(r.exitCode, 0) << args << ": " << r.err;
        EXPECT_EQ(splitLines(r.out).size(), 5u) << args;
    }
}

TEST(PhasesCli, LunationsOutsideTheRangeAreRefused)
{
    // However large: a well-formed number out of range is refused, not a usage mistake.
    for (const char* args : {"--from-lunation -64317 --to-lunation 0", "--from-lunation 0 --to-lunation 49473",
                             "--from-lunation 99999999999 --to-lunation 3"}) {
        const PhasesRun r = runPhases(args);
        EXPECT_EQ(r.exitCode, 1) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_NE(r.err.find("outside the supported lunations -64316..49472"), std::string::npos) << r.err;
    }
}

TEST(PhasesCli, BadArgumentsGiveOneLineAndExitCode2)
{
    // An empty argument list, missing bounds or values, non-integers, an unknown option and from
    // after to all count as usage mistakes.
    for (const char* args : {"", "--from-lunation 0", "--to-lunation 3", "--from-lunation x --to-lunation 3",
                             "--from-lunation 1.5 --to-lunation 3", "--from-lunation 0 --to-lunation",
                             "--from-lunation 0 --to-lunation 3 --tsv", "--from-lunation 5 --to-lunation 4"}) {
        const PhasesRun r = runPhases(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_EQ(splitLines(r.err).size(), 1u) << args << ": " << r.err;
    }
}

} // namespace
