// The pictures of lunavex-cli on a full disk and behind lost output: the
// user's file at the path stays byte for byte, no temporary file is left,
// and no picture is put in place unless everything else succeeded.
#include "CliExec.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace lunavex::cli::test {
namespace {

// Starts with the same eight-byte prefix the tests expect at the start of a freshly written
// picture, then differs from it, so any rewrite of the file shows byte for byte.
const std::string OldPicture = std::string("\x89PNG\r\n\x1a\n", 8) + "the user's old picture";

// Overwrites p with exactly these bytes; the temporary stream is flushed and closed at the end of
// the statement.
void WriteBytes(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

// A build without Qt refuses picture options with this message, and such runs are skipped rather
// than judged.
bool WithoutQt(const ExecResult& r)
{
    return r.err.find("--png needs the program built with Qt") != std::string::npos;
}

struct PictureRun {
    std::string name;
    std::vector<std::string> args;   // the file name follows
};

// The two commands that write a picture; each test appends the target path to these arguments.
const PictureRun Runs[] = {
    {"show --moon-picture", {"show", "--ajd", "2451545", "--moon-picture"}},
    {"lunation --png", {"lunation", "--lunation", "24", "--png"}},
};

TEST(CliFiles, AFullDiskLeavesTheOldPictureAndNoTemporaryFile)
{
    lunavex::testing::SmallDisk disk("cli");
    // Without superuser rights no small file system can be mounted, and the test is skipped.
    if (!disk.available())
        GTEST_SKIP() << "mounting a small file system needs the superuser";
    // The old picture is written before the disk is filled, so it exists while every later write
    // fails.
    WriteBytes(disk.root() / "old.png", OldPicture);
    ASSERT_TRUE(disk.fill());
    for (const PictureRun& run : Runs) {
        // Replacing an existing file and creating a new one must both fail the same way.
        for (const std::string file : {"old.png", "new.png"}) {
            std::vector<std::string> args = run.args;
            const fs::path path = disk.root() / file;
            args.push_back(path.string());
            const ExecResult r = ExecCli(args);
            if (WithoutQt(r))
                continue;
            EXPECT_EQ(r.exitCode, 1) << run.name << " " << file << "\n" << r.err;
            EXPECT_EQ(r.out, "") << run.name;
            // The message names the subcommand (args[0]) and the target path, followed by the
            // system's reason.
            EXPECT_EQ(r.err, "lunavex-cli " + args[0] + ": cannot write " + path.string() +
                                 " (No space left on device)\n")
                << run.name;
            EXPECT_EQ(ReadFileText((disk.root() / "old.png").string()), OldPicture) << run.name;
            // Only the old picture remains: no new file and no temporary file beside it.
            EXPECT_EQ(disk.files(), std::vector<std::string>{"old.png"}) << run.name << " " << file;
        }
    }
}

TEST(CliFiles, NoPictureWhenTheOutputIsLost)
{
    // show's output cannot be written: exit 1 and no picture put in place,
    // neither over an old one nor as a new file.
    const fs::path folder = fs::temp_directory_path() / ("lunavex-cli-files-" + std::to_string(::getpid()));
    // Starts from an empty folder named after the process id, so leftovers of an earlier run do
    // not count.
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteBytes(folder / "old.png", OldPicture);
    // Two ways standard output can fail, a full device and a closed stream; either one must keep
    // the picture from being put in place.
    for (const Stdout mode : {Stdout::DevFull, Stdout::Closed}) {
        for (const std::string file : {"old.png", "new.png"}) {
            const ExecResult r =
                ExecCli({"show", "--ajd", "2451545", "--moon-picture", (folder / file).string()}, mode);
            EXPECT_EQ(r.exitCode, 1) << file;
            EXPECT_EQ(r.err.rfind("lunavex-cli show: could not write the output (", 0), 0u) << r.err;
            EXPECT_EQ(ReadFileText((folder / "old.png").string()), OldPicture);
            std::vector<std::string> names;
            for (const auto& e : fs::directory_iterator(folder))
                names.push_back(e.path().filename().string());
            // The listing must hold only old.png, neither new.png nor any temporary file.
            EXPECT_EQ(names, std::vector<std::string>{"old.png"}) << file;
        }
    }
    // With the output written, the picture replaces the old one whole.
    const ExecResult ok = ExecCli({"show", "--ajd", "2451545", "--moon-picture", (folder / "old.png").string()});
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    const std::string png = ReadFileText((folder / "old.png").string());
    // The replacement starts with the same eight-byte prefix as the old bytes but differs after
    // it, so the file was rewritten whole.
    EXPECT_EQ(png.substr(0, 8), OldPicture.substr(0, 8));
    EXPECT_NE(png, OldPicture);
    fs::remove_all(folder);
}

TEST(CliFiles, APictureKeepsItsLinkAndModeAndAReadOnlyFileIsRefused)
{
    const fs::path folder = fs::temp_directory_path() / ("lunavex-cli-links-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "pictures");
    for (const PictureRun& run : Runs) {
        // A link to the user's picture: the picture is replaced, the link stays.
        WriteBytes(folder / "pictures" / "moon.png", OldPicture);
        ::chmod((folder / "pictures" / "moon.png").c_str(), 0600);
        // The link is made again on every pass, so the second command also writes through a link.
        fs::remove(folder / "moon.png");
        fs::create_symlink(folder / "pictures" / "moon.png", folder / "moon.png");
        std::vector<std::string> args = run.args;
        args.push_back((folder / "moon.png").string());
        const ExecResult r = ExecCli(args);
        if (WithoutQt(r))
            continue;
        EXPECT_EQ(r.exitCode, 0) << run.name << r.err;
        // The write must go through the link to its target: the path stays a symlink and the
        // target's content changes.
        EXPECT_TRUE(fs::is_symlink(folder / "moon.png")) << run.name;
        EXPECT_NE(ReadFileText((folder / "pictures" / "moon.png").string()), OldPicture) << run.name;
        // Mode 0600, set before the run, must survive, so the picture is not replaced by a file
        // with other permissions.
        EXPECT_EQ(fs::status(folder / "pictures" / "moon.png").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << run.name;
        // A read-only picture: refused with a message, kept as it was.
        WriteBytes(folder / "readonly.png", OldPicture);
        ::chmod((folder / "readonly.png").c_str(), 0444);
        // Same arguments, with only the path swapped to a file made read-only (0444).
        args.back() = (folder / "readonly.png").string();
        const ExecResult refused = ExecCli(args);
        EXPECT_EQ(refused.exitCode, 1) << run.name;
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, "lunavex-cli " + args[0] + ": cannot write " + args.back() +
                                   " (the file is read-only)\n");
        EXPECT_EQ(ReadFileText(args.back()), OldPicture);
        // Removed at the end of each pass, so the next pass writes a fresh copy before making it
        // read-only again.
        fs::remove(folder / "readonly.png");
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace lunavex::cli::test
