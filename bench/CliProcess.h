#pragma once
// A program started and waited for once per benchmark iteration, its output
// discarded: the cost of a whole lunavex-cli run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace lunavex::bench {

// Runs argv (argv[0] the program's path, nullptr at the end) with stdout on
// /dev/null; stops with "cannot start lunavex-cli" or `failure` as the
// benchmark's error when it cannot start or does not exit with 0.
inline void RunProcessEachIteration(benchmark::State& state, char* const argv[], const char* failure)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start lunavex-cli");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(failure);
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace lunavex::bench
