// The checked output of lunavex-cli (CommandOutput.h).
#include "CommandOutput.h"

#include "platform/shell/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace lunavex::cli {

namespace {

// Hands a command's output to the system: stdout is either streamed row by row or written once and
// closed, stderr as far as it goes, and output files are staged first and renamed into place
// later. The first failed streamed write is kept in streamFailure, so later StreamStdout and
// WriteStdout calls report that same reason. GuardStandardStreams must run first, because it sets
// stdoutClosedAtStart. Staged files stay in a function-static list until CommitOutputFiles or
// DiscardOutputFiles empties it.
bool stdoutClosedAtStart = false;
std::string streamFailure;   // why a streamed write failed ("" while none did)

struct StagedFile {
    std::string path;   // as the user gave it, for messages
    shell::AtomicFileWrite file;
};

std::vector<StagedFile>& staged()
{
    static std::vector<StagedFile> files;
    return files;
}

bool IsOpen(int fd)
{
    // fcntl fails with EBADF only when fd is not open, so any other failure still counts as open.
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
        // A short write drops only the bytes written, and the loop writes the rest; EINTR retries
        // the same write.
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
        // open takes the lowest free number, which is fd itself when every lower one is open;
        // otherwise dup2 moves it onto fd.
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

bool StreamStdout(std::string_view text)
{
    if (!streamFailure.empty())
        return false;
    if (stdoutClosedAtStart) {
        if (!text.empty())
            streamFailure = "stdout is closed";
    } else if (!WriteAll(STDOUT_FILENO, text)) {
        streamFailure = std::strerror(errno);
    }
    return streamFailure.empty();
}

std::string WriteStdout(std::string_view text)
{
    if (!streamFailure.empty())
        return streamFailure;
    if (stdoutClosedAtStart)
        return text.empty() ? "" : "stdout is closed";
    if (!WriteAll(STDOUT_FILENO, text))
        return std::strerror(errno);
    // EINTR from close is not counted as a failure.
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR)
        return std::strerror(errno);
    return "";
}

void WriteStderr(std::string_view text)
{
    WriteAll(STDERR_FILENO, text);
}

bool StageOutputFile(const std::string& path, std::string_view bytes, std::string& error)
{
    StagedFile f{path, {}};
    std::string reason;
    if (!f.file.stage(path, bytes, reason)) {
        error = "cannot write " + path + " (" + reason + ")";
        return false;
    }
    staged().push_back(std::move(f));
    return true;
}

std::string CommitOutputFiles()
{
    std::string failure;
    for (StagedFile& f : staged()) {
        std::string reason;
        // After the first failure no later file is committed, and DiscardOutputFiles then drops
        // them all.
        if (failure.empty() && !f.file.commit(reason))
            failure = "cannot write " + f.path + " (" + reason + ")";
    }
    DiscardOutputFiles();
    return failure;
}

void DiscardOutputFiles()
{
    staged().clear();   // each one's temporary file goes with it
}

} // namespace lunavex::cli
