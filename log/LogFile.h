#pragma once
// The log's text as it leaves the program: for the clipboard and for a
// file, with the platform's line ends (the log itself keeps CR LF).
#include <string>
#include <string_view>

namespace lunavex {

// text with its CR LF line ends as the platform writes them: unchanged on
// Windows, LF elsewhere (so a paste shows no stray characters).
std::string WithPlatformLineEnds(std::string_view text);

// Writes text (UTF-8, as given) to path: first to a new file beside it,
// which is then renamed over path, so a failure never leaves half a file
// at path. Returns "" on success, else a sentence saying what went wrong
// ("Cannot save the log to "/x/log.txt": Permission denied.").
std::string SaveTextFile(const std::string& path, std::string_view text);

} // namespace lunavex
