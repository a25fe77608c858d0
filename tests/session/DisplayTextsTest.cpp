// Number form of the AJD/CJD lines and the entry-box edits.
#include "session/DisplayTexts.h"
#include "platform/base/Product.h"
#include "session/MainLists.h"
#include "session/SessionState.h"

#include <gtest/gtest.h>

using namespace lunavex;

TEST(DisplayTexts, JulianDateNumbers)
{
    // Exactly four decimals are always written, rounded half up: .29166666 becomes .2917.
    // 999.99995 rounds to 1000.0000 and then gains a separator, so grouping happens after
    // rounding. An empty separator means no grouping. A multi-byte separator such as UTF-8 NBSP is
    // inserted as given.
    const struct { double value; const char* thousands; const char* decimal; const char* text; } cases[] = {
        {2451545.0, ",", ".", "2,451,545.0000"},
        {2451545.5, ".", ",", "2.451.545,5000"},
        {2451545.29166666, ",", ".", "2,451,545.2917"},
        {552283.0, ",", ".", "552,283.0000"},
        {3912515.0, "", ".", "3912515.0000"},
        {999.99995, ",", ".", "1,000.0000"},
        {2451545.5, "\xC2\xA0", ",", "2\xC2\xA0" "451\xC2\xA0" "545,5000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatJulianDateNumber(c.value, c.thousands, c.decimal), c.text);
}

TEST(DisplayTexts, ShortFormOfLineText)
{
    // The short form drops the parenthesized note and the blank before it. A text with no note
    // comes back whole, and a text that is only a note comes back empty.
    EXPECT_EQ(ShortFormOfLineText("2000-01-01 CE (Saturday, January 1, 2000)"), "2000-01-01 CE");
    EXPECT_EQ(ShortFormOfLineText("2,451,545.5000 CJD"), "2,451,545.5000 CJD");
    EXPECT_EQ(ShortFormOfLineText("(x)"), "");
    EXPECT_EQ(ShortFormOfLineText(""), "");
}

TEST(DisplayTexts, EntryWithTime)
{
    // Any existing h:mm or hh:mm after the tag is replaced and surrounding blanks are trimmed.
    // With no time, " 14:28" is appended. "ab" and the empty text come back unchanged, while
    // ":12345" and "1:2345", which are not read as times, get the time appended.
    const struct { const char* entry; const char* result; } cases[] = {
        {"2003-05-05 CE 09:30", "2003-05-05 CE 14:28"},
        {"2003-05-05 CE 9:05", "2003-05-05 CE 14:28"},
        {"  2003-05-05 CE  ", "2003-05-05 CE 14:28"},
        {"2003-05-05 CE", "2003-05-05 CE 14:28"},
        {"ab", "ab"},
        {"", ""},
        {":12345", ":12345 14:28"},
        {"1:2345", "1:2345 14:28"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryWithTime(c.entry, "14:28"), c.result) << c.entry;
}

TEST(SessionConstants, CalendarTableAndTitle)
{
    // Tags are matched exactly, including case: "vk" and the empty tag give -1.
    std::array<std::string, 9> tags;
    for (size_t i = 0; i < 9; ++i)
        tags[i] = std::string(CalendarTable[i].tag);
    EXPECT_EQ(CalendarIndexOfTagIn(tags, "VK"), 3);
    EXPECT_EQ(CalendarIndexOfTagIn(tags, "vk"), -1);
    EXPECT_EQ(CalendarIndexOfTagIn(tags, ""), -1);
    EXPECT_EQ(CalendarIndexOfTagIn(tags, "QLW"), 8);
    EXPECT_EQ(CalendarTable[5].heading, "Dorran-Varnel Goddess");
    EXPECT_EQ(WindowTitleText(), "Lunavex 1.02");
}

TEST(MainLists, ContentsAndItemData)
{
    const auto steps = MoveStepEntries();
    ASSERT_EQ(steps.size(), 20u);
    EXPECT_EQ(steps[2].text, "1 day");
    EXPECT_EQ(steps[19].text, "1 QLW year");
    ASSERT_EQ(RefreshPeriodEntries().size(), 5u);
    EXPECT_EQ(RefreshPeriodEntries()[2].text, "1");
    const auto targets = TargetEntries();
    ASSERT_EQ(targets.size(), 18u);
    // The first four target rows carry phase numbers 2, 0, 1, 3 as item data, not their row order.
    const int phases[] = {2, 0, 1, 3};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(targets[i].itemData, phases[i]);
    EXPECT_EQ(targets[5].text, "");
    EXPECT_EQ(targets[13].text, "Eclipse in same saros series");
    EXPECT_EQ(targets[15].text, "Coincidence of 1sts of month");
    // The rows seen from the user's place come after every older row.
    EXPECT_EQ(targets[16].text, "Next solar eclipse visible here");
    EXPECT_EQ(targets[17].text, "Next lunar eclipse visible here");
    ASSERT_EQ(MonthCalendarEntries().size(), 5u);
    EXPECT_EQ(MonthCalendarEntries()[4].text, "Quorin Lunar Week dates");
}

TEST(MainLists, TargetRowsAndSearchTargetsMapBothWays)
{
    const auto entries = TargetEntries();
    ASSERT_EQ(TargetListRowCount(), static_cast<int16_t>(entries.size()));
    int rowsWithTarget = 0;
    for (int16_t row = 0; row < TargetListRowCount(); ++row) {
        const TargetChoice target = TargetOfListRow(row);
        // A row with no target must be a blank separator row.
        if (!target) {
            EXPECT_EQ(entries[static_cast<size_t>(row)].text, "") << row;
            continue;
        }
        ++rowsWithTarget;
        EXPECT_EQ(ListRowOfTarget(target), row);
        EXPECT_EQ(SearchTargetName(*target), entries[static_cast<size_t>(row)].text);
        // Only targets that are phases carry a phase; for those, it must equal the row's item
        // data.
        if (PhaseOfTarget(*target) >= 0) {
            EXPECT_EQ(PhaseOfTarget(*target), entries[static_cast<size_t>(row)].itemData) << row;
        }
    }
    // Every target has its one row; the rows the saved state stores.
    EXPECT_EQ(rowsWithTarget, static_cast<int>(SearchTarget::LunarEclipseVisibleHere) + 1);
    // These rows are what the saved state stores, so each must keep mapping to the same target in
    // both directions.
    const std::pair<int16_t, SearchTarget> fixed[] = {
        {0, SearchTarget::FullMoon},           {4, SearchTarget::Quarter},
        {6, SearchTarget::Eclipse},            {11, SearchTarget::TotalSolarEclipse},
        {13, SearchTarget::SameSaros},         {15, SearchTarget::Coincidence},
    };
    for (const auto& [row, target] : fixed) {
        EXPECT_EQ(TargetOfListRow(row), target) << row;
        EXPECT_EQ(ListRowOfTarget(target), row);
    }
    EXPECT_EQ(TargetOfListRow(5), std::nullopt);
    EXPECT_EQ(TargetOfListRow(14), std::nullopt);
    EXPECT_EQ(TargetOfListRow(-1), std::nullopt);
    EXPECT_EQ(TargetOfListRow(TargetListRowCount()), std::nullopt);
    // With no target, the list selects row 5, the first blank row, which itself maps back to
    // nullopt.
    EXPECT_EQ(ListRowOfTarget(std::nullopt), 5);   // no target: the first blank row
}
