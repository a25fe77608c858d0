#pragma once
// Runs the built lunavex-cli (its path in LUNAVEX_CLI) with arguments and
// collects its exit code, standard output and standard error. Each argument
// is passed to the POSIX shell in single quotes, so none may contain one.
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

// Runs the program at `program` (a copy of lunavex-cli) as runCli runs the built one.
inline CliResult runCliAt(const std::string& program, const std::vector<std::string>& args,
                          const std::string& envPrefix = "");

// envPrefix, when not empty, is put before the program, e.g. "LC_ALL=C TZ=UTC".
inline CliResult runCli(const std::vector<std::string>& args, const std::string& envPrefix = "")
{
    return runCliAt(LUNAVEX_CLI, args, envPrefix);
}

inline CliResult runCliAt(const std::string& program, const std::vector<std::string>& args,
                          const std::string& envPrefix)
{
    char outPath[] = "/tmp/lunavex_cli_out_XXXXXX";
    char errPath[] = "/tmp/lunavex_cli_err_XXXXXX";
    for (char* path : {outPath, errPath}) {
        const int fd = mkstemp(path);
        if (fd >= 0)
            close(fd);
    }
    std::string cmd = envPrefix.empty() ? std::string() : envPrefix + " ";
    cmd += "'" + program + "'";
    for (const auto& a : args)
        cmd += " '" + a + "'";
    cmd += std::string(" >'") + outPath + "' 2>'" + errPath + "'";
    const int status = std::system(cmd.c_str());
    CliResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readWhole(outPath);
    r.err = readWhole(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return r;
}

// Splits at blanks: "--from 0 --to 3" -> {"--from", "0", "--to", "3"}.
inline std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace lunavex::cli::test
