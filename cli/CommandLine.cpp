// The argument reader and number reader of lunavex-cli (CommandLine.h).
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace lunavex::cli {

namespace {

// Length of the UTF-8 sequence at text[i] (2..4), or 0 when the bytes there
// are no well-formed sequence of a character from U+00A0 up (C1 controls,
// U+0080..U+009F, count as not printable).
size_t Utf8SequenceAt(std::string_view text, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    size_t n = 0;
    uint32_t cp = 0;
    // Lead bytes from 0xC2 make two-byte overlong forms impossible; 0x80..0xC1 (continuation
    // bytes, overlong leads) and 0xF5 up are refused outright.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, so its bytes are escaped one
    // by one.
    if (i + n > text.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    }
    // cp < 0xA0 refuses the C1 controls, which are the two-byte forms C2 80..C2 9F: "\xC2\x85" has
    // cp 0x85 and comes out as \xc2\x85.
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp < 0xA0)
        return 0;
    return n;
}

void AppendEscaped(std::string& out, unsigned char c)
{
    switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\\': out += "\\\\"; return;
    default: {
        char buffer[8];
        // Four characters plus the terminating zero fit the 8-byte buffer for every byte value.
        std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
        out += buffer;
    }
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The span of digits from i.
size_t Digits(std::string_view text, size_t i)
{
    size_t k = i;
    while (k < text.size() && IsDigit(text[k]))
        ++k;
    return k - i;
}

// Roughly log10 of a well-formed decimal number's size (sign allowed),
// saturated: positive for numbers of at least 1, else zero or negative.
int64_t DecimalMagnitude(std::string_view text)
{
    // Counts the integer digits from the first non-zero one, then, while no non-zero digit has
    // been seen, takes one off for each leading zero of the fraction, then adds the exponent:
    // "123e400" gives 3 + 400 = 403, "0.001e-400" gives -2 - 400 = -402.
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    int64_t magnitude = 0;
    bool seen = false;   // a non-zero digit
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        seen = seen || text[i] != '0';
        if (seen)
            ++magnitude;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            if (seen)
                continue;
            if (text[i] != '0')
                seen = true;
            else
                --magnitude;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool minus = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        int64_t exponent = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), int64_t{1} << 40);
        magnitude += minus ? -exponent : exponent;
    }
    return magnitude;
}

std::string WithArgument(std::string_view message, std::string_view argument)
{
    std::string out(message);
    const size_t at = out.find("{}");
    if (at != std::string::npos)
        out.replace(at, 2, Quoted(argument));
    return out;
}

} // namespace

std::string Printable(std::string_view text, size_t maxChars)
{
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < text.size();) {
        // The limit is in characters, not bytes: a UTF-8 sequence or an escape counts as one, and
        // "..." is added only when text remains past the limit.
        if (chars == maxChars) {
            out += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
            ++i;
        } else if (const size_t n = c >= 0x80 ? Utf8SequenceAt(text, i) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            AppendEscaped(out, c);
            ++i;
        }
        ++chars;
    }
    return out;
}

std::string Quoted(std::string_view text)
{
    std::string out(1, '\'');
    out += Printable(text, kQuotedMaxChars);
    out += '\'';
    return out;
}

