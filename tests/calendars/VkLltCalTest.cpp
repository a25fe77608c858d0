// The solilunar and triday calendar module: texts, names, steps and clamps,
// parsing, and the round trip date -> text -> date over the supported range.
#include "calendars/VkLltCal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace lunavex {
namespace {

// These bound the supported day range, and the whole-range walks below run from the first to the
// last.
constexpr int32_t kFirstJdn = 552283;
constexpr int32_t kLastJdn = 3912515;
// The int32 limits build records with extreme fields.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

VkDate vk(int32_t cycle, int32_t year, int32_t month, int32_t day)
{
    // Only the date fields are set. The four trailing fields, among them jdn and valid, start at
    // zero.
    return VkDate{cycle, year, month, day, 0, 0, 0, 0};
}

LltDate llt(int32_t cycle, int32_t year, int32_t month, int32_t triday, int32_t day)
{
    return LltDate{cycle, year, month, triday, day, 0, 0};
}

VkDate vkOfJdn(int32_t jdn)
{
    // Value-initialising first leaves every field that the conversion does not fill at zero.
    VkDate d{};
    d.jdn = jdn;
    JdnToVkDate(d);
    return d;
}

LltDate lltOfJdn(int32_t jdn)
{
    LltDate d{};
    d.jdn = jdn;
    JdnToLltDate(d);
    return d;
}

// The text without its tag (" VK", " LLT"), as the date entry hands it on.
std::string withoutTag(const std::string& text)
{
    // rfind finds the space before the tag. If there were no space, npos would make substr keep
    // the whole text.
    return text.substr(0, text.rfind(' '));
}

TEST(VkLltCal, VkTextsByForm)
{
    // Form 1 is numeric, form 2 adds the month name in parentheses, and form 4 is a sentence;
    // forms 0, 3 and 5 give an empty string. Year, month and day are padded to two digits, and the
    // cycle is not. Cycle 0 is left out of the sentence but kept as "0-" in form 1.
    struct Case { VkDate date; int16_t form; const char* text; };
    const Case cases[] = {
        {vk(104, 6, 7, 29), 1, "104-06-07-29 VK"},
        {vk(104, 6, 7, 29), 2, "104-06-07-29 VK (Galileo 29, 104-6)"},
        {vk(104, 6, 7, 29), 4, "The 29th day of Galileo in the year 6, cycle 104"},
        {vk(0, 41, 13, 1), 1, "0-41-13-01 VK"},
        {vk(0, 41, 13, 1), 4, "The 1st day of Messier in the year 41"},
        {vk(-3, 7, 2, 22), 1, "-3-07-02-22 VK"},
        {vk(-3, 7, 2, 22), 2, "-3-07-02-22 VK (Bessel 22, -3-7)"},
        {vk(-3, 7, 2, 22), 4, "The 22nd day of Bessel in the year 7, cycle -3"},
        {vk(86, 41, 9, 13), 4, "The 13th day of Ibn Yunus in the year 41, cycle 86"},
        {vk(104, 6, 7, 29), 3, ""},
        {vk(104, 6, 7, 29), 0, ""},
        {vk(104, 6, 7, 29), 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VkDateText(c.date, c.form), c.text) << "form " << c.form;
    // The display's example, from a day number: 2026-12-06 is 87-06-11-28 VK.
    EXPECT_EQ(VkDateText(vkOfJdn(2461381), 2), "87-06-11-28 VK (Kepler 28, 87-6)");
}

TEST(VkLltCal, LltTextsByForm)
{
    // In LLT texts cycle 0 is left out even from form 1, the year is padded to three digits, and
    // form 3 writes "Cycle" with a capital. The day name follows the day within the triday: 1
    // Sophiesday, 2 Zoesday, 3 Norasday.
    struct Case { LltDate date; int16_t form; const char* text; };
    const Case cases[] = {
        {llt(2, 99, 4, 6, 1), 1, "2-099-04-06-1 LLT"},
        {llt(2, 99, 4, 6, 1), 2, "2-099-04-06-1 LLT (Sophiesday 6 Phaionios 99)"},
        {llt(2, 99, 4, 6, 1), 3, "Sophiesday in the 6th triday of Phaionios in the year 99, Cycle 2"},
        {llt(0, 99, 4, 6, 1), 1, "099-04-06-1 LLT"},
        {llt(0, 99, 4, 6, 1), 3, "Sophiesday in the 6th triday of Phaionios in the year 99"},
        {llt(-1, 384, 12, 10, 3), 1, "-1-384-12-10-3 LLT"},
        {llt(-1, 384, 12, 10, 3), 3, "Norasday in the 10th triday of Eleleth in the year 384, Cycle -1"},
        {llt(0, 131, 7, 2, 2), 2, "131-07-02-2 LLT (Zoesday 2 Mellephaneus 131)"},
        {llt(0, 131, 7, 3, 2), 3, "Zoesday in the 3rd triday of Mellephaneus in the year 131"},
        {llt(2, 99, 4, 6, 1), 4, ""},
        {llt(2, 99, 4, 6, 1), 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LltDateText(c.date, c.form), c.text) << "form " << c.form;
    EXPECT_EQ(LltDateText(lltOfJdn(2461381), 1), "131-07-10-3 LLT");   // 2026-12-06
}

TEST(VkLltCal, NameTables)
{
    // The initials run A to M in month order, which ties each of the 13 names to its place.
    const std::string initials = "ABCDEFGHIJKLM";
    for (int32_t m = 1; m <= 13; ++m) {
        ASSERT_FALSE(VkMonthNameOf(m).empty());
        EXPECT_EQ(VkMonthNameOf(m)[0], initials[m - 1]) << m;
    }
    EXPECT_EQ(VkMonthNameOf(1), "Aristarchus");
    EXPECT_EQ(VkMonthNameOf(13), "Messier");
    EXPECT_EQ(LltMonthNameOf(7), "Mellephaneus");
    EXPECT_EQ(LltMonthShortNameOf(7), "Mellephan.");
    // Month 7 is the only month whose short name differs from its full name.
    for (int32_t m = 1; m <= 12; ++m)
        if (m != 7) {
            EXPECT_EQ(LltMonthShortNameOf(m), LltMonthNameOf(m));
        }
    EXPECT_EQ(LltMonthNameOf(1), "Armedon");
    EXPECT_EQ(LltMonthNameOf(12), "Eleleth");
    EXPECT_EQ(LltDayNameOf(1), "Sophiesday");
    EXPECT_EQ(LltDayNameOf(3), "Norasday");
    // Any number outside 1..13, including the int32 limits, gives an empty name.
    for (int32_t bad : {kMin, -1, 0, 14, kMax})
        EXPECT_EQ(VkMonthNameOf(bad), "");
    for (int32_t bad : {kMin, -1, 0, 13, kMax}) {
        EXPECT_EQ(LltMonthNameOf(bad), "");
        EXPECT_EQ(LltMonthShortNameOf(bad), "");
    }
    for (int32_t bad : {0, 4, -1})
        EXPECT_EQ(LltDayNameOf(bad), "");
}

TEST(VkLltCal, VkStepsAtTheEndsOfYearsAndCycles)
{
    // 86-40 has 12 months, 86-41 has 13; find a long year 60 for the cycle edge.
    ASSERT_EQ(VkMonthsInYear(40, 86), 12);
    ASSERT_EQ(VkMonthsInYear(41, 86), 13);
    // Both searches stop at the first cycle from 0 upward whose year 60 has the wanted number of
    // months. The argument order is year first, then cycle.
    int32_t longCycle = 0;
    while (VkMonthsInYear(60, longCycle) != 13)
        ++longCycle;
    int32_t shortCycle = 0;
    while (VkMonthsInYear(60, shortCycle) != 12)
        ++shortCycle;
    struct Case { const char* what; VkDate from; bool forward; VkDate to; };
    // Day 5 keeps day clamping out of these cases, so they test only the carry of month, year and
    // cycle.
    const Case cases[] = {
        {"month 12 of a 12-month year", vk(86, 40, 12, 5), true, vk(86, 41, 1, 5)},
        {"month 12 of a long year", vk(86, 41, 12, 5), true, vk(86, 41, 13, 5)},
        {"month 13", vk(86, 41, 13, 5), true, vk(86, 42, 1, 5)},
        {"year 60, month 13", vk(longCycle, 60, 13, 5), true, vk(longCycle + 1, 1, 1, 5)},
        {"year 60, month 12", vk(shortCycle, 60, 12, 5), true, vk(shortCycle + 1, 1, 1, 5)},
        {"back from month 1 into a long year", vk(86, 42, 1, 5), false, vk(86, 41, 13, 5)},
        {"back from month 1 into a 12-month year", vk(86, 41, 1, 5), false, vk(86, 40, 12, 5)},
        {"back from year 1, month 1", vk(longCycle + 1, 1, 1, 5), false, vk(longCycle, 60, 13, 5)},
        {"back within a year", vk(86, 41, 7, 5), false, vk(86, 41, 6, 5)},
    };
    // Comparing form-1 texts compares cycle, year, month and day in a single check.
    for (const Case& c : cases) {
        VkDate d = c.from;
        AddVkMonth(d, c.forward);
        EXPECT_EQ(VkDateText(d, 1), VkDateText(c.to, 1)) << c.what;
    }
    // The year step from month 13 of a long year into a 12-month year gives month 12.
    VkDate d = vk(86, 41, 13, 5);
    AddVkYear(d, true);
    EXPECT_EQ(VkDateText(d, 1), "86-42-12-05 VK");
    d = vk(86, 41, 13, 5);
    AddVkYear(d, false);
    EXPECT_EQ(VkDateText(d, 1), "86-40-12-05 VK");
    // A year step past year 60 carries into year 1 of the next cycle and keeps the month and day.
    d = vk(shortCycle, 60, 3, 5);
    AddVkYear(d, true);
    EXPECT_EQ(VkDateText(d, 1), VkDateText(vk(shortCycle + 1, 1, 3, 5), 1));
    // Stepping back from year 1 lands in year 60 of the previous cycle.
    d = vk(86, 1, 3, 5);
    AddVkYear(d, false);
    EXPECT_EQ(VkDateText(d, 1), "85-60-03-05 VK");
    // The cycle step changes the cycle and nothing else.
    d = vk(86, 41, 13, 30);
    AddVkCycle(d, true);
    EXPECT_EQ(VkDateText(d, 1), "87-41-13-30 VK");
    AddVkCycle(d, false);
    AddVkCycle(d, false);
    EXPECT_EQ(VkDateText(d, 1), "85-41-13-30 VK");
}

TEST(VkLltCal, VkStepsClampTheDayToTheMonth)
{
    // Day 30 into a 29-day month becomes 29, in both steps.
    int checked = 0;
    // This scans 3000 consecutive days from a fixed start and acts on each day 30. The month step
    // must clamp to exactly the new month's length. The year step only has to stay within it,
    // because the same month a year later may still have 30 days.
    for (int32_t jdn = 2451550; jdn < 2451550 + 3000; ++jdn) {
        VkDate d = vkOfJdn(jdn);
        if (d.day != 30)
            continue;
        VkDate month = d;
        AddVkMonth(month, true);
        EXPECT_EQ(month.day, VkMonthLength(month));
        VkDate year = d;
        AddVkYear(year, true);
        EXPECT_LE(year.day, VkMonthLength(year));
        // The clamped results must convert, which shows they are valid dates.
        EXPECT_TRUE(VkDateToJdn(month));
        EXPECT_TRUE(VkDateToJdn(year));
        ++checked;
    }
    // Requiring more than 40 hits guards against a scan that quietly tests nothing.
    EXPECT_GT(checked, 40);
}

// Over the whole range: one month step from the first day of every month lands
// on the first day of the next month, and one year step from the first day of
// every year on the first day of the next year; and back.
TEST(VkLltCal, VkStepsWalkTheWholeRange)
{
    int64_t months = 0, years = 0;
    const VkDate start = vkOfJdn(kFirstJdn);
    // jdn minus (day - 1) is the first day of kFirstJdn's month, and adding that month's length
    // reaches the first day of the next month. For example, day 10 of a 30-day month gives
    // kFirstJdn + 21.
    for (int32_t jdn = kFirstJdn - start.day + 1 + VkMonthLength(start); jdn <= kLastJdn;) {
        const VkDate first = vkOfJdn(jdn);
        ASSERT_EQ(first.day, 1) << jdn;
        const int16_t length = VkMonthLength(first);
        VkDate next = first;
        AddVkMonth(next, true);
        ASSERT_TRUE(VkDateToJdn(next));
        // From day 1, a month step must advance by exactly the length of the month it leaves.
        ASSERT_EQ(next.jdn, jdn + length) << VkDateText(first, 1);
        VkDate back = next;
        AddVkMonth(back, false);
        ASSERT_TRUE(VkDateToJdn(back));
        ASSERT_EQ(back.jdn, jdn);
        // The year step is checked only from month 1, day 1, where no clamping can happen. Years
        // are counted as cycle*60 + year in 64 bits, so year 60 to year 1 of the next cycle counts
        // as +1.
        if (first.month == 1) {
            VkDate nextYear = first;
            AddVkYear(nextYear, true);
            ASSERT_TRUE(VkDateToJdn(nextYear));
            // Deriving the date again from its day number confirms that the step gave a canonical
            // first day of the year, not just a date that converts.
            const VkDate expected = vkOfJdn(nextYear.jdn);
            ASSERT_EQ(expected.month, 1);
            ASSERT_EQ(expected.day, 1);
            ASSERT_EQ(int64_t{expected.cycle} * 60 + expected.year, int64_t{first.cycle} * 60 + first.year + 1);
            ++years;
        }
        ++months;
        jdn += length;
    }
    // The counts are printed for information and are not asserted.
    std::cout << "VK months stepped: " << months << ", years: " << years << "\n";
}

TEST(VkLltCal, LltStepsAndClamps)
{
    // LLT months have 10 tridays of 3 days, except month 6, which ends at triday 9, and month 12,
    // whose length depends on the year. A step into a shorter month clamps to its last day, so
    // triday 10, day 2 becomes triday 9, day 3. A cycle has 384 years.
    struct Case { const char* what; LltDate from; bool forward; bool year; LltDate to; };
    const Case cases[] = {
        {"month 5, triday 10 into month 6", llt(0, 1, 5, 10, 2), true, false, llt(0, 1, 6, 9, 3)},
        {"month 7, triday 10 back into month 6", llt(0, 1, 7, 10, 1), false, false, llt(0, 1, 6, 9, 3)},
        {"month 11, triday 10 into a short month 12", llt(0, 1, 11, 10, 1), true, false, llt(0, 1, 12, 9, 3)},
        {"month 11, triday 10 into a long month 12", llt(0, 9, 11, 10, 1), true, false, llt(0, 9, 12, 10, 1)},
        {"month 12 into the next year", llt(0, 9, 12, 10, 2), true, false, llt(0, 10, 1, 10, 2)},
        {"month 12 of year 384 into the next cycle", llt(0, 384, 12, 10, 2), true, false, llt(1, 1, 1, 10, 2)},
        {"month 1 of year 1 back into the last cycle", llt(0, 1, 1, 10, 2), false, false, llt(-1, 384, 12, 10, 2)},
        {"month 1 back into a short year", llt(0, 2, 1, 10, 2), false, false, llt(0, 1, 12, 9, 3)},
        {"year step from a long month 12", llt(0, 9, 12, 10, 1), true, true, llt(0, 10, 12, 9, 3)},
        {"year step back from year 1", llt(3, 1, 6, 9, 2), false, true, llt(2, 384, 6, 9, 2)},
        {"year step past year 384", llt(3, 384, 6, 9, 2), true, true, llt(4, 1, 6, 9, 2)},
    };
    // Year 1 has a short month 12 and year 9 a long one, and the cases depend on this.
    ASSERT_EQ(num_tridays_in_12th_month(1), 9);
    ASSERT_EQ(num_tridays_in_12th_month(9), 10);
    for (const Case& c : cases) {
        LltDate d = c.from;
        if (c.year)
            AddLltYear(d, c.forward);
        else
            AddLltMonth(d, c.forward);
        EXPECT_EQ(LltDateText(d, 1), LltDateText(c.to, 1)) << c.what;
        // Every stepped record must also convert to a day number.
        EXPECT_TRUE(LltDateToJdn(d)) << c.what;
    }
    LltDate d = llt(0, 99, 4, 6, 1);
    // A cycle step changes the cycle and leaves the year, month, triday and day as they were.
    AddLltCycle(d, true);
    EXPECT_EQ(LltDateText(d, 1), "1-099-04-06-1 LLT");
}

TEST(VkLltCal, LltStepsWalkTheWholeRange)
{
    int64_t months = 0;
    // Each pass starts on the first day of a month, except the first pass, which may begin in the
    // middle of kFirstJdn's month.
    for (int32_t jdn = kFirstJdn; jdn <= kLastJdn;) {
        const LltDate first = lltOfJdn(jdn);
        ASSERT_TRUE((first.triday == 1 && first.day == 1) || jdn == kFirstJdn);
        LltDate next = first;
        AddLltMonth(next, true);
        ASSERT_TRUE(LltDateToJdn(next));
        LltDate back = next;
        AddLltMonth(back, false);
        ASSERT_TRUE(LltDateToJdn(back));
        ASSERT_EQ(back.jdn, jdn);
        if (first.triday == 1 && first.day == 1) {
            // The expected length is 27 days for month 6, 3 days per triday for month 12, and 30
            // days otherwise.
            const int32_t length = first.month == 6 ? 27 : first.month == 12 ? 3 * num_tridays_in_12th_month(first.year) : 30;
            ASSERT_EQ(next.jdn, jdn + length) << LltDateText(first, 1);
            ++months;
        }
        // This rewinds from the stepped date to the first day of its month; for example, triday 4,
        // day 2 lies 3*3 + 1 = 10 days after it. The rewind matters after the first pass, whose
        // step from mid-month lands mid-month.
        jdn = next.jdn - 3 * (next.triday - 1) - (next.day - 1);   // first day of the next month
    }
    std::cout << "LLT months stepped: " << months << "\n";
}

TEST(VkLltCal, LltDateToJdnLeavesARefusedRecordAlone)
{
    // Month 6 has no triday 10, so the conversion refuses, and the preset jdn must stay as it was.
    LltDate d = llt(0, 1, 6, 10, 1);
    d.jdn = 777;
    EXPECT_FALSE(LltDateToJdn(d));
    EXPECT_EQ(d.jdn, 777);
    // Month 13 does not exist in 86-40, a 12-month year, so the record keeps valid at 0 and its
    // jdn.
    VkDate v = vk(86, 40, 13, 1);
    v.jdn = 777;
    EXPECT_FALSE(VkDateToJdn(v));
    EXPECT_EQ(v.valid, 0);
    EXPECT_EQ(v.jdn, 777);
}

TEST(VkLltCal, ParsersChooseTheirForm)
{
    struct Case { const char* text; bool ok; LltDate date; };
    // As these cases show, the parser picks its form from the number of '-' characters, and a
    // leading minus counts. Three give a cycle-0 date, four a date with a cycle, and five with a
    // leading minus a negative cycle.
    const Case cases[] = {
        {"99-4-6-1", true, llt(0, 99, 4, 6, 1)},
        {"2-99-4-6-1", true, llt(2, 99, 4, 6, 1)},
        {"-2-99-4-6-1", true, llt(-2, 99, 4, 6, 1)},
        {"99-4-6", false, {}},
        {"-99-4-6-1", false, {}},          // four "-": the long form, which lacks a number
        {"1-2-99-4-6-1", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // Starting from a filled record means a successful parse must overwrite every date field.
        LltDate d = llt(5, 5, 5, 5, 5);
        EXPECT_EQ(ParseLltDate(c.text, d), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(LltDateText(d, 1), LltDateText(c.date, 1)) << c.text;
        }
    }
    VkDate v{};
    EXPECT_TRUE(ParseVkDate("86-41-13-17", v));
    EXPECT_TRUE(VkDateToJdn(v));
    // Day 2452275 is 2001-12-31 in the Gregorian calendar, according to the calconv tests.
    EXPECT_EQ(v.jdn, 2452275);
    EXPECT_TRUE(ParseVkDate("-3-7-2-9", v));
    EXPECT_EQ(v.cycle, -3);
    EXPECT_FALSE(ParseVkDate("86-41-13", v));
    EXPECT_FALSE(ParseVkDate(std::string_view("86-41-13-17\0-5", 14), v));   // a zero inside the text
    LltDate l{};
    // The explicit length keeps the characters after the zero inside the view, so the parser sees
    // them and refuses.
    EXPECT_FALSE(ParseLltDate(std::string_view("99-4-6-1\0-1", 11), l));
}

// Every 7th day of the range: the short text, without its tag, parses back to the same day.
TEST(VkLltCal, ShortTextsParseBackToTheSameDay)
{
    int64_t failures = 0;
    // Stopping after 10 failures keeps the output short when the round trip is broken everywhere.
    for (int32_t jdn = kFirstJdn; jdn <= kLastJdn && failures < 10; jdn += 7) {
        VkDate v{};
        LltDate l{};
        // Because of short-circuiting, the LLT half runs only when the VK half passes, and a
        // failing day counts once.
        if (!ParseVkDate(withoutTag(VkDateText(vkOfJdn(jdn), 1)), v) || !VkDateToJdn(v) || v.jdn != jdn ||
            !ParseLltDate(withoutTag(LltDateText(lltOfJdn(jdn), 1)), l) || !LltDateToJdn(l) || l.jdn != jdn) {
            ++failures;
            ADD_FAILURE() << "JDN " << jdn << ": " << VkDateText(vkOfJdn(jdn), 1) << ", " << LltDateText(lltOfJdn(jdn), 1);
        }
    }
    EXPECT_EQ(failures, 0);
}

// Random and malformed texts: random characters, and valid texts with
// characters inserted, deleted or replaced. Never a crash, never a hang; what
// parses either converts or is refused.
TEST(VkLltCal, ParsersSurviveRandomAndMalformedTexts)
{
    std::mt19937 rng(4242);
    // '-' appears twice, so dashes are drawn twice as often and the random texts look more like
    // dates.
    const std::string alphabet = "0123456789-- \t+.,/:()VKLT\x80\xff";
    int parsedVk = 0, parsedLlt = 0, convertedVk = 0, convertedLlt = 0;
    for (int n = 0; n < 6000; ++n) {
        std::string text;
        // Even n gives up to 47 random characters. Odd n gives the real text of a random day, VK
        // when n%4 == 1 and LLT otherwise, with one to three edits.
        if (n % 2 == 0) {
            const int length = static_cast<int>(rng() % 48);
            for (int i = 0; i < length; ++i)
                text += alphabet[rng() % alphabet.size()];
        } else {
            // Most of these day numbers lie far outside the supported range, so the texts carry
            // extreme fields.
            const int32_t jdn = static_cast<int32_t>(rng());   // any 32-bit day number
            text = withoutTag(n % 4 == 1 ? VkDateText(vkOfJdn(jdn), 1) : LltDateText(lltOfJdn(jdn), 1));
            const int edits = 1 + static_cast<int>(rng() % 3);
            // The empty check stops the edits on a text that has lost every character, where rng()
            // % text.size() would divide by zero.
            for (int e = 0; e < edits && !text.empty(); ++e) {
                const std::size_t at = rng() % text.size();
                switch (rng() % 3) {
                case 0: text.erase(at, 1); break;
                case 1: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
                default: text[at] = alphabet[rng() % alphabet.size()]; break;
                }
            }
        }
        VkDate v{};
        if (ParseVkDate(text, v)) {
            ++parsedVk;
            convertedVk += VkDateToJdn(v);
            // Steps and texts run on every parsed record, whether it converted or not, so refused
            // records are exercised too.
            AddVkMonth(v, n % 3 == 0);
            AddVkYear(v, n % 5 == 0);
            VkDateText(v, 2);
        }
        LltDate l{};
        if (ParseLltDate(text, l)) {
            ++parsedLlt;
            convertedLlt += LltDateToJdn(l);
            AddLltMonth(l, n % 3 == 0);
            AddLltYear(l, n % 5 == 0);
            LltDateText(l, 3);
        }
    }
    std::cout << "of 6000 texts: VK parsed " << parsedVk << " (converted " << convertedVk << "), LLT parsed "
              << parsedLlt << " (converted " << convertedLlt << ")\n";
    EXPECT_GT(parsedVk, 100);    // the edited texts reach the conversions, not only the refusals
    EXPECT_GT(parsedLlt, 100);
}

// Records with fields at the int32 limits: steps and texts neither overflow nor crash.
TEST(VkLltCal, ExtremeRecordsAreHarmless)
{
    // a supplies the cycle and day, and b the year and month, mixing the int32 limits with the
    // edges 13, 60 and 384.
    for (int32_t a : {kMin, -1, 0, 1, 13, 60, 384, kMax}) {
        for (int32_t b : {kMin, 0, 1, 12, 13, kMax}) {
            for (bool forward : {false, true}) {
                VkDate v = vk(a, b, b, a);
                AddVkMonth(v, forward);
                AddVkYear(v, forward);
                AddVkCycle(v, forward);
                // The result is ignored; only the absence of a crash and a non-empty text are
                // checked.
                VkDateToJdn(v);
                EXPECT_FALSE(VkDateText(v, 2).empty());
                LltDate l = llt(a, b, b, a, b);
                AddLltMonth(l, forward);
                AddLltYear(l, forward);
                AddLltCycle(l, forward);
                LltDateToJdn(l);
                EXPECT_FALSE(LltDateText(l, 3).empty());
            }
        }
    }
    VkDate top = vk(kMax, 60, 12, 1);
    AddVkMonth(top, true);   // the next year would need cycle 2^31: unchanged
    EXPECT_EQ(top.cycle, kMax);
    EXPECT_EQ(top.year, 60);
    LltDate bottom = llt(kMin, 1, 1, 1, 1);
    // Stepping back from cycle kMin, year 1, month 1 would need a cycle below kMin, so the record
    // is left unchanged.
    AddLltMonth(bottom, false);
    EXPECT_EQ(bottom.cycle, kMin);
    EXPECT_EQ(bottom.month, 1);
    // Form 1 prints each field raw, so negative fields produce the double dashes.
    EXPECT_EQ(VkDateText(vk(kMin, kMin, kMin, kMin), 1), "-2147483648--2147483648--2147483648--2147483648 VK");
}

} // namespace
} // namespace lunavex
