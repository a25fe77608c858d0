// Where the program finds its pictures: beside itself (the build tree), or
// in its installed tree's data folder, or (neither) its own folder.
#include "platform/shell/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;
using lunavex::shell::DataFolderOf;

TEST(DataFolder, BuildTreeThenInstalledTree)
{
    const fs::path root = fs::temp_directory_path() / ("lunavex_datafolder_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share/lunavex");
    const std::string bin = (root / "bin").string();

    // Nowhere: the program's own folder.
    EXPECT_EQ(DataFolderOf(bin, "../share/lunavex", "fullmoon.bmp"), bin);
    // Installed: bin/../share/lunavex, written without "..".
    std::ofstream(root / "share/lunavex/fullmoon.bmp") << "x";
    EXPECT_EQ(DataFolderOf(bin, "../share/lunavex", "fullmoon.bmp"), (root / "share/lunavex").string());
    EXPECT_EQ(DataFolderOf(bin, "", "fullmoon.bmp"), bin);
    // A folder of that name is not the picture.
    EXPECT_EQ(DataFolderOf(bin, "../share", "lunavex"), bin);
    // Beside the program wins (the build tree).
    std::ofstream(root / "bin/fullmoon.bmp") << "x";
    EXPECT_EQ(DataFolderOf(bin, "../share/lunavex", "fullmoon.bmp"), bin);
    fs::remove_all(root);
}
