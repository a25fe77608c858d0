// cmake --install into a temporary prefix: the programs, pictures, icon,
// desktop file, metainfo, manual pages and completion land in the usual
// places, and the installed lunavex, started offscreen
// (LUNAVEX_STARTUP_REPORT), finds its pictures in share/lunavex
// and its icon, restores a saved state from XDG_CONFIG_HOME and starts
// afresh from a file that is not one.
#include "tests/session/SavedStateSample.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> ReadReport(const fs::path& p)
{
    std::map<std::string, std::string> out;
    std::ifstream in(p);
    std::string key, line;
    while (std::getline(in, line)) {
        const size_t blank = line.find(' ');
        if (blank != std::string::npos)
            out[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return out;
}

} // namespace

TEST(InstalledTree, StartsAndFindsItsPictures)
{
    const fs::path root = fs::temp_directory_path() / ("lunavex_install_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path prefix = root / "usr";
    const std::string install = std::string("\"") + LUNAVEX_CMAKE + "\" --install \"" + LUNAVEX_BUILD_DIR +
                                "\" --prefix \"" + prefix.string() + "\" > \"" + (root / "install.log").string() +
                                "\" 2>&1";
    fs::create_directories(root);
    ASSERT_EQ(std::system(install.c_str()), 0) << install;

    for (const char* file : {"bin/lunavex", "bin/lunavex-cli", "share/lunavex/fullmoon.bmp",
                             "share/lunavex/darkmoon.bmp", "share/lunavex/day1.gif", "share/lunavex/icons/lunavex-32.png",
                             "share/icons/hicolor/16x16/apps/lunavex.png", "share/icons/hicolor/256x256/apps/lunavex.png",
                             "share/applications/lunavex.desktop", "share/man/man1/lunavex.1.gz",
                             "share/man/man1/lunavex-cli.1.gz", "share/bash-completion/completions/lunavex-cli",
                             "share/metainfo/com.quorinsystems.lunavex.metainfo.xml"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    // No picture beside the installed program: it must find them in share/.
    EXPECT_FALSE(fs::exists(prefix / "bin/fullmoon.bmp"));

    const fs::path report = root / "report.txt";
    const std::string run = "cd \"" + root.string() + "\" && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=\"" +
                            (root / "config").string() + "\" LUNAVEX_STARTUP_REPORT=\"" + report.string() + "\" \"" +
                            (prefix / "bin/lunavex").string() + "\" > \"" + (root / "run.log").string() + "\" 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0) << run;
    const auto values = ReadReport(report);
    ASSERT_TRUE(values.count("pictures")) << "no report";
    EXPECT_EQ(fs::path(values.at("pictures")).lexically_normal(), (prefix / "share/lunavex/").lexically_normal());
    EXPECT_EQ(values.at("moon_picture"), "1");
    EXPECT_EQ(values.at("icon_sizes"), "7");   // the drawn icon, 16 to 256 pixels, found in the installed tree
    EXPECT_TRUE(fs::is_regular_file(report.string() + ".png"));
    // Nothing saved by a start.
    EXPECT_FALSE(fs::exists(root / "config/Quorin Systems/lunavex.usr"));

    // A saved state in XDG_CONFIG_HOME is restored at the start: zone
    // GMT + 05:30, Greenwich, the ARC entry calendar, logging on.
    const fs::path stateFile = root / "config/Quorin Systems/lunavex.usr";
    fs::create_directories(stateFile.parent_path());
    const auto startWith = [&](const std::string& bytes) {
        std::ofstream(stateFile, std::ios::binary) << bytes;
        fs::remove(report);
        EXPECT_EQ(std::system(("TZ=UTC " + run).c_str()), 0) << run;   // start-up never fails
        return ReadReport(report);
    };
    const auto restored = startWith(std::string(lunavex::testing::kGoodSavedState));
    ASSERT_TRUE(restored.count("zone_index")) << "no report";
    EXPECT_EQ(restored.at("zone_index"), "35");
    EXPECT_EQ(restored.at("greenwich"), "1");
    EXPECT_EQ(restored.at("entry_calendar"), "2");
    EXPECT_EQ(restored.at("log_results"), "1");
    // A file that is not a state file restores nothing: a first start (GMT
    // for TZ=UTC, local time, CE, logging off), and the window is shown.
    for (const std::string& bad : {std::string("\x7f" "ELF\x02\x01\x01\0\0\0garbage", 16), std::string("2452275.25\r\n9\r\n")}) {
        const auto fresh = startWith(bad);
        ASSERT_TRUE(fresh.count("zone_index")) << "no report";
        EXPECT_EQ(fresh.at("zone_index"), "24");
        EXPECT_EQ(fresh.at("greenwich"), "0");
        EXPECT_EQ(fresh.at("entry_calendar"), "0");
        EXPECT_EQ(fresh.at("log_results"), "0");
        EXPECT_EQ(fresh.at("moon_picture"), "1");
    }

    std::ifstream desktop(prefix / "share/applications/lunavex.desktop");
    std::stringstream ss;
    ss << desktop.rdbuf();
    EXPECT_NE(ss.str().find("Exec=lunavex"), std::string::npos);
    EXPECT_NE(ss.str().find("Icon=lunavex"), std::string::npos);
    fs::remove_all(root);
}