DecimalReading ReadDecimal(std::string_view text)
{
    DecimalReading r;
    size_t i = 0;
    // The text is checked against the grammar first: an optional sign, digits with an optional
    // fraction (at least one digit in all), an optional exponent with digits, and nothing after;
    // "inf", "nan", "0x1", "." and "1e" are all refused.
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        ++i;
    const size_t intDigits = Digits(text, i);
    i += intDigits;
    size_t fracDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fracDigits = Digits(text, i);
        i += fracDigits;
    }
    if (intDigits + fracDigits == 0)
        return r;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const size_t expDigits = Digits(text, i);
        if (expDigits == 0)
            return r;
        i += expDigits;
    }
    if (i != text.size())
        return r;
    // The grammar is from_chars's general format (after the sign).
    const std::string_view body = text.substr(text[0] == '+' ? 1 : 0);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ptr != body.data() + body.size()) {
        return r;   // cannot happen after the scan above
    }
    // value is left unset on this error, so the decimal magnitude decides: "1e-400" (magnitude
    // -399) reads as 0.0, "-1e-400" as -0.0, and "1e400" (magnitude 401) as AboveRange.
    if (ec == std::errc::result_out_of_range) {
        // Too large, or too small to be told from zero: the decimal
        // magnitude of the text says which.
        if (DecimalMagnitude(body) <= 0) {
            r.status = NumberStatus::Ok;
            r.value = negative ? -0.0 : 0.0;
        } else {
            r.status = negative ? NumberStatus::BelowRange : NumberStatus::AboveRange;
        }
        return r;
    }
    if (ec != std::errc() || !std::isfinite(value))
        return r;
    r.status = NumberStatus::Ok;
    r.value = value;
    return r;
}

WholeReading ReadWhole(std::string_view text, int64_t min, int64_t max)
{
    WholeReading r;
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        ++i;
    const size_t digits = Digits(text, i);
    // Only an optional sign and digits: no point, no exponent, no blanks.
    if (digits == 0 || i + digits != text.size())
        return r;
    // Leading zeros do not make a number large.
    size_t first = i;
    while (first + 1 < text.size() && text[first] == '0')
        ++first;
    int64_t value = 0;
    const std::string_view body = text.substr(first);
    // The magnitude is read without its sign; one beyond the int64 maximum is reported on the side
    // of the sign without comparing against min and max.
    const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range || ptr != body.data() + body.size()) {
        r.status = negative ? NumberStatus::BelowRange : NumberStatus::AboveRange;
        return r;
    }
    // Negating is within range because value is at most the int64 maximum; "-0" reads as 0.
    if (negative)
        value = -value;
    if (value < min) {
        r.status = NumberStatus::BelowRange;
    } else if (value > max) {
        r.status = NumberStatus::AboveRange;
    } else {
        r.status = NumberStatus::Ok;
        r.value = value;
    }
    return r;
}

// options_ is a span and does not own the array, which must outlive this CommandLine.
CommandLine::CommandLine(std::string command, std::span<const OptionSpec> options, Words words)
    : command_(std::move(command)), options_(options), wordsPolicy_(words)
{
}

const OptionSpec* CommandLine::find(std::string_view name) const
{
    for (const OptionSpec& o : options_) {
        if (o.name == name)
            return &o;
    }
    return nullptr;
}

bool CommandLine::read(const std::vector<std::string>& args)
{
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Under EntryWords a dash followed by a digit, as in "-5", is taken as a word; under the
        // other policies it is looked up as an option and is an unknown argument. A lone "-" is
        // always a word.
        const bool dashDigit = a.size() > 1 && a[0] == '-' && IsDigit(a[1]);
        const bool looksLikeOption =
            !optionsEnded && a.size() > 1 && a[0] == '-' && !(wordsPolicy_ == Words::EntryWords && dashDigit);
        if (!looksLikeOption) {
            if (wordsPolicy_ == Words::None)
                return mistake("unexpected argument " + Quoted(a));
            words_.push_back(a);
            continue;
        }
        // "--" ends the options only under EntryWords; under the other policies it is looked up
        // like any option.
        if (a == "--" && wordsPolicy_ == Words::EntryWords) {
            optionsEnded = true;
            continue;
        }
        // Lookup is by the exact name; reading stops at the first mistake, and error_ holds its
        // message.
        const OptionSpec* spec = find(a);
        if (!spec)
            return mistake("unknown argument " + Quoted(a));
        for (const auto& [name, value] : given_) {
            if (name == spec->name)
                return mistake(a + " is given twice");
        }
        std::string value;
        if (spec->kind != OptionKind::Flag) {
            if (i + 1 >= args.size())
                return mistake(a + (spec->kind == OptionKind::FileName ? " needs a file name" : " needs a value"));
            // The next argument is taken as the value even when it begins with '-', so "--offset
            // -3" works; only file names are refused for a leading '-', or when empty.
            value = args[++i];
            if (spec->kind == OptionKind::FileName && (value.empty() || value[0] == '-'))
                return mistake(a + " needs a file name, not " + Quoted(value) +
                               (value.empty() ? "" : " (a file whose name starts with \"-\": write ./-name)"));
        }
        // A flag is stored with an empty value, so value() of a given flag points to "".
        given_.emplace_back(std::string(spec->name), std::move(value));
    }
    return true;
}

