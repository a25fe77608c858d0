// The file of the windows' places: a table of valid and invalid files (an
// invalid one is ignored as a whole), the round trip, the atomic write,
// things at the path that are no regular file, and the path beside the
// state file.
#include "session/WindowPlacesFile.h"

#include "session/SavedState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace lunavex;

namespace {

// One row of the parse table: a label printed when a check fails, the raw file bytes, whether the
// parser must accept them, and the places it must then produce. For invalid rows expected is never
// compared, because the loop compares against the untouched value instead.
struct Case {
    const char* what;
    std::string bytes;
    bool valid;
    WindowPlaces expected;
};

// Builds a WindowPlaces holding one optional entry per window. Windows left out stay empty, so
// Places({}) means no window has a place.
WindowPlaces Places(std::optional<WindowPlace> main, std::optional<WindowPlace> log = {},
                    std::optional<WindowPlace> lunation = {}, std::optional<WindowPlace> help = {})
{
    WindowPlaces p;
    p[PlacedWindow::Main] = main;
    p[PlacedWindow::Log] = log;
    p[PlacedWindow::Lunation] = lunation;
    p[PlacedWindow::Help] = help;
    return p;
}

std::filesystem::path TempFolder(const char* name)
{
    // The process id in the name keeps concurrent runs of the test binary out of each other's
    // folders.
    const auto folder = std::filesystem::temp_directory_path() /
                        (std::string("lunavex-windows-") + name + "-" + std::to_string(getpid()));
    // Clears whatever an earlier, interrupted run left, so each test starts from an empty folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

TEST(WindowPlacesFile, TableOfFiles)
{
    const std::string head = "lunavex windows\n";
    // The accepted ranges follow from these rows. Coordinates from -100000 to 100000 and sizes of
    // at least 1 pass; width 0, height -4 and x 100001 are refused. The header must be exactly
    // "lunavex windows"; CR LF line ends and a missing last newline are accepted. The binary row
    // passes its length, 19 (16 header bytes plus 3), so the embedded NUL is kept rather than
    // ending the string.
    const Case cases[] = {
        {"all four", head + "main=10,20,1240,730\nlog=0,400,800,300\nlunation=1000,26,920,656\nhelp=5,6,700,640\n",
         true,
         Places(WindowPlace{10, 20, 1240, 730}, WindowPlace{0, 400, 800, 300}, WindowPlace{1000, 26, 920, 656},
                WindowPlace{5, 6, 700, 640})},
        {"one, CR LF, no last newline", "lunavex windows\r\nhelp=-1920,0,640,480", true,
         Places({}, {}, {}, WindowPlace{-1920, 0, 640, 480})},
        {"header alone, empty lines", head + "\n\n", true, Places({})},
        {"the limits", head + "main=-100000,100000,1,100000\n", true, Places(WindowPlace{-100000, 100000, 1, 100000})},
        {"empty file", "", false, {}},
        {"no header", "main=1,2,3,4\n", false, {}},
        {"the place file's header", "lunavex place\nmain=1,2,3,4\n", false, {}},
        {"unknown window", head + "main=1,2,3,4\ncredits=1,2,3,4\n", false, {}},
        {"a window twice", head + "main=1,2,3,4\nmain=5,6,7,8\n", false, {}},
        {"three numbers", head + "main=1,2,3\n", false, {}},
        {"five numbers", head + "main=1,2,3,4,5\n", false, {}},
        {"a blank", head + "main=1, 2,3,4\n", false, {}},
        {"a fraction", head + "main=1.5,2,3,4\n", false, {}},
        {"a plus sign", head + "main=+1,2,3,4\n", false, {}},
        {"width 0", head + "main=1,2,0,4\n", false, {}},
        {"negative height", head + "main=1,2,3,-4\n", false, {}},
        {"x beyond the limit", head + "main=100001,2,3,4\n", false, {}},
        {"a number beyond int", head + "main=99999999999999999999,2,3,4\n", false, {}},
        {"line without =", head + "main\n", false, {}},
        {"binary", std::string("lunavex windows\n\0\xff\x01", 19), false, {}},
        {"a good line after a bad one", head + "main=x\nlog=1,2,3,4\n", false, {}},
    };
    for (const Case& c : cases) {
        // Main is prefilled with 7,7,7,7, so a rejected parse can be seen to leave every entry as
        // it was. An accepted parse must replace all four entries: "header alone" expects main to
        // become empty.
        WindowPlaces out = Places(WindowPlace{7, 7, 7, 7});
        const WindowPlaces untouched = out;
        EXPECT_EQ(ParseWindowPlaces(c.bytes, out), c.valid) << c.what;
        EXPECT_EQ(out, c.valid ? c.expected : untouched) << c.what;
    }
}

TEST(WindowPlacesFile, WritesAtomicallyAndReadsBack)
{
    const auto folder = TempFolder("write");
    const std::string path = (folder / "lunavex-windows.txt").string();
    // An empty Log entry between two set ones, and a negative x, must both survive the write and
    // read.
    const WindowPlaces places = Places(WindowPlace{-5, 30, 1100, 650}, {}, WindowPlace{900, 0, 920, 656});
    std::string error;
    ASSERT_TRUE(WriteWindowPlacesFile(path, places, error)) << error;
    EXPECT_EQ(ReadWindowPlacesFile(path), places);
    // A place out of range is refused and the old file stays.
    WindowPlaces bad = places;
    // A width of 0 is out of range, so the write must fail before it touches the file written
    // above.
    bad[PlacedWindow::Help] = WindowPlace{0, 0, 0, 10};
    EXPECT_FALSE(WriteWindowPlacesFile(path, bad, error));
    EXPECT_EQ(ReadWindowPlacesFile(path), places);
    // Missing, a folder, a FIFO, too large: no places, at once.
    EXPECT_EQ(ReadWindowPlacesFile((folder / "missing.txt").string()), std::nullopt);
    // The folder itself is a path that exists but is not a regular file.
    EXPECT_EQ(ReadWindowPlacesFile(folder.string()), std::nullopt);
    const auto fifo = folder / "fifo";
    // Opening a FIFO for reading with a blocking open waits for a writer, so this check hangs if
    // the reader opens such a path that way.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadWindowPlacesFile(fifo.string()), std::nullopt);
    // The content is 16 bytes over kWindowPlacesFileMaxBytes and otherwise valid, since empty
    // lines are allowed. Only the size check can reject it.
    std::ofstream(folder / "big.txt") << "lunavex windows\n" << std::string(kWindowPlacesFileMaxBytes, '\n');
    EXPECT_EQ(ReadWindowPlacesFile((folder / "big.txt").string()), std::nullopt);
    EXPECT_EQ(ReadWindowPlacesFile(""), std::nullopt);
    std::filesystem::remove_all(folder);
}

TEST(WindowPlacesFile, LivesBesideTheStateFileUnderItsOwnName)
{
    const auto folder = TempFolder("path");
    // The variable is saved and then pointed at the temporary folder, so both paths derive from
    // it.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    const std::string state = UserDataFilePath();
    const std::string places = WindowPlacesFilePath();
    // The old value is restored before any ASSERT, so a failing check cannot leave the environment
    // changed for later tests.
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    ASSERT_FALSE(state.empty());
    // Same folder as the state file, its own file name, and never the same path.
    EXPECT_EQ(std::filesystem::path(places).parent_path(), std::filesystem::path(state).parent_path());
    EXPECT_EQ(std::filesystem::path(places).filename(), "lunavex-windows.txt");
    EXPECT_NE(places, state);
    std::filesystem::remove_all(folder);
}
