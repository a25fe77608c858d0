// The real program (lunavex, offscreen) started with something at the
// state path that is no state file: a FIFO that nobody writes, a link to
// one. It must start within a few seconds at the present instant, not wait
// for ever. And the start-up report (LUNAVEX_STARTUP_REPORT) on a full disk:
// the old report stays byte for byte, no temporary file, exit 1.
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> ReadReport(const fs::path& p)
{
    std::map<std::string, std::string> out;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) {
        const size_t blank = line.find(' ');
        if (blank != std::string::npos)
            out[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return out;
}

std::string ReadBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct ProgramRun {
    int exitCode = -1;     // -1: killed after the limit
    double seconds = 0;
};

// Starts lunavex with the given config folder and report file; kills it
// when it has not ended after limitSeconds.
ProgramRun StartProgram(const fs::path& config, const fs::path& report, double limitSeconds)
{
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("LUNAVEX_STARTUP_REPORT", report.c_str(), 1);
        setenv("TZ", "UTC", 1);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execl(LUNAVEX_PROGRAM, LUNAVEX_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    ProgramRun run;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            break;
        }
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (run.seconds > limitSeconds) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return run;
}

class Start : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("lunavex-start-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "config" / "Quorin Systems");
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(Start, AFifoAtTheStatePathNeverHangsTheStart)
{
    const fs::path state = root / "config" / "Quorin Systems" / "lunavex.usr";
    const fs::path fifo = root / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const bool link : {false, true}) {
        fs::remove(state);
        if (link)
            fs::create_symlink(fifo, state);
        else
            ASSERT_EQ(::mkfifo(state.c_str(), 0600), 0);
        const fs::path report = root / "report.txt";
        fs::remove(report);
        // A few seconds on a busy machine; a start that waits is killed at 30.
        const ProgramRun run = StartProgram(root / "config", report, 30.0);
        EXPECT_EQ(run.exitCode, 0) << (link ? "link to a FIFO" : "FIFO") << ": " << run.seconds << " s";
        EXPECT_LT(run.seconds, 10.0) << (link ? "link to a FIFO" : "FIFO");
        const auto values = ReadReport(report);
        ASSERT_TRUE(values.count("zone_index")) << "no report";
        // Nothing restored: a first start (GMT for TZ=UTC, local time, CE).
        EXPECT_EQ(values.at("zone_index"), "24");
        EXPECT_EQ(values.at("greenwich"), "0");
        EXPECT_EQ(values.at("entry_calendar"), "0");
        EXPECT_EQ(values.at("moon_picture"), "1");
        std::cout << (link ? "link to a FIFO" : "FIFO") << ": started and ended in " << run.seconds << " s\n";
        // The FIFO is still a FIFO: nothing was written over it.
        struct stat st {};
        ASSERT_EQ(::stat(state.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

TEST_F(Start, TheStartupReportOnAFullDiskLeavesTheOldOne)
{
    lunavex::testing::SmallDisk disk("report", "256k");
    if (!disk.available())
        GTEST_SKIP() << "mounting a small file system needs the superuser";
    const fs::path report = disk.root() / "report.txt";
    const std::string old = "the old report\n";
    std::ofstream(report, std::ios::binary) << old;
    std::ofstream(report.string() + ".png", std::ios::binary) << old;
    ASSERT_TRUE(disk.fill());
    const ProgramRun run = StartProgram(root / "config", report, 60.0);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(ReadBytes(report), old);
    EXPECT_EQ(ReadBytes(report.string() + ".png"), old);
    EXPECT_EQ(disk.files(), (std::vector<std::string>{"report.txt", "report.txt.png"}));
}

} // namespace
