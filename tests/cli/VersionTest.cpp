// lunavex-cli --version: the program's version, the one the window's title
// shows, on stdout.
#include "CliRun.h"

#include <gtest/gtest.h>

using namespace lunavex::cli::test;

TEST(CliVersion, PrintsTheProgramsVersion)
{
    const CliResult r = runCli({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "lunavex-cli 1.02\n");
    EXPECT_EQ(r.err, "");
    const CliResult help = runCli({"--help"});
    EXPECT_NE(help.out.find("lunavex-cli --version"), std::string::npos);
}
