#pragma once
// The lunation range that the phases and eclipses commands take:
// --from-lunation N --to-lunation M, both whole numbers, N <= M. Problems
// are written as one line "lunavex-cli <command>: ..." to err.
//
// With the command line reader (CommandLine.h): list kFromLunation and
// kToLunation among the command's options (OptionKind::Value) and call
// ReadLunationRange after CommandLine::read.
#include "CommandLine.h"
#include "astronomy/Constants.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lunavex::cli {

// A whole decimal number that fits int32_t, the whole text and nothing else.
inline std::optional<int32_t> parseWhole(const std::string& text)
{
    int32_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

struct LunationRange {
    std::optional<int32_t> from, to;
};

enum class OptionRead { NotThisOption, Read, Bad };

// Reads args[i] when it is --from-lunation or --to-lunation, together with
// its value (i then stands on the value).
inline OptionRead readLunationOption(const std::vector<std::string>& args, size_t& i, const char* command,
                                     LunationRange& range, std::ostream& err)
{
    const std::string& a = args[i];
    if (a != "--from-lunation" && a != "--to-lunation")
        return OptionRead::NotThisOption;
    if (i + 1 >= args.size()) {
        err << "lunavex-cli " << command << ": " << a << " needs a lunation number\n";
        return OptionRead::Bad;
    }
    const std::optional<int32_t> n = parseWhole(args[++i]);
    if (!n) {
        err << "lunavex-cli " << command << ": " << a << " needs a whole number, not " << Quoted(args[i]) << "\n";
        return OptionRead::Bad;
    }
    (a == "--from-lunation" ? range.from : range.to) = n;
    return OptionRead::Read;
}

// Both ends given (else missingMessage) and in order.
inline bool lunationRangeComplete(const LunationRange& range, const char* command, const char* missingMessage,
                                  std::ostream& err)
{
    if (!range.from || !range.to) {
        err << "lunavex-cli " << command << ": " << missingMessage << "\n";
        return false;
    }
    if (*range.from > *range.to) {
        err << "lunavex-cli " << command << ": --from-lunation " << *range.from << " is after --to-lunation " << *range.to << "\n";
        return false;
    }
    return true;
}

// Both ends within the supported lunations (else the exit code is 1, not 2:
// the arguments are well formed, the instants are out of range).
inline bool lunationRangeSupported(const LunationRange& range, const char* command, std::ostream& err)
{
    for (const int32_t n : {*range.from, *range.to}) {
        if (n < kFirstLunation || n > kLastLunation) {
            err << "lunavex-cli " << command << ": lunation " << n << " is outside the supported lunations " << kFirstLunation
                << ".." << kLastLunation << " (-3200-01-01 to 6000-01-01 CE)\n";
            return false;
        }
    }
    return true;
}

inline constexpr OptionSpec kFromLunation{"--from-lunation", OptionKind::Value};
inline constexpr OptionSpec kToLunation{"--to-lunation", OptionKind::Value};

// The range from the options read by line: both given (else the usage
// mistake missingMessage), each a whole number (else exit 2) within the
// supported lunations (else exit 1, however large), in order (else exit 2).
inline bool ReadLunationRange(CommandLine& line, LunationRange& range, std::string_view missingMessage)
{
    const std::string* from = line.value(kFromLunation.name);
    const std::string* to = line.value(kToLunation.name);
    if (!from || !to)
        return line.mistake(std::string(missingMessage));
    constexpr std::string_view outside =
        "lunation {} is outside the supported lunations -64316..49472 (-3200-01-01 to 6000-01-01 CE)";
    static_assert(kFirstLunation == -64316 && kLastLunation == 49472);
    const WholeRange lunations{kFirstLunation, kLastLunation, "a whole number", outside, outside};
    const std::optional<int64_t> first = line.whole(kFromLunation.name, *from, lunations);
    if (!first)
        return false;
    const std::optional<int64_t> last = line.whole(kToLunation.name, *to, lunations);
    if (!last)
        return false;
    range.from = static_cast<int32_t>(*first);
    range.to = static_cast<int32_t>(*last);
    if (*first > *last)
        return line.mistake("--from-lunation " + std::to_string(*first) + " is after --to-lunation " +
                            std::to_string(*last));
    return true;
}

} // namespace lunavex::cli
