#pragma once
// What lunavex-cli says about itself, read from its own output: the version
// (--version), the command list with the general remarks (--help) and each
// command's usage line and help text (COMMAND --help). The manual page and
// the bash completion are written from this, so neither keeps a copy of the
// commands or their options.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lunavex::packaging {

struct CliOption {
    enum class Value { None, Free, File, Choice };
    std::string name;                  // "--kind"
    Value value = Value::None;         // what follows the option
    std::vector<std::string> choices;  // Value::Choice: "solar", "lunar", "all"
};

struct CliCommand {
    std::string name;                // "eclipses"
    std::string usage;               // the usage line without "lunavex-cli "
    std::string help;                // what COMMAND --help prints after the usage line
    std::vector<CliOption> options;  // --help included
};

struct CliHelp {
    std::string version;                // "1.02"
    std::vector<std::string> synopsis;  // the usage lines of --help, without "usage: "
    std::string description;            // paragraphs of --help that are neither usage, commands nor exit codes
    std::string exitStatus;             // the paragraph of --help that begins "Exit codes:"
    std::vector<CliCommand> commands;
};

// Runs the program with these arguments: its stdout, or nothing when it
// could not run or did not exit 0.
using CliRunner = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

std::optional<CliHelp> ReadCliHelp(const CliRunner& run, std::string& error);
// The same from the program at this path.
std::optional<CliHelp> ReadCliHelp(const std::string& program, std::string& error);

// The options of a command, from its usage line first (whose placeholders
// tell what each option takes), then from the lines of its help text that
// begin with an option.
std::vector<CliOption> OptionsOf(std::string_view usage, std::string_view help);

// The bash completion script of lunavex-cli (a function and its `complete`).
std::string BashCompletion(const CliHelp& help);

} // namespace lunavex::packaging
