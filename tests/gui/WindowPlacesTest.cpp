// The windows' places between runs, through the real windows: the main,
// log, lunation and help windows moved and resized in one run open there in
// the next; a place no screen shows and an invalid file are ignored (the
// usual places, no message); the 27-item state file stays as it was.
#include "session/SavedState.h"
#include "session/WindowPlacesFile.h"
#include "tests/gui/DesktopHarness.h"
#include "tests/gui/MainWindowHarness.h"
#include "gui/QtServices.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

using namespace lunavex;
using gui::test::Click;

namespace {

// Reads the whole file as raw bytes, so a file that cannot be opened reads as an empty string; the
// state-file test relies on that to tell a written file from none.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One 1920 x 1080 offscreen screen (the platform's own default is 800 x 600).
QApplication& PlacesApp()
{
    // The lambda runs once per process, so every test here shares one QApplication and one screen;
    // the object is never deleted and lives until the process ends.
    static QApplication* app = [] {
        // The process id in the name keeps test processes that run at the same time from writing
        // each other's screen file.
        const std::string config = (std::filesystem::temp_directory_path() /
                                    ("lunavex_places_screen_" + std::to_string(getpid()) + ".json"))
                                       .string();
        std::ofstream(config) << R"({"screens":[{"name":"wide","x":0,"y":0,"width":1920,"height":1080,)"
                                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
        // The offscreen platform reads this variable and its config file when the QApplication is
        // constructed, so both must exist first; the last argument 1 replaces any platform already
        // set in the environment.
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
        // Static because Qt keeps references to argc and argv for the application's whole
        // lifetime.
        static int argc = 1;
        static char name[] = "gui_WindowPlacesTest";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        std::error_code ignored;
        // The config has been read by the time the constructor returns, so it is removed at once;
        // an error doing so is ignored.
        std::filesystem::remove(config, ignored);
        gui::applyLook(*a);
        return a;
    }();
    return *app;
}

class WindowPlacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Makes sure the application and its 1920 x 1080 screen exist before any harness builds a
        // window.
        PlacesApp();
        // Each test gets a fresh, empty per-process folder, so a places file left by an earlier
        // run is never read.
        folder = std::filesystem::temp_directory_path() / ("lunavex-places-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "lunavex-windows.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Opens the four windows, as the user does.
    static void OpenAll(gui::test::DesktopHarness& h)
    {
        Click(h.W(h.form->chkLog));
        Click(h.W(h.form->cmdNow));
        h.clock.set({2026, 12, 12, 18, 31, 0});
        Click(h.W(h.form->cmdNow));
        Click(h.W(h.form->cmdViewLog));
        EXPECT_TRUE(h.desktop->log.isVisible());
        Click(h.W(h.form->cmdDisplayCalendar));
        Click(h.W(h.form->cmdHelp));
        // Lets the windows handle their pending show, move and resize events before callers read
        // their places.
        QApplication::processEvents();
    }

    std::filesystem::path folder;
    std::string path;
};

} // namespace

