// The one writer of every file: whole or not at all, through links to the
// file they name, keeping the old file's permission bits, refusing a file
// without write permission and anything that is no regular file; a write
// that fails after N bytes (the seam stands for a full disk) leaves the old
// file byte for byte and no temporary file.
#include "platform/shell/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using lunavex::shell::AtomicFileWrite;
using lunavex::shell::WriteFileAtomically;

namespace {

// Reads the whole file as bytes. A missing file gives an empty string.
std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Write(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

// Keeps the permission bits plus setuid, setgid and sticky. If stat fails, the zeroed struct gives
// 0.
mode_t ModeOf(const fs::path& p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

class AtomicFile : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override
    {
        // The process id and test name keep each test's folder apart. remove_all clears any
        // leftovers from an earlier run.
        folder = fs::temp_directory_path() / ("lunavex-atomic-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Names in the folder (the temporary files would show here).
    std::vector<std::string> Entries(const fs::path& in) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(in))
            names.push_back(e.path().filename().string());
        // Sorted so comparisons with expected lists do not depend on directory order.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(AtomicFile, FollowsLinksAndReplacesTheirTarget)
{
    const fs::path dotfiles = folder / "dotfiles";
    const fs::path config = folder / "config";
    fs::create_directories(dotfiles);
    fs::create_directories(config);
    Write(dotfiles / "lunavex.usr", "old");
    // The relative link resolves against the link's own folder (config/../dotfiles). The file is
    // reached through a chain of two links, and a dangling link's target is created.
    fs::create_symlink("../dotfiles/lunavex.usr", config / "lunavex.usr");   // relative link
    fs::create_symlink(config / "lunavex.usr", folder / "second");           // a link to the link
    fs::create_symlink(dotfiles / "new.usr", config / "dangling");           // names a file not made yet
    const struct { fs::path path; fs::path target; } cases[] = {
        {config / "lunavex.usr", dotfiles / "lunavex.usr"},
        {folder / "second", dotfiles / "lunavex.usr"},
        {config / "dangling", dotfiles / "new.usr"},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::string bytes = "new through " + c.path.filename().string();
        ASSERT_TRUE(WriteFileAtomically(c.path.string(), bytes, error)) << c.path << ": " << error;
        EXPECT_TRUE(fs::is_symlink(c.path)) << c.path;   // the link stays a link
        EXPECT_EQ(Read(c.target), bytes) << c.path;
    }
    // new.usr was made at the dangling link's target, and neither folder holds a leftover
    // temporary file.
    EXPECT_EQ(Entries(dotfiles), (std::vector<std::string>{"lunavex.usr", "new.usr"}));
    EXPECT_EQ(Entries(config), (std::vector<std::string>{"dangling", "lunavex.usr"}));
    // A loop of links is refused in words, and nothing is made.
    fs::create_symlink(folder / "loop-b", folder / "loop-a");
    fs::create_symlink(folder / "loop-a", folder / "loop-b");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically((folder / "loop-a").string(), "x", error));
    // The error is the system's message for a loop of links.
    EXPECT_EQ(error, "Too many levels of symbolic links");
}

TEST_F(AtomicFile, KeepsThePermissionBits)
{
    for (const mode_t mode : {0600, 0640, 0644, 0664, 0755}) {
        const fs::path p = folder / ("m" + std::to_string(mode));
        Write(p, "old");
        ::chmod(p.c_str(), mode);
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(p.string(), "new", error)) << error;
        EXPECT_EQ(ModeOf(p), mode) << std::oct << mode;
        EXPECT_EQ(Read(p), "new");
    }
    // A new file: 0666 less the umask, as any program's new file.
    const mode_t mask = ::umask(027);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically((folder / "fresh").string(), "x", error)) << error;
    ::umask(mask);
    EXPECT_EQ(ModeOf(folder / "fresh"), 0640u);
}

TEST_F(AtomicFile, RefusesWhatItMustNotReplace)
{
    Write(folder / "readonly", "keep me");
    ::chmod((folder / "readonly").c_str(), 0444);
    fs::create_directories(folder / "a folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink(folder / "readonly", folder / "link-to-readonly");
    // The link to the read-only file gets the same refusal, so the check applies to the file it
    // names. A missing parent folder gives the system's message.
    const struct { std::string path; std::string error; } cases[] = {
        {(folder / "readonly").string(), "the file is read-only"},
        {(folder / "link-to-readonly").string(), "the file is read-only"},
        {(folder / "a folder").string(), "a folder of that name is there"},
        {(folder / "fifo").string(), "it is not a regular file"},
        {"/dev/null", "it is not a regular file"},
        {(folder / "no" / "such" / "x").string(), "No such file or directory"},
        {"", "no file name was given"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(c.path, "new", error)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
    EXPECT_EQ(Read(folder / "readonly"), "keep me");
    EXPECT_EQ(ModeOf(folder / "readonly"), 0444u);
    EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // After every refusal, the folder holds only what was made before it.
    EXPECT_EQ(Entries(folder),
              (std::vector<std::string>{"a folder", "fifo", "link-to-readonly", "readonly"}));
}

TEST_F(AtomicFile, AWriteThatFailsAfterNBytesLeavesTheOldFile)
{
    const std::string old = "the old file\r\nsecond line\r\n";
    const std::string bytes(5000, 'n');
    // A cut of 0 allows nothing to be written. The cuts of 4095 and 4096 lie on either side of
    // 4096 octets, and the last lies one octet short of the whole.
    for (const size_t cut : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, bytes.size() - 1}) {
        const fs::path p = folder / "target";
        // The old file and its mode are written again each round, so each cut starts from the same
        // state.
        Write(p, old);
        ::chmod(p.c_str(), 0600);
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(p.string(), bytes, error, cut)) << cut;
        EXPECT_EQ(error, "No space left on device") << cut;
        EXPECT_EQ(Read(p), old) << cut;
        EXPECT_EQ(ModeOf(p), 0600u) << cut;
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"target"}) << cut;   // no temporary file
    }
    // Exactly enough room: written.
    std::string error;
    // A cut equal to the length lets every byte through, so the write succeeds.
    EXPECT_TRUE(WriteFileAtomically((folder / "target").string(), bytes, error, bytes.size())) << error;
    EXPECT_EQ(Read(folder / "target"), bytes);
}

TEST_F(AtomicFile, StagedUntilCommitted)
{
    const fs::path p = folder / "picture.png";
    Write(p, "old");
    {
        // stage writes the new bytes to a file beside the target. Only commit puts them in place.
        AtomicFileWrite file;
        std::string error;
        ASSERT_TRUE(file.stage(p.string(), "new", error)) << error;
        EXPECT_TRUE(file.staged());
        EXPECT_EQ(Read(p), "old");                  // nothing in place yet
        // The second entry is the staged temporary file in the same folder.
        EXPECT_EQ(Entries(folder).size(), 2u);      // the staged file beside it
    }                                               // dropped uncommitted
    // Dropping the object without committing removes the staged file and leaves the old bytes.
    EXPECT_EQ(Read(p), "old");
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"picture.png"});
    AtomicFileWrite file;
    std::string error;
    ASSERT_TRUE(file.stage(p.string(), "new", error)) << error;
    ASSERT_TRUE(file.commit(error)) << error;
    // After commit, nothing is left staged, and the folder holds only the target.
    EXPECT_FALSE(file.staged());
    EXPECT_EQ(Read(p), "new");
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"picture.png"});
}

} // namespace
