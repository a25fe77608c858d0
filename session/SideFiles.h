#pragma once
// The program's small files beside the state file (the place, the windows'
// places): where they live and how they are read. Each is its own file,
// never a part of the 27-item state file; a file that is missing, is no
// regular file, is larger than its limit or does not parse counts as none.
#include "platform/base/RegularFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lunavex {

// Full path of fileName in the state file's folder (UserDataFilePath);
// "" when there is none, with problem (when given) saying why.
std::string FileBesideStateFile(std::string_view fileName, std::string* problem = nullptr);

// Reads the regular file at path (at most maxBytes) and gives what
// parse(bytes, out) makes of it; nullopt for an empty path, a file that
// cannot be read or is larger, or one that parse refuses.
template <class T, class Parse>
std::optional<T> ReadSideFile(const std::string& path, std::size_t maxBytes, Parse parse)
{
    if (path.empty())
        return std::nullopt;
    std::string bytes, error;
    bool truncated = false;
    if (!base::ReadRegularFile(path, maxBytes, bytes, error, &truncated) || truncated)
        return std::nullopt;
    T value{};
    if (!parse(bytes, value))
        return std::nullopt;
    return value;
}

} // namespace lunavex
