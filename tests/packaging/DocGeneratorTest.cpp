// The pieces of the manual page and completion generator on small texts:
// roff escaping, running text against kept blocks, the options read from a
// usage line, the reading of a program's help output, and the completion
// script run by bash.
#include "packaging/CliHelp.h"
#include "packaging/Roff.h"
#include "tests/packaging/Run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace lunavex::packaging;
using lunavex::packaging::test::Complete;
using lunavex::packaging::test::RenderManPage;
using lunavex::packaging::test::WithoutSpace;

namespace fs = std::filesystem;

namespace {

// Lines of the text with the empty ones dropped, so a trailing newline or blank lines in bash's
// output are not counted as offered words.
std::vector<std::string> NonEmptyLines(const std::string& text)
{
    std::vector<std::string> out;
    for (const std::string& l : Lines(text)) {
        if (!l.empty())
            out.push_back(l);
    }
    return out;
}

// Returns a path inside a per-process folder under the temp directory, named with the pid, and
// creates only the folder. Tests remove the whole folder when they finish.
fs::path Scratch(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / ("lunavex_docgen_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

} // namespace

// Each case checks one escaping rule. Hyphens become \-, a backslash becomes \e, and apostrophes
// and backticks become \(aq and \(ga. A leading dot gets \& so it is not taken as a request, while
// inner dots and double quotes pass unchanged.
TEST(Roff, EveryCharacterPrintsAsItself)
{
    struct Case {
        const char* text;
        const char* roff;
    };
    const Case cases[] = {
        {"--json", "\\-\\-json"},
        {"C:\\dir", "C:\\edir"},
        {"it's `show`", "it\\(aqs \\(gashow\\(ga"},
        {".hidden request", "\\&.hidden request"},
        {"'quoted at the start", "\\(aqquoted at the start"},
        {"a.b", "a.b"},
        {"GMT+05:30 \"x\"", "GMT+05:30 \"x\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoffEscape(c.text), c.roff) << c.text;
}

// A blank line starts a new .PP paragraph, and two blank lines still give just one. Plain lines
// stay as running text to be filled. The "Example:" line is wrapped alone in .nf/.fi, while the
// paragraph with indented rows is kept whole, heading line included.
TEST(Roff, RunningTextIsFilledAndIndentedBlocksAreKept)
{
    const std::string body = RoffBody("First line\nsecond line.\nExample: lunavex-cli show\n\n"
                                      "Table:\n  --a   one\n  --b   two\n\n\n.dot\n");
    EXPECT_EQ(body, ".PP\nFirst line\nsecond line.\n.nf\nExample: lunavex\\-cli show\n.fi\n"
                    ".PP\n.nf\nTable:\n  \\-\\-a   one\n  \\-\\-b   two\n.fi\n"
                    ".PP\n\\&.dot\n");
    // A word too long for the page may break after its commas.
    const std::string columns = "Columns: a_long_column,another_long_column,a_third_column,x";
    // \: after each comma gives roff a break point inside the over-long word.
    EXPECT_NE(RoffBody(columns).find("a_long_column,\\:another_long_column,\\:a_third_column,\\:x"),
              std::string::npos);
    // Commas inside numbers get no break point, so "2,451,545.5" is found as written.
    EXPECT_NE(RoffBody("1,000 and 2,451,545.5 CJD").find("2,451,545.5"), std::string::npos);
}

// A heading is a line of capitals, which may hold spaces and commas. Empty text, mixed case, a
// leading space, digits and punctuation alone, or capitals followed by a number are all refused.
TEST(Roff, HeadingsAreLinesOfCapitals)
{
    for (const char* h : {"THE MOON", "TIME ZONE, LOCAL AND GREENWICH", "KEYS"})
        EXPECT_TRUE(IsHeading(h)) << h;
    for (const char* t : {"", "CE  Common Era: the Gregorian", " INDENTED", "1, 2", "Keys", "AJD 2451545.0"})
        EXPECT_FALSE(IsHeading(t)) << t;
}

// A minimal page with .TH, NAME and DESCRIPTION wraps the generated body. An empty stderr from man
// means no warning. Comparing with all whitespace removed shows the escaped running text survived
// filling, while the kept block must keep its inner spacing.
TEST(Roff, AGeneratedPageRendersWithoutWarningsAndKeepsTheText)
{
    if (!lunavex::packaging::test::HaveProgram("man"))
        GTEST_SKIP() << "man is not installed (tools/deps.sh installs man-db)";
    const std::string text = "Running text with --options, a back\\slash and 'quotes'.\n"
                             ".starts with a dot\n\n  kept   block\n  --x  X\n";
    const fs::path page = Scratch("x.1");
    std::ofstream(page) << ".TH X 1\n.SH NAME\nx \\- y\n.SH DESCRIPTION\n" << RoffBody(text);
    const auto shown = RenderManPage(page.string());
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_EQ(shown.err, "");
    EXPECT_NE(WithoutSpace(shown.out).find(WithoutSpace(text)), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("  kept   block"), std::string::npos) << shown.out;
    fs::remove_all(page.parent_path());
}

// Options come in usage-line order, then those found only as indented help lines (--trace,
// --count), then --help last. --csv appears only inside a sentence, so it is not taken. The
// trailing "(a,b,c)" is not an option either.
TEST(CliHelpReader, OptionsAndWhatTheyTakeFromTheUsageLine)
{
    const auto options = OptionsOf(
        "x ENTRY [--plus DAYS | --minus DAYS] [--kind solar|lunar|all] [--greenwich] [--json | --png FILE] "
        "[--moon-picture FILE.png]   (a,b,c)",
        "  --plus DAYS     adds\n  --greenwich     Greenwich time\n  --trace         prints\n"
        "  --count N       results\n  Without --csv or --json each result\n");
    std::map<std::string, CliOption> byName;
    std::vector<std::string> order;
    for (const CliOption& o : options) {
        byName[o.name] = o;
        order.push_back(o.name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"--plus", "--minus", "--kind", "--greenwich", "--json", "--png",
                                               "--moon-picture", "--trace", "--count", "--help"}));
    using V = CliOption::Value;
    const std::pair<const char*, V> expected[] = {
        {"--plus", V::Free},  {"--minus", V::Free},        {"--kind", V::Choice}, {"--greenwich", V::None},
        {"--json", V::None},  {"--png", V::File},          {"--moon-picture", V::File},
        {"--trace", V::None}, {"--count", V::Free},        {"--help", V::None},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(byName[name].value, value) << name;
    EXPECT_EQ(byName["--kind"].choices, (std::vector<std::string>{"solar", "lunar", "all"}));
}

TEST(CliHelpReader, ReadsTheCommandsAndRefusesOutputItCannotRead)
{
    std::map<std::string, std::optional<std::string>> answers = {
        {"--version", "lunavex-cli 9.87\n"},
        {"--help", "usage: lunavex-cli COMMAND [options]\n       lunavex-cli --version\n\nCommands:\n"
                   "  lunavex-cli one [--json]\n      e.g. lunavex-cli one\n  lunavex-cli two N [--csv]\n\n"
                   "A remark.\n\nExit codes: 0 done; 2 usage mistake.\n"},
        {"one --help", "usage: lunavex-cli one [--json]\n\nDoes one.\n"},
        {"two --help", "usage: lunavex-cli two N [--csv]\n\nDoes two.\n  --csv  rows\n"},
    };
    // The fake runner joins the arguments with spaces and looks up the canned answer. A missing
    // key or nullopt acts like a call that produced no output.
    const CliRunner run = [&](const std::vector<std::string>& args) -> std::optional<std::string> {
        std::string key;
        for (const std::string& a : args)
            key += (key.empty() ? "" : " ") + a;
        const auto it = answers.find(key);
        return it == answers.end() ? std::nullopt : it->second;
    };
    std::string error;
    const auto help = ReadCliHelp(run, error);
    ASSERT_TRUE(help) << error;
    // The version is the text after "lunavex-cli ". The synopsis holds the two usage lines, then
    // the command lines under "Commands:", but not the "e.g." example.
    EXPECT_EQ(help->version, "9.87");
    EXPECT_EQ(help->synopsis, (std::vector<std::string>{"lunavex-cli COMMAND [options]", "lunavex-cli --version",
                                                        "lunavex-cli one [--json]", "lunavex-cli two N [--csv]"}));
    EXPECT_EQ(help->description, "A remark.\n");
    EXPECT_EQ(help->exitStatus, "Exit codes: 0 done; 2 usage mistake.\n");
    ASSERT_EQ(help->commands.size(), 2u);
    EXPECT_EQ(help->commands[1].name, "two");
    EXPECT_EQ(help->commands[1].usage, "two N [--csv]");
    // A command's help is its help output with the usage line removed.
    EXPECT_EQ(help->commands[1].help, "\nDoes two.\n  --csv  rows\n");

    // A command whose help cannot be had, a help without commands, a
    // program that gives no version: no pages from half an answer.
    answers["two --help"] = std::nullopt;
    // The error names the call that failed, here "two --help".
    EXPECT_FALSE(ReadCliHelp(run, error));
    EXPECT_NE(error.find("two --help"), std::string::npos) << error;
    answers["--help"] = "usage: lunavex-cli COMMAND\n";
    EXPECT_FALSE(ReadCliHelp(run, error));
    answers["--version"] = std::nullopt;
    EXPECT_FALSE(ReadCliHelp(run, error));
}

TEST(BashCompletion, CompletesCommandsOptionsChoicesAndFileNames)
{
    // CliHelp is built by hand, so only BashCompletion and OptionsOf are exercised.
    CliHelp help;
    help.version = "1.0";
    CliCommand eclipses;
    eclipses.name = "eclipses";
    eclipses.options = OptionsOf("eclipses --from N [--kind solar|lunar|all] [--csv] [--png FILE]", "");
    CliCommand show;
    show.name = "show";
    show.options = OptionsOf("show [--ajd X] [--json]", "");
    help.commands = {eclipses, show};
    const fs::path script = Scratch("completion");
    std::ofstream(script) << BashCompletion(help);
    // A real file gives the --png file-name completion something to match.
    const fs::path picture = Scratch("moon-picture.png");
    std::ofstream(picture) << "x";

    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> offered;
    };
    const std::string partial = (picture.parent_path() / "moon-p").string();
    // "--from" takes a number, so nothing is offered after it. An unknown command offers nothing.
    // Options already used, such as --ajd, are offered again, and the offered words come back
    // sorted.
    const Case cases[] = {
        {{"lunavex-cli", ""}, {"--help", "--version", "eclipses", "show"}},
        {{"lunavex-cli", "ec"}, {"eclipses"}},
        {{"lunavex-cli", "eclipses", "--"}, {"--csv", "--from", "--help", "--kind", "--png"}},
        {{"lunavex-cli", "eclipses", "--kind", ""}, {"all", "lunar", "solar"}},
        {{"lunavex-cli", "eclipses", "--kind", "l"}, {"lunar"}},
        {{"lunavex-cli", "eclipses", "--from", ""}, {}},   // a number follows, nothing to offer
        {{"lunavex-cli", "eclipses", "--png", partial}, {picture.string()}},
        {{"lunavex-cli", "show", "--j"}, {"--json"}},
        {{"lunavex-cli", "show", "--ajd", "245", "--"}, {"--ajd", "--help", "--json"}},
        {{"lunavex-cli", "unknown", "--"}, {}},
    };
    for (const Case& c : cases) {
        const auto r = Complete(script.string(), c.words);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // On failure, the message shows the word being completed and the word before it.
        EXPECT_EQ(NonEmptyLines(r.out), c.offered) << c.words.back() << " after " << c.words[c.words.size() - 2];
    }
    fs::remove_all(script.parent_path());
}
