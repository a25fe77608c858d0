#pragma once
// The log's text as it leaves the program: for the clipboard and for a
// file, with the platform's line ends (the log itself keeps CR LF).
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace lunavex {

// text with its CR LF line ends as the platform writes them: unchanged on
// Windows, LF elsewhere (so a paste shows no stray characters).
std::string WithPlatformLineEnds(std::string_view text);

// Writes text (UTF-8, as given) to path: first to a new file beside it,
// flushed to disk and then renamed over path, so a failure never leaves
// half a file at path and an older file there stays whole. Returns "" on
// success, else a sentence saying what went wrong ("Cannot save the log to
// "/x/log.txt": Permission denied."). failAfterBytes: a test seam, the
// write fails as on a full disk once that many bytes are written.
std::string SaveTextFile(const std::string& path, std::string_view text,
                         std::size_t failAfterBytes = std::numeric_limits<std::size_t>::max());

} // namespace lunavex
