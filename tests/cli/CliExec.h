/*
 * Runs the built CLI in a forked child through execv, with no shell in between, so every argument
 * reaches it byte for byte. Stderr always goes to a temporary file. In File mode stdout does too.
 * Both files are read back and removed once the child has exited. In the other modes stdout is
 * /dev/full or a closed descriptor, and the out file stays empty.
 */
#pragma once
// Runs the built lunavex-cli (LUNAVEX_CLI) directly, without a shell, with
// stdout sent to a file, to /dev/full or closed; any argument bytes allowed.
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lunavex::cli::test {

enum class Stdout { File, DevFull, Closed };

struct ExecResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline ExecResult ExecCli(const std::vector<std::string>& args, Stdout mode = Stdout::File)
{
    char outPath[] = "/tmp/lunavex_exec_out_XXXXXX";
    char errPath[] = "/tmp/lunavex_exec_err_XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    std::vector<char*> argv;
    std::string program = LUNAVEX_CLI;
    argv.push_back(program.data());
    // execv needs writable char pointers, so the arguments are copied and kept alive until the
    // child has started.
    std::vector<std::string> copies = args;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (mode == Stdout::File) {
            dup2(outFd, 1);
        } else if (mode == Stdout::DevFull) {
            const int full = open("/dev/full", O_WRONLY);
            dup2(full, 1);
            close(full);
        } else {
            close(1);
        }
        dup2(errFd, 2);
        close(outFd);
        close(errFd);
        execv(argv[0], argv.data());
        // Reached only if execv fails; the parent then sees exit code 127.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(outFd);
    close(errFd);
    ExecResult r;
    // A child ended by a signal reports -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFileText(outPath);
    r.err = ReadFileText(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return r;
}

} // namespace lunavex::cli::test
