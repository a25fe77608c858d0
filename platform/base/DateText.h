#pragma once
// Reading the numeric fields of a date typed as text, e.g. "86-40-01-01":
// unsigned decimal numbers separated by dashes, with blanks (spaces, tabs)
// allowed around every field and also between the digits of a number.
// `i` is the reading position in the NUL-terminated `text`; it moves past
// what was read.
#include <cstdint>

namespace lunavex::datetext {

inline void skipBlanks(const char* text, int64_t& i)
{
    while (text[i] == ' ' || text[i] == '\t')
        ++i;
}

// Reads an unsigned decimal number of at least one digit into value; false when
// there is no digit or the number exceeds limit (limit <= 2^31 keeps value < 2^35).
inline bool readNumber(const char* text, int64_t& i, int64_t limit, int64_t& value)
{
    skipBlanks(text, i);
    if (text[i] < '0' || text[i] > '9')
        return false;
    value = 0;
    while (text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');                 // <= 10 * limit + 9
        if (value > limit)
            return false;
        ++i;
        skipBlanks(text, i);
    }
    return true;
}

// Reads one '-' (blanks before it skipped); false when there is none.
inline bool readDash(const char* text, int64_t& i)
{
    skipBlanks(text, i);
    if (text[i] != '-')
        return false;
    ++i;
    return true;
}

// Reads a number with an optional leading '-' (blanks allowed before and after
// the sign) that fits int32_t, i.e. -2^31..2^31-1; false otherwise.
inline bool readInt32(const char* text, int64_t& i, int64_t& value)
{
    constexpr int64_t kMax = 2147483647;                      // INT32_MAX
    skipBlanks(text, i);
    const bool negative = text[i] == '-';
    if (negative)
        ++i;
    if (!readNumber(text, i, negative ? kMax + 1 : kMax, value))
        return false;
    if (negative)
        value = -value;
    return true;
}

// Reads count unsigned numbers separated by dashes, each at most 2^31-1, into
// fields[0..count-1]; the text must end after the last one (blanks allowed).
inline bool readFieldsToEnd(const char* text, int64_t& i, int64_t* fields, int count)
{
    constexpr int64_t kMax = 2147483647;                      // INT32_MAX
    for (int k = 0; k < count; ++k) {
        if ((k > 0 && !readDash(text, i)) || !readNumber(text, i, kMax, fields[k]))
            return false;
    }
    return text[i] == '\0';
}

} // namespace lunavex::datetext
