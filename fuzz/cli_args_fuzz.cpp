// lunavex-cli's argument reader and number reader as functions: any
// argument list against the option tables of its commands (show, phases,
// eclipses, convert, search, move, lunation) gives success or
// one error with exit code 1 or 2, and the message is one printable line of
// bounded length whatever the arguments hold.
#include "cli/CommandLine.h"

#include "FuzzInput.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace lunavex::cli;

namespace {

// The options of all seven commands in one table, so one reader sees every kind: values, flags and
// file names.
constexpr OptionSpec kOptions[] = {
    {"--ajd", OptionKind::Value},           {"--zone", OptionKind::Value},
    {"--greenwich", OptionKind::Flag},      {"--json", OptionKind::Flag},
    {"--moon-picture", OptionKind::FileName}, {"--from-lunation", OptionKind::Value},
    {"--to-lunation", OptionKind::Value},   {"--count", OptionKind::Value},
    {"--csv", OptionKind::Flag},            {"--back", OptionKind::Flag},
    {"--times", OptionKind::Value},         {"--from", OptionKind::Value},
    {"--trace", OptionKind::Flag},          {"--calendar", OptionKind::Value},
    {"--lunation", OptionKind::Value},      {"--png", OptionKind::FileName},
};

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Checks the error a failed read or number left on the line.
void checkMessage(const CommandLine& line)
{
    std::ostringstream err;
    const int code = line.report(err);
    // Only usage (2) or failure (1) exit codes are allowed.
    check(code == kExitUsage || code == kExitFailure);
    const std::string text = err.str();
    // The prefix check runs first, so the text is not empty when the next line subtracts 1 from
    // its size.
    check(text.rfind("lunavex-cli fuzz: ", 0) == 0);
    // The only line break is the last character, so the message is one line.
    check(text.find('\n') == text.size() - 1);
    for (const char c : text.substr(0, text.size() - 1))
        check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    check(text.size() < 600);   // arguments shortened
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lunavex::fuzz::Input in(data, size);
    // The first byte picks which words the line accepts.
    const uint8_t mode = in.byte();
    std::vector<std::string> args;
    // At most 16 arguments of up to 4096 bytes each, split at zero bytes.
    while (!in.empty() && args.size() < 16)
        args.push_back(in.text(4096));
    // Mode modulo 3 picks no words, any words, or entry words.
    const Words words = mode % 3 == 0 ? Words::None : mode % 3 == 1 ? Words::Any : Words::EntryWords;
    CommandLine line("fuzz", kOptions, words);
    // A rejected argument list has to leave one well-formed message.
    if (!line.read(args)) {
        checkMessage(line);
        return 0;
    }
    if (const std::string* ajd = line.value("--ajd")) {
        // An accepted value must lie within the range given; a rejected one must leave a message.
        if (const std::optional<double> v =
                line.decimal("--ajd", *ajd, DecimalRange{552283.0, 3912515.0, "a number", "early {}", "late {}"}))
            check(*v >= 552283.0 && *v <= 3912515.0);
        else
            checkMessage(line);
    }
    if (const std::string* n = line.value("--count")) {
        if (const std::optional<int64_t> v = line.whole("--count", *n, WholeRange{1, 1000, "a count", "{}", "{}"}))
            check(*v >= 1 && *v <= 1000);
        else
            checkMessage(line);
    }
    // move --times and lunation --lunation: whole numbers however large.
    if (const std::string* n = line.value("--times")) {
        // Ranges up to 100000000 test whole-number reading well beyond the other counts.
        if (const std::optional<int64_t> v =
                line.whole("--times", *n, WholeRange{1, 100000000, "a whole number", "{}", "{}"}))
            check(*v >= 1 && *v <= 100000000);
        else
            checkMessage(line);
    }
    if (const std::string* n = line.value("--lunation")) {
        // A negative lower bound tests signed reading.
        if (const std::optional<int64_t> v = line.whole(
                "--lunation", *n, WholeRange{-64316, 49472, "a whole number", "earliest", "latest"}))
            check(*v >= -64316 && *v <= 49472);
        else
            checkMessage(line);
    }
    // A file-name option never takes an empty value or one that starts with '-'.
    for (const char* option : {"--moon-picture", "--png"}) {
        if (const std::string* file = line.value(option))
            check(!file->empty() && (*file)[0] != '-');
    }
    // The number readers agree with themselves on every argument.
    for (const std::string& a : args) {
        const DecimalReading d = ReadDecimal(a);
        // A decimal reported as read must be finite.
        check(d.status != NumberStatus::Ok || std::isfinite(d.value));
        // Reading with the full int64 range; any text read as a whole number has to read as a
        // decimal too.
        const WholeReading w = ReadWhole(a, INT64_MIN, INT64_MAX);
        if (w.status == NumberStatus::Ok)
            check(ReadDecimal(a).status == NumberStatus::Ok);
        // Quoting is run on every argument only to look for crashes.
        Quoted(a);
    }
    return 0;
}
