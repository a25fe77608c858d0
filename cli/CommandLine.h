#pragma once
// The one argument reader and number reader of lunavex-cli. A command lists
// its options, reads its arguments with them and reports every problem as
// one line "lunavex-cli COMMAND: message" with one policy:
//
//   - usage mistakes exit 2: an unknown option, an option given twice, a
//     missing value, a value that starts with "-" where a file name is
//     expected, a malformed number ("abc", "+-5", "1.5" for a whole number);
//   - well-formed values the program refuses exit 1 with the program's own
//     message: a number out of range (however large: 1e309 and
//     99999999999999999999 are numbers too), a date outside the range.
//
// Arguments are echoed in messages through Quoted(): control characters are
// escaped and long arguments shortened, so no argument can forge a line or
// a terminal sequence.
//
// Adopting it in a command (cli/<Name>Command.cpp):
//
//   constexpr OptionSpec kOptions[] = {
//       {"--json", OptionKind::Flag},
//       {"--zone", OptionKind::Value},
//       {"--moon-picture", OptionKind::FileName},
//   };
//   int RunName(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
//   {
//       CommandLine line("name", kOptions);
//       if (!line.read(args))
//           return line.report(err);             // exit 2, one line
//       std::optional<double> days;
//       if (const std::string* text = line.value("--days")) {
//           days = line.decimal("--days", *text, DecimalRange{-1e6, 1e6, "a number of days", "...", "..."});
//           if (!days)
//               return line.report(err);         // 2 malformed, 1 out of range
//       }
//       ...                                       // refusals: return line.refuse(message, err)
//       out << ...;                               // stdout is a buffer, written by main at the end
//       return kExitOk;
//   }
//
// `COMMAND --help` is answered by main (cli/CliMain.cpp) from the usage and
// help texts of the registration, before the command runs.
#include "Command.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lunavex::cli {

enum class OptionKind {
    Flag,       // --json
    Value,      // --zone Z: the next argument, whatever it is ("-5" is a value)
    FileName,   // --moon-picture FILE: the next argument, not empty, not beginning with "-"
};

struct OptionSpec {
    std::string_view name;
    OptionKind kind = OptionKind::Flag;
};

// What a command takes besides its options.
enum class Words {
    None,          // no other arguments
    Any,           // words that do not start with "-" (search TARGET...)
    EntryWords,    // also words like "-500-03-01" (a minus and a digit: a negative year); "--" ends the options
};

// The text of an argument for a message: in single quotes, control
// characters and bytes that are no UTF-8 escaped (\n, \t, \x1b, ...), and
// more than kQuotedMaxChars characters shortened to their beginning and
// "...".
inline constexpr size_t kQuotedMaxChars = 64;
std::string Quoted(std::string_view text);
// The same without the quotes, for texts that are not arguments but may
// hold one (a file name inside a system message).
std::string Printable(std::string_view text, size_t maxChars = 256);

// ---- numbers: one grammar and one policy ----

enum class NumberStatus { Ok, Malformed, BelowRange, AboveRange };

// A decimal number: an optional sign, digits with an optional point and
// fraction, an optional exponent (e or E, optional sign, digits); nothing
// else (no blanks, no "inf", no "nan", no hex). Well-formed numbers beyond
// the double range are AboveRange or BelowRange by their sign; those too
// small to be told from zero read as 0.
struct DecimalReading {
    NumberStatus status = NumberStatus::Malformed;
    double value = 0.0;
};
DecimalReading ReadDecimal(std::string_view text);

// A whole number: an optional sign and digits, nothing else. Ok within
// [min, max], else BelowRange / AboveRange however many digits it has.
struct WholeReading {
    NumberStatus status = NumberStatus::Malformed;
    int64_t value = 0;   // the number when Ok
};
WholeReading ReadWhole(std::string_view text, int64_t min, int64_t max);

// The range of a number option and its messages. `what` completes
// "OPTION takes WHAT, not 'TEXT'" (usage mistake, exit 2); below and above
// are the program's refusals (exit 1), in which "{}" stands for the quoted
// argument.
struct DecimalRange {
    double min = 0.0, max = 0.0;
    std::string_view what;
    std::string_view below, above;
};
struct WholeRange {
    int64_t min = 0, max = 0;
    std::string_view what;
    std::string_view below, above;
};

class CommandLine {
public:
    CommandLine(std::string command, std::span<const OptionSpec> options, Words words = Words::None);

    // Reads the arguments. False on a usage mistake (error() tells it).
    bool read(const std::vector<std::string>& args);

    bool has(std::string_view option) const;                    // flag or value given
    const std::string* value(std::string_view option) const;    // nullptr when not given
    const std::vector<std::string>& words() const { return words_; }

    // Numbers of option values (or any text), by the policy above: the
    // number, or nullopt with the error set (exit 2 or 1).
    std::optional<double> decimal(std::string_view option, std::string_view text, const DecimalRange& range);
    std::optional<int64_t> whole(std::string_view option, std::string_view text, const WholeRange& range);

    // Sets the error: usage mistake (exit 2) or refusal (exit 1). Return false.
    bool mistake(std::string message);
    bool refusal(std::string message);

    int exitCode() const { return exitCode_; }
    const std::string& error() const { return error_; }   // without the prefix

    // Writes "lunavex-cli COMMAND: error" and returns the exit code.
    int report(std::ostream& err) const;
    // refusal(message) then report(err).
    int refuse(std::string message, std::ostream& err);

    const std::string& command() const { return command_; }

private:
    const OptionSpec* find(std::string_view name) const;

    std::string command_;
    std::span<const OptionSpec> options_;
    Words wordsPolicy_;
    std::vector<std::pair<std::string, std::string>> given_;   // option, value ("" for flags)
    std::vector<std::string> words_;
    int exitCode_ = kExitOk;
    std::string error_;
};

// One line "lunavex-cli COMMAND: message" on err; returns exitCode.
int ReportError(std::ostream& err, std::string_view command, std::string_view message, int exitCode);

} // namespace lunavex::cli
