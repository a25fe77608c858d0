#include "platform/shell/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace lunavex::shell {

namespace {

std::string Reason(int code)
{
    return std::strerror(code);
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         std::size_t failAfterBytes)
{
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    fchmod(fd, 0644);
    auto fail = [&](int code) {
        error = Reason(code);
        close(fd);
        unlink(temp.c_str());
        return false;
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        if (written + chunk > failAfterBytes) {
            if (written >= failAfterBytes)
                return fail(ENOSPC);
            chunk = failAfterBytes - written;
        }
        const ssize_t n = write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0)
        return fail(errno);
    if (close(fd) != 0) {
        error = Reason(errno);
        unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = Reason(errno);
        unlink(temp.c_str());
        return false;
    }
    return true;
}

bool CreateDirectories(const std::string& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

} // namespace lunavex::shell