TEST_F(WindowPlacesTest, WindowsOpenWhereTheUserLeftThem)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Moved {
        QPoint pos;
        QSize size;
    };
    // The main and lunation sizes are filled in from the windows themselves below; only the log
    // and help windows get sizes chosen here.
    Moved main{{40, 30}, {}}, log{{120, 200}, {700, 260}}, lunation{{60, 50}, {}}, help{{300, 80}, {620, 420}};
    {
        gui::test::DesktopHarness h;
        h.placesPath = path;
        h.Open();
        OpenAll(h);
        main.size = h.main().size() - QSize(20, 10);
        h.main().move(main.pos);
        h.main().resize(main.size);
        h.desktop->log.move(log.pos);
        h.desktop->log.resize(log.size);
        h.desktop->calendar.move(lunation.pos);
        // The lunation window is only moved, so its expected size is whatever it already has.
        lunation.size = h.desktop->calendar.size();
        h.help->helpWindow.move(help.pos);
        h.help->helpWindow.resize(help.size);
        QApplication::processEvents();
        main.size = h.main().size();   // as the window took it (its minimum)
        // Writes the places to h.placesPath while the first run's windows are still open.
        ASSERT_TRUE(h.desktop->savePlaces());
        EXPECT_TRUE(h.dialogs.boxes().empty());
    }
    const std::string file = ReadBytes(path);
    // rfind at position 0 tests only the prefix: the file must start with its header line.
    EXPECT_EQ(file.rfind("lunavex windows\n", 0), 0u) << file;
    std::cout << file;
    {
        gui::test::DesktopHarness h;
        h.placesPath = path;
        h.Open();
        // The main window is checked right after Open, before OpenAll; the other three windows are
        // checked only once they have been opened again.
        EXPECT_EQ(h.main().pos(), main.pos);
        EXPECT_EQ(h.main().size(), main.size);
        OpenAll(h);
        EXPECT_EQ(h.desktop->log.pos(), log.pos);
        EXPECT_EQ(h.desktop->log.size(), log.size);
        EXPECT_EQ(h.desktop->calendar.pos(), lunation.pos);
        EXPECT_EQ(h.desktop->calendar.size(), lunation.size);
        EXPECT_EQ(h.help->helpWindow.pos(), help.pos);
        EXPECT_EQ(h.help->helpWindow.size(), help.size);
        EXPECT_TRUE(h.dialogs.boxes().empty());
        gui::test::Shot(h.main(), "main_restored_place.png");
    }
    (void)screen;
}

TEST_F(WindowPlacesTest, PlacesNoScreenShowsAndInvalidFilesAreIgnored)
{
    // The usual places, from a run without a file.
    QPoint usualMain, usualLog;
    // Taken from a run with no placesPath set, so these are the places used when no file is read.
    QSize usualMainSize;
    {
        gui::test::DesktopHarness h;
        h.Open();
        OpenAll(h);
        usualMain = h.main().pos();
        usualMainSize = h.main().size();
        usualLog = h.desktop->log.pos();
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // right() is the last pixel column of the screen, so this x lies 50 pixels past its right
    // edge; the log's y lies 100 pixels above its top.
    const std::string off = std::to_string(screen.right() + 50);
    const std::string above = std::to_string(screen.top() - 100);
    const std::string cases[] = {
        "lunavex windows\nmain=" + off + ",10,800,600\nlog=10," + above + ",500,300\n",   // off the screen
        "lunavex windows\nmain=10,10,800\n",                                            // invalid
        "lunavex state\nmain=10,10,800,600\n",                                          // not this file
        std::string("\0\0\0\xff", 4),
    };
    // Each case gets a fresh harness and a rewritten file, so nothing from the previous case
    // carries over.
    for (const std::string& bytes : cases) {
        std::ofstream(path, std::ios::binary) << bytes;
        gui::test::DesktopHarness h;
        h.placesPath = path;
        h.Open();
        OpenAll(h);
        EXPECT_EQ(h.main().pos(), usualMain) << bytes;
        EXPECT_EQ(h.main().size(), usualMainSize) << bytes;
        EXPECT_EQ(h.desktop->log.pos(), usualLog) << bytes;
        EXPECT_TRUE(h.dialogs.boxes().empty()) << bytes;
    }
}

TEST_F(WindowPlacesTest, TheStateFileKnowsNothingOfThem)
{
    const std::string statePath = (folder / "lunavex.dat").string();
    gui::test::DesktopHarness h;
    h.placesPath = path;
    h.Open(false, [&](MainServices& s) { s.stateFilePath = statePath; });
    Click(h.W(h.form->cmdSaveState));
    const std::string state = ReadBytes(statePath);
    // An empty state file would make the unchanged-bytes check below pass without meaning
    // anything.
    ASSERT_FALSE(state.empty());
    h.main().move(50, 60);
    QApplication::processEvents();
    ASSERT_TRUE(h.desktop->savePlaces());
    EXPECT_EQ(ReadBytes(statePath), state);
    EXPECT_EQ(state.find("lunavex windows"), std::string::npos);
    // The main window's move to 50, 60 must reach the places file as the start of its "main="
    // entry.
    EXPECT_NE(ReadBytes(path).find("main=50,60,"), std::string::npos) << ReadBytes(path);
}
