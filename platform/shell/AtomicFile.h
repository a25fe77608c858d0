#pragma once
// The one writer of every file the program writes (the state, the log,
// pictures): a failure never leaves half of a file. The bytes go to a
// temporary file beside the target, are flushed to disk, and the temporary
// file is renamed over the target. On any failure the target is untouched,
// the temporary file is removed and error says why in words.
//
// The target is the file a user means:
//   - a symbolic link is followed (link to link too) and the file it names
//     is replaced; the link stays a link (a state file kept in a dotfiles
//     folder);
//   - a file that is there keeps its permission bits (a 0600 file stays
//     0600) and, where the system allows it, its owner; a new file gets
//     0666 less the umask, as any program's new file does;
//   - a file without write permission for the user (a 0444 file), even one
//     the superuser could overwrite, is refused, as is anything that is not
//     a regular file (a folder, a device such as /dev/full, a FIFO).
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace lunavex::shell {

// Two steps, for a caller that must first know that everything else has
// succeeded: stage() writes and flushes the temporary file, commit() renames
// it over the target. A staged file that is not committed is removed when
// the object goes (or by discard()).
class AtomicFileWrite {
public:
    AtomicFileWrite() = default;
    AtomicFileWrite(const AtomicFileWrite&) = delete;
    AtomicFileWrite& operator=(const AtomicFileWrite&) = delete;
    AtomicFileWrite(AtomicFileWrite&& other) noexcept;
    AtomicFileWrite& operator=(AtomicFileWrite&& other) noexcept;
    ~AtomicFileWrite();

    // failAfterBytes: a test seam; the write fails (as a full disk does)
    // once that many bytes have been written.
    bool stage(const std::string& path, std::string_view bytes, std::string& error,
               std::size_t failAfterBytes = std::numeric_limits<std::size_t>::max());
    bool commit(std::string& error);
    void discard();

    bool staged() const { return !temp_.empty(); }
    // The file that commit() replaces: path with its links followed.
    const std::string& target() const { return target_; }

private:
    std::string target_;
    std::string temp_;
};

// stage() and commit() in one.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         std::size_t failAfterBytes = std::numeric_limits<std::size_t>::max());

// path with its symbolic links followed to the file they name (which need
// not exist yet); false with error set on a loop or an unreadable link.
bool FollowLinks(const std::string& path, std::string& target, std::string& error);

// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path);

} // namespace lunavex::shell
