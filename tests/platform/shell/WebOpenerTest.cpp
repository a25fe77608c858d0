// Opening web pages: result codes, the one-argument launch, and a real
// spawn of stand-in programs (never a browser).
#include "platform/shell/WebOpener.h"
#include "tests/support/FakeShell.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

using namespace lunavex::shell;
namespace fs = std::filesystem;
using S = LaunchResult::Status;

namespace {

// shellExecuteCode maps each launch outcome to a code. An exit of 0 or a still-running opener
// gives kShellExecuteOk. Exit 3 becomes 31, and exits 1, 2, 4 and 5 pass through. Exit 127 and a
// signal give 32. A spawn failure with ENOENT or EACCES gives 31, ENOMEM or EAGAIN gives 8, EINVAL
// passes through, and ENAMETOOLONG gives 32.
TEST(WebOpenerTest, ResultCodes)
{
    struct Case { LaunchResult r; int code; };
    const Case cases[] = {
        {{S::Exited, 0}, kShellExecuteOk},
        {{S::StillRunning, 0}, kShellExecuteOk},
        {{S::Exited, 2}, 2},
        {{S::Exited, 3}, 31},
        {{S::Exited, 1}, 1},
        {{S::Exited, 4}, 4},
        {{S::Exited, 5}, 5},
        {{S::Exited, 127}, 32},       // would read as success: becomes 32
        {{S::Signalled, 9}, 32},
        {{S::SpawnFailed, ENOENT}, 31},
        {{S::SpawnFailed, EACCES}, 31},
        {{S::SpawnFailed, ENOMEM}, 8},
        {{S::SpawnFailed, EAGAIN}, 8},
        {{S::SpawnFailed, EINVAL}, EINVAL},
        {{S::SpawnFailed, ENAMETOOLONG}, 32},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shellExecuteCode(c.r), c.code) << static_cast<int>(c.r.status) << " " << c.r.code;
}

// FakeLauncher records every call and returns queued results, reporting exit 0 once the queue is
// used up. The program is xdg-open, and the target arrives unchanged as its single argument,
// blanks and semicolons included.
TEST(WebOpenerTest, TargetGoesToTheOpenerAsOneArgument)
{
    FakeLauncher launcher;
    launcher.queueResult({S::Exited, 3});
    EXPECT_EQ(ShellExecute("https://quorin.example/lunavex/manual.html", launcher), 31);
    EXPECT_EQ(ShellExecute("https://quorin.example/ x;y", launcher), kShellExecuteOk);  // script used up: exit 0
    ASSERT_EQ(launcher.calls().size(), 2u);
    EXPECT_EQ(launcher.calls()[0].program, "xdg-open");
    EXPECT_EQ(launcher.calls()[0].argument, "https://quorin.example/lunavex/manual.html");
    EXPECT_EQ(launcher.calls()[1].argument, "https://quorin.example/ x;y");

    // Targets the opener would misread never reach it.
    EXPECT_EQ(ShellExecute("", launcher), 2);
    // A leading dash and an embedded NUL are refused with 2, just like the empty target. The call
    // count stays at 2, so none of the three was launched.
    EXPECT_EQ(ShellExecute("--help", launcher), 2);
    // The explicit length of 3 keeps the NUL; built from a plain char pointer, the string would
    // end before it.
    EXPECT_EQ(ShellExecute(std::string("a\0b", 3), launcher), 2);
    EXPECT_EQ(launcher.calls().size(), 2u);
}

// Creates its folder on construction and removes it, scripts and all, on destruction.
struct ScriptDir {
    // Its own folder per process: ctest runs the cases side by side.
    fs::path dir = fs::temp_directory_path() / ("lunavex_shell_web_test_" + std::to_string(getpid()));
    ScriptDir() { fs::create_directories(dir); }
    ~ScriptDir() { fs::remove_all(dir); }
    // Writes a /bin/sh script with the given body and gives the owner read, write and execute
    // permission. It returns the path for use as the opener.
    std::string script(const std::string& name, const std::string& body)
    {
        const fs::path p = dir / name;
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    }
};

TEST(WebOpenerTest, SpawnsTheOpenerWithoutAShell)
{
    ScriptDir d;
    const std::string out = (d.dir / "args.txt").string();
    const std::string opener = d.script("opener", "printf '%s|%s' \"$#\" \"$1\" > '" + out + "'; exit 0");
    SpawnLauncher launcher;
    // Blanks, quotes and shell syntax arrive untouched as one argument.
    const std::string target = "https://quorin.example/a b?q='1'&r=$HOME;echo x";
    EXPECT_EQ(ShellExecute(target, launcher, opener), kShellExecuteOk);
    std::stringstream got;
    got << std::ifstream(out).rdbuf();
    EXPECT_EQ(got.str(), "1|" + target);

    // Real exit codes map as in ResultCodes. An opener path that does not exist fails to spawn and
    // gives 31.
    EXPECT_EQ(ShellExecute("x", launcher, d.script("fnf", "exit 2")), 2);
    EXPECT_EQ(ShellExecute("x", launcher, d.script("notool", "exit 3")), 31);
    EXPECT_EQ(ShellExecute("x", launcher, d.script("failed", "exit 4")), 4);
    EXPECT_EQ(ShellExecute("x", launcher, (d.dir / "no-such-opener").string()), 31);
}

TEST(WebOpenerTest, AnOpenerThatKeepsRunningCountsAsStarted)
{
    ScriptDir d;
    SpawnLauncher launcher(100);
    const auto t0 = std::chrono::steady_clock::now();
    // The script sleeps a second, yet ShellExecute must return success in under 900 ms. The
    // launcher built with 100 therefore stops waiting and counts the still-running opener as
    // started.
    EXPECT_EQ(ShellExecute("x", launcher, d.script("browser", "sleep 1")), kShellExecuteOk);
    const auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_LT(waited, std::chrono::milliseconds(900)) << "the window must not wait for the browser";
}

} // namespace
