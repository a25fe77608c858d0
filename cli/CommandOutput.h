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

// For a command that prints its rows as it finds them (search): writes
// text to stdout now, without closing it. False once a write failed; the
// command then stops, and WriteStdout reports that reason.
bool StreamStdout(std::string_view text);

// Writes text to stderr (fd 2), as far as it goes.
void WriteStderr(std::string_view text);

// ---- files a command writes (a picture) ----
// A file is written only once everything else has succeeded: the command
// stages it (the atomic writer writes and flushes a temporary file beside
// the target, so a full disk or a read-only file is refused now, before
// anything reaches stdout), and main puts it in place only after the
// command returned 0 and stdout was written and closed. Otherwise the
// staged file is dropped and what was at the path stays as it was.
// False with "cannot write PATH (reason)" in error.
bool StageOutputFile(const std::string& path, std::string_view bytes, std::string& error);
// Renames every staged file over its target: "" when all were put in
// place, else "cannot write PATH (reason)" of the first that was not.
std::string CommitOutputFiles();
// Drops every staged file.
void DiscardOutputFiles();

} // namespace lunavex::cli
