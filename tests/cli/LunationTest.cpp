// lunavex-cli lunation end to end: the text page, the JSON cells, the PNG
// of the drawn window, the range limits and the usage mistakes.
#include "CliRun.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using lunavex::cli::test::runCli;

TEST(CliLunation, TextPageOfLunation24)
{
    // Lunation 24 with the vk calendar on Greenwich time; the page is a title line, the month
    // span, then one line per day.
    const auto r = runCli({"lunation", "--lunation", "24", "--calendar", "vk", "--greenwich"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    EXPECT_EQ(r.out.rfind("Lunation 24 (", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nDecember 2001 - January 2002\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n 1  Fri Dec 14  "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n 2  Sat Dec 15  "), std::string::npos);
    EXPECT_NE(r.out.find("18  Mon Dec 31  Messier 17\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("weekend"), std::string::npos);
    int lines = 0;
    for (char c : r.out) lines += c == '\n' ? 1 : 0;
    // Two heading lines plus one line per day, since a lunation spans 29 or 30 days.
    EXPECT_TRUE(lines == 2 + 29 || lines == 2 + 30) << lines;
}

TEST(CliLunation, JsonCellsAndTheDefaultIsNow)
{
    // --from picks the lunation that contains the date: 2001-12-31 falls in lunation 24, as the
    // text page above lists Mon Dec 31 as its day 18.
    const auto r = runCli({"lunation", "--from", "2001-12-31 CE", "--calendar", "LLT", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"lunation\": 24"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"calendar_title\": \"Lunar Liberalia Triday dates\""), std::string::npos);
    EXPECT_NE(r.out.find("{\"cell\": 15, \"row\": 1, \"column\": 7, \"day\": 15"), std::string::npos);
    EXPECT_NE(r.out.find("\"common_era\": \"Mon Dec 31\", \"calendar_line\": \"Zoe 6 Amethes\""), std::string::npos)
        << r.out;
    // Without --lunation or --from: the lunation of now, with today marked.
    const auto now = runCli({"lunation", "--json"});
    ASSERT_EQ(now.exitCode, 0) << now.err;
    EXPECT_NE(now.out.find("\"today\": true"), std::string::npos);
}

TEST(CliLunation, PngOfTheDrawnWindow)
{
    const auto file = std::filesystem::temp_directory_path() / "lunavex_cli_lunation.png";
    std::filesystem::remove(file);
    const auto r = runCli({"lunation", "--lunation", "0", "--calendar", "dvg", "--png", file.string()});
    // A build without Qt refuses --png with exit 2 and exactly this line, and the test is then
    // skipped.
    if (r.exitCode == 2 && r.err == "lunavex-cli lunation: --png needs the program built with Qt\n")
        GTEST_SKIP() << "this build has no Qt (the sanitizer build of the core)";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.empty());
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // Bytes 1 to 3 of the file's signature must read PNG.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // More than 20000 bytes rules out an empty or nearly blank image.
    EXPECT_GT(std::filesystem::file_size(file), 20000u);
    std::filesystem::remove(file);
}

// The page painter is a module of its own, loaded only by --png: a program
// without it (copied away from the build tree, or beside a broken file)
// refuses with one line and writes nothing.
TEST(CliLunation, PngWithoutThePagePainter)
{
    // A probe run writing to /dev/null, used only to learn whether this build supports --png at
    // all.
    const auto probe = runCli({"lunation", "--lunation", "0", "--png", "/dev/null"});
    if (probe.exitCode == 2 && probe.err == "lunavex-cli lunation: --png needs the program built with Qt\n")
        GTEST_SKIP() << "this build has no Qt (the sanitizer build of the core)";
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("lunavex_cli_no_painter_" + std::to_string(::getpid()));
    // A copy of the program in a folder of its own, away from the build tree; the module file
    // beside it is either absent or junk.
    const fs::path program = folder / "lunavex-cli";
    const fs::path module = folder / "lunavex-lunation-page.so";
    const fs::path picture = folder / "page.png";
    struct Case {
        const char* what;
        const char* moduleText;   // nullptr: no module file
        const char* reason;
    };
    const Case cases[] = {
        {"no module", nullptr, "cannot open shared object file"},
        {"not a module", "not a module\n", "lunavex-lunation-page.so"},
    };
    // Each case starts from a fresh folder and a new copy of the program, so the previous case's
    // module file does not linger.
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(LUNAVEX_CLI, program);
        if (c.moduleText)
            std::ofstream(module) << c.moduleText;
        const auto r = lunavex::cli::test::runCliAt(program.string(),
                                                    {"lunation", "--lunation", "0", "--png", picture.string()});
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_TRUE(r.out.empty()) << c.what;
        EXPECT_EQ(r.err.rfind("lunavex-cli lunation: cannot load the page painter (", 0), 0u) << c.what << ": " << r.err;
        // The loader's reason is passed on inside the message: the missing-file error, or the
        // module's file name.
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;
        // Exactly one line on standard error, even with the loader's text included.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
        EXPECT_FALSE(fs::exists(picture)) << c.what;
        // The commands that draw nothing do not need it.
        const auto show = lunavex::cli::test::runCliAt(program.string(), {"lunation", "--lunation", "0", "--json"});
        EXPECT_EQ(show.exitCode, 0) << c.what << ": " << show.err;
    }
    fs::remove_all(folder);
}

TEST(CliLunation, RefusalsAndUsageMistakes)
{
    struct Case {
        const char* args;
        int exitCode;
        const char* err;
    };
    // Lunations or dates out of range are refusals with exit 1; malformed or conflicting arguments
    // are usage mistakes with exit 2. Each expected text is a prefix of standard error.
    const Case cases[] = {
        {"lunation --lunation -64317", 1, "lunavex-cli lunation: This is the earliest lunation which can be displayed.\n"},
        {"lunation --lunation 49473", 1, "lunavex-cli lunation: This is the latest lunation which can be displayed.\n"},
        {"lunation --from 7000-01-01", 1, "lunavex-cli lunation: "},
        {"lunation --calendar ce", 2, "lunavex-cli lunation: unknown calendar 'ce'"},
        {"lunation --lunation 3 --from 2001-01-01", 2, "lunavex-cli lunation: --lunation and --from exclude"},
        {"lunation --json --png x.png", 2, "lunavex-cli lunation: --json and --png exclude"},
        {"lunation --lunation", 2, "lunavex-cli lunation: --lunation needs a value"},
        {"lunation --zone Mars", 2, "lunavex-cli lunation: unknown time zone"},
        {"lunation --bogus", 2, "lunavex-cli lunation: unknown argument"},
    };
    for (const Case& c : cases) {
        // The case's argument string is split on blanks to form the argument list.
        const auto r = runCli(lunavex::cli::test::splitWords(c.args));
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.args << ": " << r.err;
        // Every failure writes a single line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args;
    }
    // The limits themselves are shown.
    EXPECT_EQ(runCli({"lunation", "--lunation", "-64316"}).exitCode, 0);
    EXPECT_EQ(runCli({"lunation", "--lunation", "49472", "--calendar", "qlw"}).exitCode, 0);
    const auto help = runCli({"lunation", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--calendar C"), std::string::npos);
}
