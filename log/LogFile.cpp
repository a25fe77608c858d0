#include "log/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace lunavex {

std::string WithPlatformLineEnds(std::string_view text)
{
#ifdef _WIN32
    return std::string(text);
#else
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

// A name beside target that no other file has yet (".name.part-1a2b3c").
std::filesystem::path TemporaryBeside(const std::filesystem::path& target)
{
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        std::filesystem::path candidate = target;
        candidate.replace_filename("." + target.filename().string() + ".part-" + suffix);
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec))
            return candidate;
    }
    return {};
}

} // namespace

std::string SaveTextFile(const std::string& path, std::string_view text)
{
    if (path.empty())
        return Failure(path, "no file name was given");
    const std::filesystem::path target(path);
    if (target.filename().empty())
        return Failure(path, "the name names a folder, not a file");
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec))
        return Failure(path, "a folder of that name is there");
    const std::filesystem::path temporary = TemporaryBeside(target);
    if (temporary.empty())
        return Failure(path, "no temporary file could be named beside it");

    {
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            const int error = errno;
            return Failure(path, error ? std::generic_category().message(error) : "the file cannot be created");
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        const int error = errno;
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return Failure(path, error ? std::generic_category().message(error) : "writing failed");
        }
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return Failure(path, "the file could not be closed");
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Failure(path, ec.message());
    }
    return "";
}

} // namespace lunavex
