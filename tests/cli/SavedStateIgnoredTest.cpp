// lunavex-cli never reads or writes the user's saved state: a state file in
// the data folder changes nothing in what `show` prints.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace lunavex::cli::test;

TEST(SavedStateIgnored, AStateFileChangesNothing)
{
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "lunavex-cli-state-home";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "Quorin Systems");
    // A good state file: another instant, Greenwich, GMT + 05:30, the VK calendar.
    const std::string state =
        "2452275.25\r\n3\r\n0\r\n0\r\n0\r\n-1\r\n8\r\n11\r\n35\r\n3\r\n1\r\n1\r\n\"\"\r\n\"Looking for something?\"\r\n"
        "0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n3\r\n";
    std::ofstream(home / "Quorin Systems" / "lunavex.usr", std::ios::binary) << state;
    const std::string env = "LC_ALL=C XDG_CONFIG_HOME='" + home.string() + "' HOME='" + home.string() + "'";
    for (const char* args : {"show --ajd 2451545", "show --ajd 2451545 --json"}) {
        const CliResult with = runCli(splitWords(args), env);
        const CliResult without = runCli(splitWords(args), "LC_ALL=C XDG_CONFIG_HOME=/nonexistent HOME=/nonexistent");
        EXPECT_EQ(with.exitCode, 0) << with.err;
        EXPECT_EQ(with.out, without.out) << args;
        EXPECT_NE(with.out.find("(local=GMT)"), std::string::npos) << with.out;
    }
    // Nothing was written beside the file.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(home / "Quorin Systems"))
        ++files;
    EXPECT_EQ(files, 1);
    std::ifstream in(home / "Quorin Systems" / "lunavex.usr", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), state);
    std::filesystem::remove_all(home);
}
