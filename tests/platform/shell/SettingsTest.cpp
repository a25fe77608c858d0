// Number settings and the user's folders.
#include "platform/shell/Folders.h"
#include "platform/shell/NumberSettings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <map>

using namespace lunavex::shell;
namespace fs = std::filesystem;

namespace {

// Each case gives a locale name with the thousands and decimal strings that locale reports, and
// checks the pair separatorsFromLocale derives. C, POSIX, C.UTF-8 and a null name all give the
// English "," and ".". A real locale with no grouping keeps an empty thousands sign. A grouping
// sign equal to the decimal sign is dropped. An empty decimal sign falls back to ".".
TEST(NumberSettingsTest, LocaleRules)
{
    struct Case { const char* name; const char* thousands; const char* decimal; NumberSeparators expected; };
    const Case cases[] = {
        {"C", "", ".", {",", "."}},                        // C counts as English
        {"POSIX", "", ".", {",", "."}},
        {"C.UTF-8", "", ".", {",", "."}},
        {nullptr, nullptr, nullptr, {",", "."}},
        {"en_GB.UTF-8", ",", ".", {",", "."}},
        {"de_DE.UTF-8", ".", ",", {".", ","}},
        {"fr_FR.UTF-8", "\xE2\x80\xAF", ",", {"\xE2\x80\xAF", ","}},   // narrow no-break space
        {"xx_YY", "", ",", {"", ","}},                     // no grouping in a real locale
        {"xx_ZZ", ",", ",", {"", ","}},                    // never the same as the decimal sign
        {"xx_QQ", nullptr, "", {"", "."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(separatorsFromLocale(c.name, c.thousands, c.decimal), c.expected) << (c.name ? c.name : "null");
}

TEST(NumberSettingsTest, SystemAndFixedSettings)
{
    // Setting LC_NUMERIC to C makes the system settings read the C locale, which the cases above
    // map to the English pair.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(SystemNumberSettings().separators(), englishSeparators());
    // FixedNumberSettings returns whatever pair it was given until set replaces it.
    FixedNumberSettings fixed({".", ","});
    EXPECT_EQ(fixed.separators(), (NumberSeparators{".", ","}));
    fixed.set(englishSeparators());
    EXPECT_EQ(fixed.separators().thousands, ",");
}

// Builds an EnvLookup over a map so each case chooses its own environment. A name missing from the
// map yields nullopt, which is not the same as a variable set to "".
EnvLookup fakeEnv(std::map<std::string, std::string> vars)
{
    // The map is captured by value, so the lookup stays usable after fakeEnv returns.
    return [vars](const std::string& name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

// Folder 26 is the only one given a path. An absolute XDG_CONFIG_HOME wins, with its trailing
// slash removed. Otherwise HOME plus "/.config" is used, with HOME's own trailing slash dropped,
// so "/" gives "/.config". With no usable variable, or for any other folder, the result is "".
TEST(FoldersTest, AppDataFolderFromTheEnvironment)
{
    struct Case { std::map<std::string, std::string> env; int folder; std::string expected; };
    const Case cases[] = {
        {{{"XDG_CONFIG_HOME", "/tmp/cfg"}, {"HOME", "/home/u"}}, 26, "/tmp/cfg"},
        {{{"XDG_CONFIG_HOME", "/tmp/cfg/"}}, 26, "/tmp/cfg"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, 26, "/home/u/.config"},
        {{{"XDG_CONFIG_HOME", "relative/cfg"}, {"HOME", "/home/u/"}}, 26, "/home/u/.config"},
        {{{"HOME", "/"}}, 26, "/.config"},
        {{}, 26, ""},
        {{{"HOME", ""}}, 26, ""},
        {{{"HOME", "/home/u"}}, 5, ""},                 // other folders are unknown
    };
    for (const auto& c : cases) EXPECT_EQ(SpecialFolderPath(c.folder, fakeEnv(c.env)), c.expected);
}

TEST(FoldersTest, DirectoriesAndFirstFixedDrive)
{
    const fs::path dir = fs::temp_directory_path() / "lunavex_shell_folders_test";
    fs::create_directories(dir / "home");
    std::ofstream(dir / "file.txt") << "x";

    // PathIsDirectory accepts a trailing slash, and rejects a file, a missing path and "".
    EXPECT_TRUE(PathIsDirectory(dir.string()));
    EXPECT_TRUE(PathIsDirectory((dir / "home").string() + "/"));
    EXPECT_FALSE(PathIsDirectory((dir / "file.txt").string()));
    EXPECT_FALSE(PathIsDirectory((dir / "missing").string()));
    EXPECT_FALSE(PathIsDirectory(""));

    // FirstFixedDrive returns HOME only when it names an existing directory, and "" otherwise.
    EXPECT_EQ(FirstFixedDrive(fakeEnv({{"HOME", (dir / "home").string()}})), (dir / "home").string());
    EXPECT_EQ(FirstFixedDrive(fakeEnv({{"HOME", (dir / "missing").string()}})), "");
    EXPECT_EQ(FirstFixedDrive(fakeEnv({{"HOME", (dir / "file.txt").string()}})), "");
    EXPECT_EQ(FirstFixedDrive(fakeEnv({})), "");

    // ProgramFolder must name an existing directory.
    const std::string prog = ProgramFolder();
    EXPECT_TRUE(PathIsDirectory(prog)) << prog;
    fs::remove_all(dir);
}

} // namespace
