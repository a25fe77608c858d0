/*
 * Starts a program with one argument through posix_spawnp and maps the outcome to the platform's
 * result codes. SpawnLauncher polls the child for a short while. A child that outlives the wait
 * counts as success, and its pid joins pending_; reap clears finished or vanished children from
 * pending_ before each launch and on destruction. shellExecuteCode turns a LaunchResult into a
 * code, where anything above 32 means success.
 */
#include "platform/shell/WebOpener.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;

namespace lunavex::shell {

namespace {
constexpr int kNotFound = 2;
constexpr int kOutOfMemory = 8;
constexpr int kNoAssociation = 31;
constexpr int kOtherFailure = 32;

// Keeps a code only where it already reads as a failure: 5 stays 5, while 0 or 40 become 32.
int passThrough(int code)
{
    return code >= 1 && code <= 32 ? code : kOtherFailure;
}
} // namespace

int shellExecuteCode(const LaunchResult& r)
{
    switch (r.status) {
    case LaunchResult::Status::StillRunning:
        return kShellExecuteOk;
    case LaunchResult::Status::Exited:
        if (r.code == 0) return kShellExecuteOk;
        if (r.code == 2) return kNotFound;        // xdg-open: a file does not exist
        if (r.code == 3) return kNoAssociation;   // xdg-open: a required tool was not found
        return passThrough(r.code);
    case LaunchResult::Status::Signalled:
        return kOtherFailure;
    case LaunchResult::Status::SpawnFailed:
        switch (r.code) {
        case ENOENT:
        case ENOTDIR:
        case EACCES:
        case ENOEXEC:
            return kNoAssociation;
        case ENOMEM:
        case EAGAIN:
            return kOutOfMemory;
        default:
            return passThrough(r.code);
        }
    }
    return kOtherFailure;
}

int ShellExecute(const std::string& target, Launcher& launcher, const std::string& program)
{
    // A target the opener would misread (an option, a cut-off text) is
    // refused before anything starts.
    if (target.empty() || target.front() == '-' || target.find('\0') != std::string::npos) return kNotFound;
    return shellExecuteCode(launcher.launch(program, target));
}

SpawnLauncher::~SpawnLauncher()
{
    reap();
}

void SpawnLauncher::reap()
{
    // WNOHANG never blocks; a result of 0 means still running, so that pid stays.
    std::erase_if(pending_, [](int pid) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r != 0;   // finished (r == pid) or gone (r < 0)
    });
}

LaunchResult SpawnLauncher::launch(const std::string& program, const std::string& argument)
{
    reap();
    // Copies are made because argv needs writable char pointers.
    std::string prog = program;
    std::string arg = argument;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int err = ::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) return {LaunchResult::Status::SpawnFailed, err};

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs_);
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            if (WIFEXITED(status)) {
                const int code = WEXITSTATUS(status);
                // glibc's posix_spawnp reports a program it could not run
                // as exit status 127 of the child.
                if (code == 127) return {LaunchResult::Status::SpawnFailed, ENOENT};
                return {LaunchResult::Status::Exited, code};
            }
            if (WIFSIGNALED(status)) return {LaunchResult::Status::Signalled, WTERMSIG(status)};
        }
        // Any other waitpid error means this child can no longer be waited for, and it is taken as
        // a started program.
        if (r < 0 && errno != EINTR) return {LaunchResult::Status::StillRunning, 0};  // reaped elsewhere
        if (Clock::now() >= deadline) {
            pending_.push_back(pid);
            return {LaunchResult::Status::StillRunning, 0};
        }
        // Polls every 5 ms; with the default 2000 ms that is about 400 checks before giving up the
        // wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace lunavex::shell
