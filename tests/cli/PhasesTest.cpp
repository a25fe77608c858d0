// End-to-end test of `lunavex-cli phases`: runs the built program and reads
// what it prints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct PhasesRun {
    int exitCode = -1;
    std::string out, err;
};

PhasesRun runPhases(const std::string& args)
{
    char errPath[] = "/tmp/lunavex_phases_err_XXXXXX";
    const int fd = mkstemp(errPath);
    if (fd >= 0)
        close(fd);
    const std::string cmd = std::string("'") + LUNAVEX_CLI + "' phases " + args + " 2>'" + errPath + "'";
    PhasesRun r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            r.out.append(buf, n);
        const int status = pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream e(errPath);
    std::stringstream ss;
    ss << e.rdbuf();
    r.err = ss.str();
    std::remove(errPath);
    return r;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

struct Row {
    int lunation, phase;
    double tt, ut;
};

TEST(PhasesCli, CsvRowsForTwoLunations)
{
    const PhasesRun r = runPhases("--from-lunation 0 --to-lunation 1 --csv");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    const auto ls = lines(r.out);
    ASSERT_EQ(ls.size(), 9u);
    EXPECT_EQ(ls[0], "lunation,phase,jd_tt,jd_ut");
    double prev = 0;
    for (size_t i = 1; i < ls.size(); ++i) {
        Row row;
        ASSERT_EQ(std::sscanf(ls[i].c_str(), "%d,%d,%lf,%lf", &row.lunation, &row.phase, &row.tt, &row.ut), 4) << ls[i];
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
    EXPECT_NEAR(first.tt, 2451550.260225, 10.0 / 86400.0);
}

TEST(PhasesCli, AlignedTableByDefault)
{
    const PhasesRun r = runPhases("--from-lunation -3 --to-lunation -2");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto ls = lines(r.out);
    ASSERT_EQ(ls.size(), 9u);
    EXPECT_NE(ls[0].find("lunation"), std::string::npos);
    EXPECT_NE(ls[0].find("jd_ut"), std::string::npos);
    for (size_t i = 1; i < ls.size(); ++i) {
        EXPECT_EQ(ls[i].size(), ls[0].size()) << ls[i];
        Row row;
        ASSERT_EQ(std::sscanf(ls[i].c_str(), "%d %d %lf %lf", &row.lunation, &row.phase, &row.tt, &row.ut), 4);
        EXPECT_EQ(row.lunation, -3 + static_cast<int>((i - 1) / 4));
    }
}

TEST(PhasesCli, EndsOfTheSupportedRange)
{
    for (const char* args : {"--from-lunation -64316 --to-lunation -64316 --csv",
                             "--from-lunation 49472 --to-lunation 49472 --csv"}) {
        const PhasesRun r = runPhases(args);
        EXPECT_EQ(r.exitCode, 0) << args << ": " << r.err;
        EXPECT_EQ(lines(r.out).size(), 5u) << args;
    }
}

TEST(PhasesCli, LunationsOutsideTheRangeAreRefused)
{
    for (const char* args : {"--from-lunation -64317 --to-lunation 0", "--from-lunation 0 --to-lunation 49473"}) {
        const PhasesRun r = runPhases(args);
        EXPECT_EQ(r.exitCode, 1) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_NE(r.err.find("outside the supported lunations -64316..49472"), std::string::npos) << r.err;
    }
}

TEST(PhasesCli, BadArgumentsGiveOneLineAndExitCode2)
{
    for (const char* args : {"", "--from-lunation 0", "--to-lunation 3", "--from-lunation x --to-lunation 3",
                             "--from-lunation 1.5 --to-lunation 3", "--from-lunation 0 --to-lunation",
                             "--from-lunation 0 --to-lunation 3 --tsv", "--from-lunation 5 --to-lunation 4",
                             "--from-lunation 99999999999 --to-lunation 3"}) {
        const PhasesRun r = runPhases(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_EQ(lines(r.err).size(), 1u) << args << ": " << r.err;
    }
}

} // namespace
