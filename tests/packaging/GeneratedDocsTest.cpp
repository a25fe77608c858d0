// The manual pages and the completion that the build wrote (LUNAVEX_DOC_DIR)
// against the programs themselves: lunavex-cli(1) holds the text of every
// command's --help, lunavex(1) the help and credits windows' texts, both
// render without a formatter warning, and every option the completion
// offers is one the built lunavex-cli reads, taking a value exactly when
// the completion says so.
#include "tests/packaging/Run.h"
#include "web/HelpText.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace lunavex::packaging::test;

namespace {

const std::string kDocs = LUNAVEX_DOC_DIR;

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty())
            out.push_back(l);
    }
    return out;
}

// The command names that lunavex-cli --help lists.
std::vector<std::string> Commands()
{
    std::vector<std::string> out;
    for (const std::string& line : LinesOf(RunProgram({LUNAVEX_CLI, "--help"}).out)) {
        if (line.rfind("  lunavex-cli ", 0) == 0) {
            const std::string rest = line.substr(14);
            out.push_back(rest.substr(0, rest.find(' ')));
        }
    }
    return out;
}

class GeneratedDocs : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveProgram("man"))
            GTEST_SKIP() << "man is not installed (tools/deps.sh installs man-db)";
    }
};

} // namespace

TEST_F(GeneratedDocs, CliPageHoldsEveryCommandsHelp)
{
    const auto page = RenderManPage(kDocs + "/lunavex-cli.1.gz");
    ASSERT_EQ(page.exitCode, 0) << page.err;
    EXPECT_EQ(page.err, "") << "formatter warnings";
    const std::string shown = WithoutSpace(page.out);
    const std::vector<std::string> commands = Commands();
    ASSERT_GE(commands.size(), 7u);
    for (const std::string& c : commands) {
        const auto help = RunProgram({LUNAVEX_CLI, c, "--help"});
        ASSERT_EQ(help.exitCode, 0) << c;
        // The whole text, usage line and help, in the command's section.
        EXPECT_NE(shown.find(WithoutSpace(help.out.substr(help.out.find(' ') + 1))), std::string::npos) << c;
    }
    // The general help's remarks on exit codes, and the version.
    const std::string general = RunProgram({LUNAVEX_CLI, "--help"}).out;
    EXPECT_NE(shown.find(WithoutSpace(general.substr(general.find("Exit codes:")))), std::string::npos);
    const std::string version = RunProgram({LUNAVEX_CLI, "--version"}).out;
    EXPECT_NE(page.out.find("Lunavex " + version.substr(12, version.size() - 13)), std::string::npos) << version;
    EXPECT_NE(page.out.find("lunavex-cli - "), std::string::npos);   // the NAME line apropos reads
}

TEST_F(GeneratedDocs, WindowPageHoldsTheHelpAndCreditsTexts)
{
    const auto page = RenderManPage(kDocs + "/lunavex.1.gz");
    ASSERT_EQ(page.exitCode, 0) << page.err;
    EXPECT_EQ(page.err, "") << "formatter warnings";
    const std::string shown = WithoutSpace(page.out);
    for (std::string_view text : {lunavex::HelpText(), lunavex::CreditsText()}) {
        const std::string body(text.substr(text.find('\n') + 1));   // without the window's title line
        EXPECT_NE(shown.find(WithoutSpace(body)), std::string::npos) << body.substr(0, 40);
    }
    EXPECT_NE(page.out.find("\nKEYS\n"), std::string::npos);   // a heading of the help is a section
    EXPECT_NE(page.out.find("lunavex - "), std::string::npos);
}

TEST(GeneratedCompletion, OffersTheCommandsOfTheProgram)
{
    const auto r = Complete(kDocs + "/lunavex-cli", {"lunavex-cli", ""});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> commands = Commands();
    std::set<std::string> expected(commands.begin(), commands.end());
    expected.insert({"--help", "--version"});
    const auto offered = LinesOf(r.out);
    EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()), expected);
}

TEST(GeneratedCompletion, EveryOptionOfferedIsReadByTheProgramAsOffered)
{
    int checked = 0;
    for (const std::string& c : Commands()) {
        const auto options = LinesOf(Complete(kDocs + "/lunavex-cli", {"lunavex-cli", c, "--"}).out);
        EXPECT_GE(options.size(), 2u) << c;
        for (const std::string& o : options) {
            // What the completion offers after the option: options again
            // (a flag), or a value, a file name or nothing (a value follows).
            const auto after = LinesOf(Complete(kDocs + "/lunavex-cli", {"lunavex-cli", c, o, ""}).out);
            const bool flag = !after.empty() && after.front().rfind("--", 0) == 0;
            const auto run = RunProgram({LUNAVEX_CLI, c, o});
            EXPECT_EQ(run.err.find("unknown argument"), std::string::npos) << c << " " << o << ": " << run.err;
            if (flag) {
                EXPECT_EQ(run.err.find(o + " needs a"), std::string::npos) << c << " " << o << ": " << run.err;
            } else {
                EXPECT_NE(run.err.find(o + " needs a"), std::string::npos) << c << " " << o << ": " << run.err;
                EXPECT_EQ(run.exitCode, 2) << c << " " << o;
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 40);
}
