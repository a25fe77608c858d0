#pragma once
// Writing a file so that a failure never leaves half of it: the bytes go to
// a temporary file beside the target, are flushed to disk, and the
// temporary file is renamed over the target. On any failure the target is
// untouched, the temporary file is removed and error says why in words.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace lunavex::shell {

// failAfterBytes: a test seam; the write fails (as a full disk does) once
// that many bytes have been written.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         std::size_t failAfterBytes = std::numeric_limits<std::size_t>::max());

// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path);

} // namespace lunavex::shell
