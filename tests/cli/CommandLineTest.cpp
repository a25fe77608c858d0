// The argument reader and number reader of lunavex-cli as functions: the
// one grammar of numbers, the one policy of exit codes, quoted arguments.
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lunavex::cli {
namespace {

// Each case gives the text, the status it must read as, and the value, which is checked only for
// Ok. Underflow is Ok: "1e-400" reads as 0.0. A zero mantissa with any exponent also stays 0.
// Overflow splits by sign into AboveRange and BelowRange. Surrounding spaces, hex, inf/nan, a
// comma decimal and doubled signs are all Malformed.
TEST(CommandLineReader, DecimalNumbers)
{
    struct Case {
        const char* text;
        NumberStatus status;
        double value;
    };
    const Case cases[] = {
        {"2451545", NumberStatus::Ok, 2451545.0},      {"+2451545.5", NumberStatus::Ok, 2451545.5},
        {"-0.25", NumberStatus::Ok, -0.25},            {".5", NumberStatus::Ok, 0.5},
        {"5.", NumberStatus::Ok, 5.0},                 {"2.5e6", NumberStatus::Ok, 2.5e6},
        {"1e-400", NumberStatus::Ok, 0.0},             {"0.000e99999999999999999999", NumberStatus::Ok, 0.0},
        {"1e308", NumberStatus::Ok, 1e308},            {"1e309", NumberStatus::AboveRange, 0},
        {"-1e309", NumberStatus::BelowRange, 0},       {"1e99999999999999999999", NumberStatus::AboveRange, 0},
        {"+-2451545", NumberStatus::Malformed, 0},     {"--5", NumberStatus::Malformed, 0},
        {"", NumberStatus::Malformed, 0},              {"+", NumberStatus::Malformed, 0},
        {".", NumberStatus::Malformed, 0},             {"1e", NumberStatus::Malformed, 0},
        {"inf", NumberStatus::Malformed, 0},           {"nan", NumberStatus::Malformed, 0},
        {"0x10", NumberStatus::Malformed, 0},          {" 5", NumberStatus::Malformed, 0},
        {"5 ", NumberStatus::Malformed, 0},            {"1,5", NumberStatus::Malformed, 0},
    };
    for (const Case& c : cases) {
        const DecimalReading r = ReadDecimal(c.text);
        EXPECT_EQ(r.status, c.status) << c.text;
        if (c.status == NumberStatus::Ok) {
            // The comparison is exact, not within a tolerance, so ReadDecimal must round to the
            // same double the compiler gives for the literal, e.g. 1e308.
            EXPECT_EQ(r.value, c.value) << c.text;
        }
    }
    // Very many digits are a number too, beyond the range.
    EXPECT_EQ(ReadDecimal(std::string(400, '9')).status, NumberStatus::AboveRange);
    // Four hundred zeros after the point then a 1 is 1e-401, below the smallest double, so like
    // "1e-400" it underflows to Ok rather than failing. The 400 nines above are about 1e400, past
    // the double maximum near 1.8e308.
    EXPECT_EQ(ReadDecimal("0." + std::string(400, '0') + "1").status, NumberStatus::Ok);
}

// All cases read with bounds -10 and 10, so "11" and "-11" are out of range only because of those
// bounds. Texts far past what an int holds, like "2147483648" or 23 digits, still report
// AboveRange or BelowRange by sign, not Malformed. Fractions and exponents are Malformed here
// although ReadDecimal takes them.
TEST(CommandLineReader, WholeNumbers)
{
    struct Case {
        const char* text;
        NumberStatus status;
    };
    const Case cases[] = {
        {"0", NumberStatus::Ok},           {"+7", NumberStatus::Ok},         {"-7", NumberStatus::Ok},
        {"0007", NumberStatus::Ok},        {"11", NumberStatus::AboveRange}, {"-11", NumberStatus::BelowRange},
        {"2147483648", NumberStatus::AboveRange},
        {"99999999999999999999999", NumberStatus::AboveRange},
        {"-99999999999999999999999", NumberStatus::BelowRange},
        {"1.5", NumberStatus::Malformed},  {"1e3", NumberStatus::Malformed}, {"+-1", NumberStatus::Malformed},
        {"", NumberStatus::Malformed},     {"-", NumberStatus::Malformed},   {"x", NumberStatus::Malformed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadWhole(c.text, -10, 10).status, c.status) << c.text;
    // Leading zeros are skipped after the sign, so "-0010" gives -10, the lower bound itself.
    EXPECT_EQ(ReadWhole("-0010", -10, 10).value, -10);
}

// Quoted wraps text in single quotes and escapes a newline as \n and a backslash as \\. A control
// byte or a byte that is not valid UTF-8 is written as \xNN in lower-case hex.
TEST(CommandLineReader, QuotedArguments)
{
    EXPECT_EQ(Quoted("GMT\n"), "'GMT\\n'");
    EXPECT_EQ(Quoted("\x1b[31mred"), "'\\x1b[31mred'");
    EXPECT_EQ(Quoted("a\\b"), "'a\\\\b'");
    EXPECT_EQ(Quoted("caf\xc3\xa9"), "'caf\xc3\xa9'");      // UTF-8 letters stay
    EXPECT_EQ(Quoted("\xc2\x9b" "1m"), "'\\xc2\\x9b1m'");   // a C1 control does not
    EXPECT_EQ(Quoted("\xff"), "'\\xff'");
    // A 100000-character argument is cut to kQuotedMaxChars characters, with "..." placed inside
    // the closing quote.
    const std::string shortened = Quoted(std::string(100000, 'x'));
    EXPECT_EQ(shortened, "'" + std::string(kQuotedMaxChars, 'x') + "...'");
}

// Flag takes no value and Value takes the next word even when it starts with "-", as "--zone -5"
// shows. FileName refuses a next word beginning with "-" and suggests ./-name. Each option may
// appear once. Words decides which bare words pass: None takes none, Any takes "word" and "-" but
// not "-500-03-01", and EntryWords takes dash-led dates and everything after "--".
TEST(CommandLineReader, OptionsOncePolicyAndFileNames)
{
    static constexpr OptionSpec options[] = {
        {"--json", OptionKind::Flag}, {"--zone", OptionKind::Value}, {"--out", OptionKind::FileName}};
    struct Case {
        std::vector<std::string> args;
        Words words;
        int exitCode;   // 0 read
        const char* error;
    };
    const Case cases[] = {
        {{"--json", "--zone", "-5", "--out", "x.png"}, Words::None, 0, ""},
        {{"--json", "--json"}, Words::None, 2, "--json is given twice"},
        {{"--zone", "a", "--zone", "b"}, Words::None, 2, "--zone is given twice"},
        {{"--out", "--json"}, Words::None, 2, "--out needs a file name, not '--json' (a file whose name starts with \"-\": write ./-name)"},
        {{"--out"}, Words::None, 2, "--out needs a file name"},
        {{"--zone"}, Words::None, 2, "--zone needs a value"},
        {{"--jsn"}, Words::None, 2, "unknown argument '--jsn'"},
        {{"word"}, Words::None, 2, "unexpected argument 'word'"},
        {{"word", "-"}, Words::Any, 0, ""},
        {{"-500-03-01", "JC"}, Words::EntryWords, 0, ""},
        {{"-500-03-01"}, Words::Any, 2, "unknown argument '-500-03-01'"},
        {{"--", "--json"}, Words::EntryWords, 0, ""},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh CommandLine, since the given-twice check depends on what that
        // object has already read.
        CommandLine line("test", options, c.words);
        // read returns true exactly when the exit code is 0, and usage mistakes give 2.
        EXPECT_EQ(line.read(c.args), c.exitCode == 0) << c.error;
        EXPECT_EQ(line.exitCode(), c.exitCode) << c.error;
        EXPECT_EQ(line.error(), c.error);
    }
    // read accepts "1e309" because a Value is only stored. The number is checked later by decimal,
    // whose out-of-range refusal gives exit code 1, not the usage code 2.
    CommandLine line("test", options);
    ASSERT_TRUE(line.read({"--zone", "1e309"}));
    EXPECT_FALSE(line.decimal("--zone", *line.value("--zone"), DecimalRange{0, 10, "a number", "low {}", "high {}"}));
    EXPECT_EQ(line.exitCode(), 1);
    std::ostringstream err;
    // report writes one line, "lunavex-cli <name>: <message>", and returns the exit code. The {}
    // of the "high {}" template is filled with the quoted text.
    EXPECT_EQ(line.report(err), 1);
    EXPECT_EQ(err.str(), "lunavex-cli test: high '1e309'\n");
}

} // namespace
} // namespace lunavex::cli
