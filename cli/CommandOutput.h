#pragma once
// How lunavex-cli hands a command's output to the system: the whole of it
// at the end, every write and the close checked (cli/Command.h says when).
#include <string>
#include <string_view>

namespace lunavex::cli {

// Called first thing in main: a standard stream (0, 1, 2) that was closed
// is opened on /dev/null so that no file the command opens takes its
// number; stdout's state is remembered for WriteStdout.
void GuardStandardStreams();

// Writes text to stdout (fd 1) and closes it. "" when all of it was written
// and the close succeeded, else the reason ("No space left on device",
// "stdout is closed"). Nothing is written to a stdout that was closed at
// start-up.
std::string WriteStdout(std::string_view text);

// Writes text to stderr (fd 2), as far as it goes.
void WriteStderr(std::string_view text);

} // namespace lunavex::cli
