/*
 * Places a named file in the state file's folder.
 */
#include "session/SideFiles.h"

#include "session/SavedState.h"

namespace lunavex {

std::string FileBesideStateFile(std::string_view fileName, std::string* problem)
{
    const std::string statePath = UserDataFilePath(problem);
    if (statePath.empty())
        return "";
    // With no slash in the path, npos + 1 wraps to 0 and the bare file name results.
    return statePath.substr(0, statePath.rfind('/') + 1) + std::string(fileName);
}

} // namespace lunavex
