#pragma once
// Opening a web page (or any document) with the user's default program:
// the stand-in of the platform's "shell execute" call.
//
// ShellExecute starts `xdg-open` with the target as one argument (no shell
// in between) through a Launcher and returns the platform's result code:
// above 32 (kShellExecuteOk) for success, 32 or below for a failure, with
//    2  the target was not found (xdg-open exit 2), or an unusable target
//       (empty, starting with "-", containing a zero byte),
//    8  out of memory (spawning failed with ENOMEM or EAGAIN),
//   31  no program to open it (xdg-open missing or not executable, or
//       exit 3: no tool found for the target),
// and any other failure code passed through when it lies in 1..32; codes
// outside 1..32 (which would read as success) become 32.
// SpawnLauncher runs the program for real; FakeLauncher records the calls
// and returns scripted results, so tests never open a browser.
#include <deque>
#include <string>
#include <vector>

namespace lunavex::shell {

inline constexpr int kShellExecuteOk = 42;

struct LaunchResult {
    enum class Status {
        StillRunning,   // started and not finished within the wait: success
        Exited,         // code = exit status
        Signalled,      // code = signal number
        SpawnFailed     // code = errno of the spawn
    };
    Status status = Status::Exited;
    int code = 0;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts program (searched in PATH) with exactly one argument.
    virtual LaunchResult launch(const std::string& program, const std::string& argument) = 0;
};

// posix_spawnp, then waits up to waitMs for the program to end. Programs
// still running are reaped later, without blocking, by the next launch and
// by the destructor, so no zombie stays behind for long.
class SpawnLauncher : public Launcher {
public:
    explicit SpawnLauncher(int waitMs = 2000) : waitMs_(waitMs) {}
    ~SpawnLauncher() override;
    SpawnLauncher(const SpawnLauncher&) = delete;
    SpawnLauncher& operator=(const SpawnLauncher&) = delete;
    LaunchResult launch(const std::string& program, const std::string& argument) override;

private:
    void reap();
    int waitMs_;
    std::vector<int> pending_;   // pids still running
};

// The platform result code for a launch result (rules above).
int shellExecuteCode(const LaunchResult& r);

int ShellExecute(const std::string& target, Launcher& launcher, const std::string& program = "xdg-open");

} // namespace lunavex::shell
