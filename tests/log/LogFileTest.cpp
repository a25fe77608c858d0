// The log as it leaves the program: LF line ends for the clipboard and the
// file, and "Save as..." that writes the whole file or leaves the older one
// whole.
#include "log/LogFile.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace lunavex;

namespace {

std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Counts only regular files directly inside the folder, so a temporary file left beside the log
// shows up as a count above 1.
int FilesIn(const fs::path& folder)
{
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.is_regular_file() ? 1 : 0;
    return n;
}

} // namespace

TEST(LogFile, PlatformLineEnds)
{
    // Only CR LF pairs become LF; in "a\n\r\n" the first LF stays and the pair becomes a second
    // one.
    const struct { const char* log; const char* out; } cases[] = {
        {"", ""},
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb", "a\rb"},          // a lone CR is text
        {"a\n\r\n", "a\n\n"},
        {"\r\n\r\n", "\n\n"},
        {"Sch\xc3\xb6n\r\n", "Sch\xc3\xb6n\n"},   // UTF-8 passes unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithPlatformLineEnds(c.log), c.out) << c.log;
}

TEST(LogFile, AFailedSaveLeavesTheOlderFileWhole)
{
    const fs::path folder = fs::temp_directory_path() / ("lunavex_logfile_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "log.txt";
    const std::string older = "an older log\n";
    const std::string text(100000, 'x');
    // The disk fills after 0 bytes, after a few, half way, one byte short.
    for (const size_t failAfter : {size_t{0}, size_t{5}, text.size() / 2, text.size() - 1}) {
        // The older file is rewritten before each attempt, so every failure is checked against the
        // same contents.
        std::ofstream(file, std::ios::binary) << older;
        const std::string message = SaveTextFile(file.string(), text, failAfter);
        EXPECT_EQ(message, "Cannot save the log to \"" + file.string() + "\": No space left on device.") << failAfter;
        EXPECT_EQ(ReadFile(file), older) << failAfter;
        EXPECT_EQ(FilesIn(folder), 1) << "a temporary file was left after failing at " << failAfter;
    }
    // Room for every byte: the new text replaces the older file.
    EXPECT_EQ(SaveTextFile(file.string(), text, text.size()), "");
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_EQ(FilesIn(folder), 1);
    fs::remove_all(folder);
}

TEST(LogFile, SaveAsOnAFullDiskLeavesTheOlderFileWhole)
{
    lunavex::testing::SmallDisk disk("log");
    // Unlike the simulated limit above, this uses a real small file system that is full.
    if (!disk.available())
        GTEST_SKIP() << "mounting a small file system needs the superuser";
    const fs::path file = disk.root() / "log.txt";
    const std::string older = "an older log\n";
    std::ofstream(file, std::ios::binary) << older;
    ASSERT_TRUE(disk.fill());
    // Without the third argument there is no simulated limit; the real full disk makes the write
    // fail.
    const std::string failure = SaveTextFile(file.string(), std::string(100000, 'x'));
    EXPECT_EQ(failure, "Cannot save the log to \"" + file.string() + "\": No space left on device.");
    EXPECT_EQ(ReadFile(file), older);
    EXPECT_EQ(disk.files(), std::vector<std::string>{"log.txt"});   // no temporary file
}

TEST(LogFile, SaveAsFollowsALinkKeepsTheModeAndRefusesAReadOnlyFile)
{
    const fs::path folder = fs::temp_directory_path() / ("lunavex_logfile_link_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The real file starts with mode 0600, and log.txt is a symbolic link to it.
    std::ofstream(folder / "real.txt", std::ios::binary) << "old";
    fs::permissions(folder / "real.txt", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(folder / "real.txt", folder / "log.txt");
    EXPECT_EQ(SaveTextFile((folder / "log.txt").string(), "new"), "");
    // Saving through the link keeps log.txt a link; the text goes into the file it points to.
    EXPECT_TRUE(fs::is_symlink(folder / "log.txt"));
    EXPECT_EQ(ReadFile(folder / "real.txt"), "new");
    // Masking with perms::all compares only the permission bits, which must still be 0600 after
    // the save.
    EXPECT_EQ(fs::status(folder / "real.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // With no write bit set, the save is refused with its own message, and "new" stays in the
    // file.
    fs::permissions(folder / "real.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(SaveTextFile((folder / "log.txt").string(), "newer"),
              "Cannot save the log to \"" + (folder / "log.txt").string() + "\": the file is read-only.");
    EXPECT_EQ(ReadFile(folder / "real.txt"), "new");
    fs::remove_all(folder);
}
