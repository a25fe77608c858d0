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

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lunavex::cli {

struct LunationRange {
    std::optional<int32_t> from, to;
};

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
