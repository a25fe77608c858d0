// lunavex-cli eclipses, end to end: the table of one year, the --kind
// filter, and the refusals (bad arguments: exit 2; lunations outside the
// supported range: exit 1), each with one line on standard error.
#include "CliRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lunavex::cli::test {
namespace {

// These are the ten CSV columns every eclipses row carries; with --contacts two more columns are
// appended after them.
constexpr const char* kHeader = "lunation,phase,type,name,saros,max_tt,max_ut,sd_penumbral_min,sd_umbral_min,sd_total_min";

// Splits one line at every comma with no quoting, so a line with n commas gives n+1 cells and an
// empty line gives one empty cell; eclipse names hold spaces but no commas, so this is enough
// here.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> f;
    std::string cell;
    for (char c : line) {
        if (c == ',') {
            f.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    f.push_back(cell);
    return f;
}

TEST(EclipsesCli, EclipsesOfTheYear2000)
{
    // Lunations 0 through 12 cover the year 2000 and the first full moon of 2001; --kind all keeps
    // both solar and lunar rows.
    const CliResult r = runCli({"eclipses", "--from-lunation", "0", "--to-lunation", "12", "--kind", "all", "--csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    const auto lines = splitLines(r.out);
    // One header line plus the seven expected eclipses.
    ASSERT_EQ(lines.size(), 8u) << r.out;
    EXPECT_EQ(lines[0], kHeader);
    // NASA: 2000-01-21 total lunar (saros 124), 2000-02-05, 07-01, 07-31 and
    // 12-25 partial solar (150, 117, 155, 122), 2000-07-16 total lunar (129),
    // and the full moon of lunation 12, 2001-01-09, total lunar (134).
    const std::vector<std::vector<std::string>> expected = {
        {"0", "2", "10", "Total lunar eclipse", "124"},  {"1", "0", "1", "Partial solar eclipse", "150"},
        {"6", "0", "1", "Partial solar eclipse", "117"}, {"6", "2", "10", "Total lunar eclipse", "129"},
        {"7", "0", "1", "Partial solar eclipse", "155"}, {"12", "0", "1", "Partial solar eclipse", "122"},
        {"12", "2", "10", "Total lunar eclipse", "134"},
    };
    // Rows are checked in the order the program prints them: by lunation, and within a lunation
    // the phase 0 (solar) row before the phase 2 (lunar) row.
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto f = fields(lines[i + 1]);
        ASSERT_EQ(f.size(), 10u) << lines[i + 1];
        for (size_t j = 0; j < 5; ++j)
            EXPECT_EQ(f[j], expected[i][j]) << lines[i + 1];
        // max_tt and max_ut are Julian days, so their difference times 86400 is delta T in
        // seconds; for example 0.00074 day gives about 63.9 s.
        const double tt = std::stod(f[5]), ut = std::stod(f[6]);
        EXPECT_NEAR((tt - ut) * 86400.0, 64.0, 2.0) << lines[i + 1];  // delta T in 2000
        // Type 10 marks the total lunar eclipses here; their phases nest, so the total
        // semi-duration is positive, the umbral is longer and the penumbral longer still.
        if (f[2] == "10") {
            EXPECT_GT(std::stod(f[9]), 0.0);
            EXPECT_GT(std::stod(f[8]), std::stod(f[9]));
            EXPECT_GT(std::stod(f[7]), std::stod(f[8]));
        } else {
            // Solar rows print all three lunar semi-durations as 0.00; joining the three cells
            // checks them in one comparison.
            EXPECT_EQ(f[7] + f[8] + f[9], "0.000.000.00");
        }
    }
    // Greatest eclipse of 2000-01-21: 04:44 UT (NASA).
    EXPECT_NEAR(std::stod(fields(lines[1])[6]), 2451564.5 + (4 * 60 + 44) / 1440.0, 1.0 / 1440.0);
}

TEST(EclipsesCli, ContactsAddTwoColumnsAndLeaveTheOthers)
{
    // A window in the far past that must hold at least three eclipses, at least one of them solar,
    // for the checks below to mean anything.
    const std::vector<std::string> base = {"eclipses", "--from-lunation", "-24730", "--to-lunation", "-24700", "--csv"};
    std::vector<std::string> withContacts = base;
    withContacts.push_back("--contacts");
    // The same range runs twice, without and with --contacts, so the rows can be compared one for
    // one.
    const CliResult plain = runCli(base), more = runCli(withContacts);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(more.exitCode, 0) << more.err;
    const auto a = splitLines(plain.out), b = splitLines(more.out);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 3u);
    EXPECT_EQ(b[0], std::string(kHeader) + ",p1_ut,p4_ut");
    int solar = 0;
    for (size_t i = 1; i < a.size(); ++i) {
        const auto f = fields(b[i]);
        ASSERT_EQ(f.size(), 12u) << b[i];
        // Each row with contacts must begin with the plain row plus a comma, so adding the option
        // changes none of the earlier columns.
        EXPECT_EQ(b[i].substr(0, a[i].size() + 1), a[i] + ",") << b[i];
        const double maxUT = std::stod(f[6]), p1 = std::stod(f[10]), p4 = std::stod(f[11]);
        EXPECT_LT(p1, maxUT) << b[i];
        EXPECT_GT(p4, maxUT) << b[i];
        // Type codes from 8 up are taken as lunar, lower ones as solar, matching the codes 10 and
        // 1 in the year-2000 table.
        if (std::stoi(f[2]) >= 8) {
            // Lunar: greatest eclipse -+ the penumbral semi-duration (printed
            // to 0.005 minute, 3.5e-6 day).
            const double half = std::stod(f[7]) / 1440.0;
            EXPECT_NEAR(p1, maxUT - half, 5e-6) << b[i];
            EXPECT_NEAR(p4, maxUT + half, 5e-6) << b[i];
        } else {
            // Solar: the penumbra is on the Earth for 1.5 to 6.5 hours.
            EXPECT_GT((p4 - p1) * 24.0, 1.5) << b[i];
            EXPECT_LT((p4 - p1) * 24.0, 6.5) << b[i];
            ++solar;
        }
    }
    // Without at least one solar row the solar branch above would go untested.
    EXPECT_GT(solar, 0);
}

TEST(EclipsesCli, KindFilterAndTable)
{
    // Same year as the first test: its seven eclipses split into four solar and three lunar, and
    // each output adds one header line, hence 5 and 4 lines.
    const CliResult solar = runCli({"eclipses", "--from-lunation", "0", "--to-lunation", "12", "--kind", "solar", "--csv"});
    const CliResult lunar = runCli({"eclipses", "--from-lunation", "0", "--to-lunation", "12", "--kind", "lunar", "--csv"});
    // Without --csv the output is the aligned table, which still has one header line and seven
    // rows.
    const CliResult table = runCli({"eclipses", "--from-lunation", "0", "--to-lunation", "12"});
    ASSERT_EQ(solar.exitCode, 0);
    ASSERT_EQ(lunar.exitCode, 0);
    ASSERT_EQ(table.exitCode, 0);
    EXPECT_EQ(splitLines(solar.out).size(), 5u);
    EXPECT_EQ(splitLines(lunar.out).size(), 4u);
    for (const auto& line : splitLines(lunar.out))
        EXPECT_EQ(line.find("solar"), std::string::npos);
    const auto rows = splitLines(table.out);
    ASSERT_EQ(rows.size(), 8u);
    // The first table row is the eclipse of lunation 0, a total lunar eclipse.
    EXPECT_NE(rows[1].find("Total lunar eclipse"), std::string::npos);
}

// The CSV rows are written field by field, the table with printf: both
// carry the same numbers, digit for digit, in the far past and today.
TEST(EclipsesCli, CsvAndTableCarryTheSameNumbers)
{
    // Two windows of 700 lunations each: one starting at the earliest supported lunation and one
    // starting at lunation 0.
    for (const char* from : {"-64316", "0"}) {
        const std::string to = std::to_string(std::stoi(from) + 700);
        const CliResult csv = runCli({"eclipses", "--from-lunation", from, "--to-lunation", to, "--csv"});
        const CliResult table = runCli({"eclipses", "--from-lunation", from, "--to-lunation", to});
        ASSERT_EQ(csv.exitCode, 0) << csv.err;
        ASSERT_EQ(table.exitCode, 0) << table.err;
        const auto csvLines = splitLines(csv.out);
        const auto tableLines = splitLines(table.out);
        ASSERT_EQ(csvLines.size(), tableLines.size());
        ASSERT_GT(csvLines.size(), 250u);
        for (size_t i = 1; i < csvLines.size(); ++i) {
            const auto f = fields(csvLines[i]);
            ASSERT_EQ(f.size(), 10u) << csvLines[i];
            // The name column spans several blank-separated words, so only the first three and the
            // last six words of a table row are compared.
            const std::vector<std::string> words = splitWords(tableLines[i]);
            ASSERT_GE(words.size(), 11u) << tableLines[i];
            std::vector<std::string> numbers(words.begin(), words.begin() + 3);
            numbers.insert(numbers.end(), words.end() - 6, words.end());
            // The name cell is left out; the other nine CSV cells must equal the table words in
            // order.
            const std::vector<std::string> expected = {f[0], f[1], f[2], f[4], f[5], f[6], f[7], f[8], f[9]};
            EXPECT_EQ(numbers, expected) << csvLines[i] << "\n" << tableLines[i];
        }
    }
}

TEST(EclipsesCli, Refusals)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit 2 marks a usage mistake (a missing bound, a non-integer, an unknown kind or option,
    // from after to); exit 1 marks a well-formed lunation outside -64316..49472, however large.
    const Case cases[] = {
        {{"eclipses", "--from-lunation", "0"}, 2},
        {{"eclipses", "--to-lunation", "5"}, 2},
        {{"eclipses", "--from-lunation", "x", "--to-lunation", "5"}, 2},
        {{"eclipses", "--from-lunation", "1.5", "--to-lunation", "5"}, 2},
        {{"eclipses", "--from-lunation", "0", "--to-lunation", "5", "--kind", "moon"}, 2},
        {{"eclipses", "--from-lunation", "0", "--to-lunation", "5", "--kind"}, 2},
        {{"eclipses", "--from-lunation", "0", "--to-lunation", "5", "--verbose"}, 2},
        {{"eclipses", "--from-lunation", "9", "--to-lunation", "5"}, 2},
        {{"eclipses", "--from-lunation", "99999999999", "--to-lunation", "5"}, 1},
        {{"eclipses", "--from-lunation", "-64317", "--to-lunation", "-64300"}, 1},
        {{"eclipses", "--from-lunation", "49400", "--to-lunation", "49473"}, 1},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        std::string joined;
        for (const auto& a : c.args)
            joined += a + " ";
        EXPECT_EQ(r.exitCode, c.exitCode) << joined;
        EXPECT_TRUE(r.out.empty()) << joined;
        // Every refusal prints exactly one line on standard error and nothing on standard output.
        EXPECT_EQ(splitLines(r.err).size(), 1u) << joined << ": " << r.err;
    }
    const CliResult range = runCli({"eclipses", "--from-lunation", "-64317", "--to-lunation", "0"});
    EXPECT_NE(range.err.find("-64316..49472"), std::string::npos) << range.err;
}

TEST(EclipsesCli, EndsOfTheRange)
{
    // Windows that touch the first and the last supported lunation must succeed and list at least
    // one eclipse after the header.
    for (const auto& [from, to] : {std::pair{"-64316", "-64300"}, std::pair{"49460", "49472"}}) {
        const CliResult r = runCli({"eclipses", "--from-lunation", from, "--to-lunation", to, "--csv"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_GE(splitLines(r.out).size(), 2u) << from;  // a few eclipses in 16 lunations
    }
}

} // namespace
} // namespace lunavex::cli::test
