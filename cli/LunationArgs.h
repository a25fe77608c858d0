#pragma once
// The lunation range that the phases and eclipses commands take:
// --from-lunation N --to-lunation M, both whole numbers, N <= M. Problems
// are written as one line "<command>: ..." to err.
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
        err << command << ": " << a << " needs a lunation number\n";
        return OptionRead::Bad;
    }
    const std::optional<int32_t> n = parseWhole(args[++i]);
    if (!n) {
        err << command << ": " << a << " needs a whole number, not '" << args[i] << "'\n";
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
        err << command << ": " << missingMessage << "\n";
        return false;
    }
    if (*range.from > *range.to) {
        err << command << ": --from-lunation " << *range.from << " is after --to-lunation " << *range.to << "\n";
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
            err << command << ": lunation " << n << " is outside the supported lunations " << kFirstLunation
                << ".." << kLastLunation << " (-3200-01-01 to 6000-01-01 CE)\n";
            return false;
        }
    }
    return true;
}

} // namespace lunavex::cli
