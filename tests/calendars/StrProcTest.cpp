// Text helpers: ordinals, durations, character sets, number checks.
#include "calendars/StrProc.h"

#include <gtest/gtest.h>

#include <climits>

using namespace lunavex;

// Checks each StrProc text helper against fixed inputs and exact expected outputs, including
// empty, negative and extreme arguments. Each table is walked with structured bindings. The value
// streamed after each EXPECT names the case that failed.
TEST(StrProc, OrdinalText)
{
    // The suffix follows the last digit, except that 11, 12 and 13 themselves take "th". As these
    // cases require, 111 and 112 take "st" and "nd", and a negative number gets no suffix at all,
    // so -3 stays "-3".
    const std::pair<int32_t, const char*> cases[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},  {12, "12th"},
        {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"},   {31, "31st"},  {0, "0th"},
        {30, "30th"}, {111, "111st"}, {112, "112nd"}, {-3, "-3"}, {-1, "-1"}, {INT32_MAX, "2147483647th"}};
    for (auto [n, text] : cases)
        EXPECT_EQ(OrdinalText(n), text) << n;
}

TEST(StrProc, DurationTextLong)
{
    // The long form leaves out parts that are zero, uses the singular for one, and joins the last
    // two parts with "and". For example, 3124 = 2*1440 + 4*60 + 4 gives "2 days, 4 hours and 4
    // minutes". A negative total carries its sign on the first part only.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0 minutes"},
        {1, "1 minute"},
        {2, "2 minutes"},
        {60, "1 hour"},
        {61, "1 hour and 1 minute"},
        {120, "2 hours"},
        {1440, "1 day"},
        {1441, "1 day and 1 minute"},
        {1500, "1 day and 1 hour"},
        {1501, "1 day, 1 hour and 1 minute"},
        {3124, "2 days, 4 hours and 4 minutes"},
        {32767, "22 days, 18 hours and 7 minutes"},
        {-61, "-1 hour and 1 minute"},
    };
    for (auto [minutes, text] : cases)
        EXPECT_EQ(DurationText(minutes, true), text) << minutes;
}

TEST(StrProc, DurationTextShort)
{
    // The short form always shows hours and minutes, and shows days only when there are any.
    // INT32_MIN is 2147483648 minutes: 1491308 days take 2147483520 of them, and the remaining 128
    // are 2h 8m. Its magnitude therefore has to be taken without int32 overflow.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0h 0m"}, {5, "0h 5m"}, {59, "0h 59m"}, {60, "1h 0m"}, {1440, "1d 0h 0m"}, {1501, "1d 1h 1m"},
        {-5, "-0h 5m"}, {INT32_MIN, "-1491308d 2h 8m"}};
    for (auto [minutes, text] : cases)
        EXPECT_EQ(DurationText(minutes, false), text) << minutes;
}

TEST(StrProc, CountOccurrences)
{
    EXPECT_EQ(CountOccurrences("2001-12-31", "-"), 2);
    // An empty needle counts as zero matches, not as a match at every position.
    EXPECT_EQ(CountOccurrences("2001-12-31", ""), 0);
    EXPECT_EQ(CountOccurrences("", "-"), 0);
    EXPECT_EQ(CountOccurrences("aaa", "aa"), 1);  // finds never overlap
    EXPECT_EQ(CountOccurrences("aaaa", "aa"), 2);
    // Matching is case-sensitive, so "ce" and "Ce" are not counted.
    EXPECT_EQ(CountOccurrences("CE ce Ce", "CE"), 1);
    EXPECT_EQ(CountOccurrences("1 day and 2 hours and 3", " and"), 2);
}

TEST(StrProc, RemoveKeepLeft)
{
    std::string text = "2001-12-31 CE";
    // The second argument is a set of single characters, not a substring, and the text is edited
    // in place.
    RemoveChars(text, "CE ");
    EXPECT_EQ(text, "2001-12-31");
    text = "abc";
    RemoveChars(text, "");
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(RemoveSpaces(" 1 - 120 -3-27 "), "1-120-3-27");
    // Only characters in the set survive, in their original order, and an empty set keeps nothing.
    EXPECT_EQ(KeepChars("1-120-03-27 DVG (x)", "-0123456789"), "1-120-03-27");
    EXPECT_EQ(KeepChars("abc", ""), "");
    EXPECT_EQ(LeftPart("abcdef", 3), "abc");
    EXPECT_EQ(LeftPart("abcdef", 0), "");
    // A negative count gives an empty string, and a count past the end gives the whole text.
    EXPECT_EQ(LeftPart("abcdef", -4), "");
    EXPECT_EQ(LeftPart("abcdef", 6), "abcdef");
    EXPECT_EQ(LeftPart("abcdef", 60), "abcdef");
    EXPECT_EQ(TrimSpaces("  7 "), "7");
    EXPECT_EQ(TrimSpaces("   "), "");
}

TEST(StrProc, IsNumberText)
{
    // A number may have one optional leading sign, one decimal mark ("." or ","), and spaces
    // around it, so "1,000" passes as a single mark. Inner spaces, a second sign or mark, and
    // texts with no digit are refused.
    const std::pair<const char*, bool> cases[] = {
        {"12", true},     {"-12", true},   {"+1,5", true},  {" 7 ", true},   {"1.5", true},  {"1,000", true},
        {"0", true},      {"1.5.2", false}, {"1-2", false}, {"5-3", false},  {"", false},    {"   ", false},
        {"12a", false},   {"1+", false},   {"-+1", false},  {"1 2", false},  {"-", false},   {"+", false},
        {".", false},     {",", false},
    };
    for (auto [text, isNumber] : cases)
        EXPECT_EQ(IsNumberText(text), isNumber) << '"' << text << '"';
}

TEST(StrProc, StripLeading)
{
    struct Case {
        const char* text;
        const char* prefix;
        const char* result;
    };
    // Whole copies of the prefix are removed repeatedly, so "ababa" loses two "ab" and keeps "a".
    // An empty prefix, or one longer than the text, changes nothing.
    const Case cases[] = {
        {"000120", "0", "120"}, {"0000", "0", ""}, {"ababa", "ab", "a"}, {"120", "", "120"}, {"a", "abc", "a"}};
    for (const Case& c : cases) {
        std::string text(c.text);
        StripLeading(text, c.prefix);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.prefix;
    }
}
