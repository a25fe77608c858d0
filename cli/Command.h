#pragma once
// lunavex-cli: each sub-command lives in a source file of its own and
// registers itself here with a static LUNAVEX_CLI_COMMAND(...).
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
    CommandRegistration(const char* name, const char* usage, CommandFn fn);
};

struct CommandInfo {
    std::string name;
    std::string usage;
    CommandFn run;
};
const std::vector<CommandInfo>& commands();

} // namespace lunavex::cli

#define LUNAVEX_CLI_CONCAT2(a, b) a##b
#define LUNAVEX_CLI_CONCAT(a, b) LUNAVEX_CLI_CONCAT2(a, b)
#define LUNAVEX_CLI_COMMAND(name, usage, fn) \
    static const ::lunavex::cli::CommandRegistration LUNAVEX_CLI_CONCAT(cliCommand_, __LINE__){name, usage, fn}
