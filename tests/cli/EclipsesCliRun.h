/*
 * Test helpers that run the command-line program through the shell and capture what it did. runCli
 * builds a single-quoted command line and redirects standard output and error to two files named
 * after the test process id. It then reads both files back with readWhole and deletes them.
 * splitLines cuts the captured text into lines.
 */
#pragma once
// Runs lunavex-cli with arguments and collects its exit code, standard
// output and standard error (POSIX shell; arguments must not need quoting
// beyond single quotes).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lunavex::cli::test {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readWhole(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline CliResult runCli(const std::vector<std::string>& args)
{
    const std::string base = "/tmp/lunavex_cli_test_" + std::to_string(::getpid());
    std::string cmd = std::string("'") + LUNAVEX_CLI + "'";
    for (const auto& a : args)
        cmd += " '" + a + "'";
    cmd += " >" + base + ".out 2>" + base + ".err";
    const int status = std::system(cmd.c_str());
    CliResult r;
    // Only a normal exit yields its status code; termination by a signal gives -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readWhole(base + ".out");
    r.err = readWhole(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return r;
}

inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream ss(text);
    std::string line;
    while (std::getline(ss, line))
        lines.push_back(line);
    return lines;
}

} // namespace lunavex::cli::test
