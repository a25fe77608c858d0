/*
 * Writes a file all or nothing. stage follows the path's links and checks what is already there.
 * It then writes the bytes into a mkstemp file beside the target, with the old mode and owner, and
 * flushes it. commit renames that file over the target and flushes the folder. A non-empty temp_
 * marks a staged file, which discard, the destructor, a move assignment or a new stage removes.
 */
#include "platform/shell/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lunavex::shell {

namespace {

std::string Reason(int code)
{
    return std::strerror(code);
}

// The parent of path is its text up to the last slash: "a/b" gives "a", "/b" gives "/" and "b"
// gives ".".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Whether the permission bits let the process write the file, as they read
// for its owner, group or others; the superuser's exemption does not count
// (a file made read-only stays so, as rm and editors treat it).
bool BitsAllowWriting(const struct stat& st)
{
    if (geteuid() == st.st_uid)
        return (st.st_mode & S_IWUSR) != 0;
    if (getegid() == st.st_gid)
        return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

// umask can only be read by setting it, so it is set to 0 and put straight back; a umask of 022
// gives 0644.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The folder holding the target: the directory entries are flushed too, so
// the rename outlives a crash.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

// Walks the chain with lstat, at most 40 links deep, and stops at the first path that is not a
// link or cannot be read by lstat. A missing file therefore ends the walk with success. A relative
// link is taken from the link's own folder: "/etc/x" linking to "y" continues at "/etc/y".
bool FollowLinks(const std::string& path, std::string& target, std::string& error)
{
    std::string at = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = at;
            return true;
        }
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = readlink(at.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<size_t>(n) >= link.size()) {
            error = Reason(n < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        link.resize(static_cast<size_t>(n));
        at = !link.empty() && link[0] == '/' ? link : FolderOf(at) + "/" + link;
    }
    error = Reason(ELOOP);
    return false;
}

// std::exchange leaves other.temp_ empty, so only the new owner removes the staged file.
AtomicFileWrite::AtomicFileWrite(AtomicFileWrite&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::exchange(other.temp_, std::string()))
{
}

AtomicFileWrite& AtomicFileWrite::operator=(AtomicFileWrite&& other) noexcept
{
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temp_ = std::exchange(other.temp_, std::string());
    }
    return *this;
}

AtomicFileWrite::~AtomicFileWrite()
{
    discard();
}

void AtomicFileWrite::discard()
{
    if (!temp_.empty())
        unlink(temp_.c_str());
    temp_.clear();
}

// Any earlier staged file is discarded first. After a failure temp_ is empty and no temporary file
// is left, though target_ may already hold the resolved path.
bool AtomicFileWrite::stage(const std::string& path, std::string_view bytes, std::string& error,
                            std::size_t failAfterBytes)
{
    discard();
    if (path.empty()) {
        error = "no file name was given";
        return false;
    }
    if (!FollowLinks(path, target_, error))
        return false;

    // What is there now decides the mode of the new file, or refuses.
    mode_t mode = NewFileMode();
    struct stat old {};
    const bool exists = stat(target_.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            error = "a folder of that name is there";
            return false;
        }
        if (!S_ISREG(old.st_mode)) {
            error = "it is not a regular file";
            return false;
        }
        if (!BitsAllowWriting(old)) {
            error = "the file is read-only";
            return false;
        }
        // Takes over the permission, setuid, setgid and sticky bits of the old file, but not its
        // type bits.
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        error = Reason(errno);
        return false;
    }

    // The file goes beside the target so the rename stays within one filesystem. mkstemp replaces
    // the six X's and creates the file, whose mode fchmod then sets.
    std::string temp = target_ + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    auto fail = [&](int code) {
        error = Reason(code);
        close(fd);
        unlink(temp.c_str());
        return false;
    };
    if (exists && fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Not allowed to give the file away: it becomes the user's own.
    }
    if (fchmod(fd, mode) != 0)
        return fail(errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        // The test seam caps the bytes written: with failAfterBytes 10 and 25 bytes, the first
        // write gets 10 and the next pass fails with ENOSPC. Empty bytes skip the loop, so even a
        // cap of 0 succeeds.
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
    // close may report a delayed write error, so it counts as failure; fail is not used because fd
    // is already closed.
    if (close(fd) != 0) {
        error = Reason(errno);
        unlink(temp.c_str());
        return false;
    }
    temp_ = std::move(temp);
    return true;
}

bool AtomicFileWrite::commit(std::string& error)
{
    if (temp_.empty()) {
        error = "nothing to write";
        return false;
    }
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
        error = Reason(errno);
        discard();
        return false;
    }
    // Cleared so staged() reads false and discard no longer touches that name.
    temp_.clear();
    SyncFolder(FolderOf(target_));
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         std::size_t failAfterBytes)
{
    AtomicFileWrite file;
    return file.stage(path, bytes, error, failAfterBytes) && file.commit(error);
}

// create_directories reports through ec instead of throwing. The answer comes from is_directory,
// so an existing folder gives true and a file of that name gives false.
bool CreateDirectories(const std::string& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

} // namespace lunavex::shell
