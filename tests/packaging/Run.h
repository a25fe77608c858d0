#pragma once
// Runs a program (looked up in PATH when the name has no "/") without a
// shell, with extra environment variables, and returns its exit code and
// what it wrote on stdout and stderr.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lunavex::packaging::test {

struct RunResult {
    int exitCode = -1;   // -1: did not run or did not exit
    std::string out;
    std::string err;
};

inline std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline RunResult RunProgram(std::vector<std::string> argv, const std::vector<std::pair<std::string, std::string>>& env = {},
                     const std::string& directory = "")
{
    char outPath[] = "/tmp/lunavex_run_out_XXXXXX";
    char errPath[] = "/tmp/lunavex_run_err_XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, 1);
        dup2(errFd, 2);
        close(outFd);
        close(errFd);
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        for (const auto& [name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        if (!directory.empty() && chdir(directory.c_str()) != 0)
            _exit(127);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    if (pid > 0)
        waitpid(pid, &status, 0);
    close(outFd);
    close(errFd);
    RunResult r;
    r.exitCode = pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = FileText(outPath);
    r.err = FileText(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return r;
}

// True when a program of this name is in PATH.
inline bool HaveProgram(const std::string& name)
{
    return RunProgram({"sh", "-c", "command -v \"$0\"", name}).exitCode == 0;
}

// The text without any white space: a page laid out by the formatter
// compares with the text it was made from.
inline std::string WithoutSpace(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r')
            out += c;
    }
    return out;
}

// A manual page as man shows it on an 80-column terminal, with every
// formatter warning on stderr.
inline RunResult RenderManPage(const std::string& path)
{
    return RunProgram({"man", "--warnings", "-l", path}, {{"MANWIDTH", "80"}, {"LC_ALL", "C.UTF-8"}, {"MANPAGER", "cat"},
                                                   {"PAGER", "cat"}});
}

// The completions bash's programmable completion offers for the words of
// a command line (the last word the one being completed), with this
// completion script loaded; one per line, sorted.
inline RunResult Complete(const std::string& script, const std::vector<std::string>& words)
{
    std::string line = "source \"$0\" || exit 3; COMP_WORDS=(";
    for (size_t i = 1; i <= words.size(); ++i)
        line += "\"${" + std::to_string(i) + "}\" ";
    line += "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
            "fn=$(complete -p lunavex-cli | sed -n 's/.*-F \\([^ ]*\\) .*/\\1/p'); [ -n \"$fn\" ] || exit 4; "
            "\"$fn\" lunavex-cli \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"; "
            "printf '%s\\n' \"${COMPREPLY[@]}\" | sort";
    std::vector<std::string> argv{"bash", "--norc", "--noprofile", "-c", line, script};
    argv.insert(argv.end(), words.begin(), words.end());
    return RunProgram(argv);
}

} // namespace lunavex::packaging::test
