/*
 * Prepares log text for leaving the program: WithPlatformLineEnds turns CR LF into LF except on
 * Windows, and SaveTextFile checks the path before handing the text to the atomic writer, wrapping
 * any refusal in one sentence.
 */
#include "log/LogFile.h"

#include "platform/shell/AtomicFile.h"

#include <filesystem>
#include <system_error>

namespace lunavex {

std::string WithPlatformLineEnds(std::string_view text)
{
#ifdef _WIN32
    return std::string(text);
#else
    // Each CR directly before an LF is dropped and a lone CR stays, so "a\r\nb\r" becomes
    // "a\nb\r".
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;   // the LF that follows ends the line
        out.push_back(text[i]);
    }
    return out;
#endif
}

namespace {

std::string Failure(const std::string& path, const std::string& reason)
{
    return "Cannot save the log to \"" + path + "\": " + reason + ".";
}

} // namespace

std::string SaveTextFile(const std::string& path, std::string_view text, std::size_t failAfterBytes)
{
    if (path.empty())
        return Failure(path, "no file name was given");
    const std::filesystem::path target(path);
    if (target.filename().empty())
        return Failure(path, "the name names a folder, not a file");
    // The error code keeps a missing path from throwing: is_directory is then false and the write
    // goes ahead.
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec))
        return Failure(path, "a folder of that name is there");
    std::string error;
    if (!shell::WriteFileAtomically(path, text, error, failAfterBytes))
        return Failure(path, error);
    return "";
}

} // namespace lunavex