bool CommandLine::has(std::string_view option) const
{
    for (const auto& given : given_) {
        if (given.first == option)
            return true;
    }
    return false;
}

// The pointer is into given_, whose strings a later read may move.
const std::string* CommandLine::value(std::string_view option) const
{
    for (const auto& given : given_) {
        if (given.first == option)
            return &given.second;
    }
    return nullptr;
}

std::optional<double> CommandLine::decimal(std::string_view option, std::string_view text,
                                           const DecimalRange& range)
{
    // A malformed text is a usage mistake (exit 2); a number out of range, whether reading found
    // it so or the comparison did, is a refusal (exit 1) whose message has its "{}" replaced by
    // the quoted text.
    const DecimalReading r = ReadDecimal(text);
    if (r.status == NumberStatus::Malformed) {
        mistake(std::string(option) + " takes " + std::string(range.what) + ", not " + Quoted(text));
        return std::nullopt;
    }
    // r.value is finite here, since ReadDecimal refuses non-finite results, so both comparisons
    // are meaningful.
    if (r.status == NumberStatus::BelowRange || (r.status == NumberStatus::Ok && r.value < range.min)) {
        refusal(WithArgument(range.below, text));
        return std::nullopt;
    }
    if (r.status == NumberStatus::AboveRange || (r.status == NumberStatus::Ok && r.value > range.max)) {
        refusal(WithArgument(range.above, text));
        return std::nullopt;
    }
    return r.value;
}

std::optional<int64_t> CommandLine::whole(std::string_view option, std::string_view text, const WholeRange& range)
{
    // ReadWhole has already compared against min and max, so the status alone picks the message.
    const WholeReading r = ReadWhole(text, range.min, range.max);
    switch (r.status) {
    case NumberStatus::Ok:
        return r.value;
    case NumberStatus::Malformed:
        mistake(std::string(option) + " takes " + std::string(range.what) + ", not " + Quoted(text));
        return std::nullopt;
    case NumberStatus::BelowRange:
        refusal(WithArgument(range.below, text));
        return std::nullopt;
    case NumberStatus::AboveRange:
        refusal(WithArgument(range.above, text));
        return std::nullopt;
    }
    // Reached only by a status outside the four listed.
    return std::nullopt;
}

// Returning false lets read write "return mistake(...)"; a later mistake or refusal replaces the
// message and code of an earlier one.
bool CommandLine::mistake(std::string message)
{
    exitCode_ = kExitUsage;
    error_ = std::move(message);
    return false;
}

bool CommandLine::refusal(std::string message)
{
    exitCode_ = kExitFailure;
    error_ = std::move(message);
    return false;
}

int CommandLine::report(std::ostream& err) const
{
    return ReportError(err, command_, error_, exitCode_);
}

// For command code that finds a value refused after reading: records the refusal and prints it,
// returning 1 for the command to return.
int CommandLine::refuse(std::string message, std::ostream& err)
{
    refusal(std::move(message));
    return report(err);
}

int ReportError(std::ostream& err, std::string_view command, std::string_view message, int exitCode)
{
    // One line whatever the message holds.
    std::string line;
    // Carriage returns and newlines become blanks, so a message with several lines still prints as
    // the one line "lunavex-cli COMMAND: ...".
    for (const char c : message)
        line += (c == '\n' || c == '\r') ? ' ' : c;
    err << "lunavex-cli " << command << ": " << line << '\n';
    // Returning the code lets a command write "return ReportError(...)".
    return exitCode;
}

} // namespace lunavex::cli
