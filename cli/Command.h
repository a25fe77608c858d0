#pragma once
// lunavex-cli: each sub-command lives in a source file of its own and
// registers itself here with a static LUNAVEX_CLI_COMMAND(...).
//
// What main (cli/CliMain.cpp) does for every command:
//   - `COMMAND --help` (or -h) anywhere among the arguments prints
//     "usage: lunavex-cli USAGE" and the registered help text on stdout,
//     exit 0, without running the command;
//   - `out` is a buffer: main writes it to stdout once the command has
//     returned 0, and checks the write and the close of stdout (a full disk,
//     a closed stdout: exit 1, one line on stderr, nothing half-written).
//     On any other exit code the buffer is dropped, so stdout stays empty
//     on an error, unless the command was registered with
//     LUNAVEX_CLI_COMMAND_KEEPING_RESULTS (search --partial: the results
//     found before a search failed are printed with exit 1);
//   - stdout and stderr that were closed when the program started are
//     kept closed for the command (no file it opens takes their place);
//   - `err` is a buffer too: a command writes one line
//     "lunavex-cli COMMAND: message" (cli/CommandLine.h: ReportError,
//     CommandLine::report) and returns 1 or 2.
// Read the arguments with CommandLine (cli/CommandLine.h): one policy for
// unknown and repeated options, numbers and file names.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace lunavex::cli {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;   // valid request the program refuses (out of range, ...)
inline constexpr int kExitUsage = 2;     // bad arguments

using CommandFn = std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)>;

struct CommandRegistration {
    CommandRegistration(const char* name, const char* usage, CommandFn fn, const char* help = "",
                        bool keepsResultsOnFailure = false);
};

struct CommandInfo {
    std::string name;
    std::string usage;   // one line, without "lunavex-cli "
    CommandFn run;
    std::string help;    // printed after the usage line by COMMAND --help ("" for none)
    bool keepsResultsOnFailure = false;
};
// `lunavex-cli --help` lists every command's usage and the line of its help
// text that begins "Example: lunavex-cli " (give each command one).
const std::vector<CommandInfo>& commands();

} // namespace lunavex::cli

#define LUNAVEX_CLI_CONCAT2(a, b) a##b
#define LUNAVEX_CLI_CONCAT(a, b) LUNAVEX_CLI_CONCAT2(a, b)
#define LUNAVEX_CLI_COMMAND(name, usage, fn) \
    static const ::lunavex::cli::CommandRegistration LUNAVEX_CLI_CONCAT(cliCommand_, __LINE__){name, usage, fn}
// The same with the help text that COMMAND --help prints after the usage.
#define LUNAVEX_CLI_COMMAND_WITH_HELP(name, usage, fn, help) \
    static const ::lunavex::cli::CommandRegistration LUNAVEX_CLI_CONCAT(cliCommand_, __LINE__){name, usage, fn, help}
// A command that may print the results found before a failure (exit 1),
// when the user asks for them (search --partial).
#define LUNAVEX_CLI_COMMAND_KEEPING_RESULTS(name, usage, fn, help) \
    static const ::lunavex::cli::CommandRegistration LUNAVEX_CLI_CONCAT(cliCommand_, __LINE__){name, usage, fn, \
                                                                                               help, true}
