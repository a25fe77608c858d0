#pragma once
// Opening a file for reading that never blocks and takes only a regular
// file: a FIFO (or a link to one) at the path would otherwise hang the
// open until some writer comes, a device could hand out endless bytes. The
// path is opened without blocking (and without becoming the controlling
// terminal), its type checked on the open descriptor, and only then read.
// Every file the program reads goes through here.
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace lunavex::base {

// A descriptor open for reading on a regular file, or -1 with error set
// ("not a regular file", or the system's reason). The caller closes it.
inline int OpenRegularFileForReading(const std::string& path, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return -1;
    }
    // A regular file never blocks; reads go on as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Reads at most maxBytes of the regular file at path into bytes. False with
// error set when the path is no regular file or cannot be read; truncated
// tells whether the file held more than maxBytes.
inline bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error,
                            bool* truncated = nullptr)
{
    const int fd = OpenRegularFileForReading(path, error);
    if (fd < 0)
        return false;
    bytes.clear();
    std::string buffer(maxBytes + 1 > 65536 ? 65536 : maxBytes + 1, '\0');
    while (bytes.size() <= maxBytes) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (truncated)
        *truncated = bytes.size() > maxBytes;
    if (bytes.size() > maxBytes)
        bytes.resize(maxBytes);
    return true;
}

} // namespace lunavex::base
