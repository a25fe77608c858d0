// The checked output of lunavex-cli (CommandOutput.h).
#include "CommandOutput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace lunavex::cli {

namespace {

bool stdoutClosedAtStart = false;

bool IsOpen(int fd)
{
    return fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

// Writes all of text to fd; errno set on failure.
bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

void GuardStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (IsOpen(fd))
            continue;
        if (fd == 1)
            stdoutClosedAtStart = true;
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

std::string WriteStdout(std::string_view text)
{
    if (stdoutClosedAtStart)
        return text.empty() ? "" : "stdout is closed";
    if (!WriteAll(STDOUT_FILENO, text))
        return std::strerror(errno);
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR)
        return std::strerror(errno);
    return "";
}

void WriteStderr(std::string_view text)
{
    WriteAll(STDERR_FILENO, text);
}

} // namespace lunavex::cli
