// The calendar table: its rows agree with each other and with the lists whose
// order the saved state fixes, each row's date text reads back to the day it
// was written for, and each step goes the right way by about the right
// number of days.
#include "calendars/CalendarTable.h"

#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "calendars/VkLltCal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace lunavex {
namespace {

constexpr int32_t kFirstDay = 552283;   // -3201-12-31 CE
constexpr int32_t kLastDay = 3912515;   // 6000-01-01 CE

// The date text of a short line text: "2000-01-01 CE" without " CE".
std::string DateTextOf(const std::string& shortText, std::string_view tag)
{
    const std::string suffix = " " + std::string(tag);
    if (shortText.size() <= suffix.size() || shortText.compare(shortText.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    return shortText.substr(0, shortText.size() - suffix.size());
}

TEST(CalendarTable, RowsAreConsistent)
{
    std::set<std::string_view> tags;
    std::set<int16_t> logPositions, savedBoxes, lunationRows;
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        const CalendarRow& row = CalendarRowOf(i);
        EXPECT_TRUE(tags.insert(row.tag).second) << row.tag;
        EXPECT_EQ(CalendarIndexOfTag(row.tag), i);
        EXPECT_FALSE(row.heading.empty());
        // A date line has its texts and its entry; a Julian number line neither.
        const bool date = row.julianNumber == JulianNumber::None;
        EXPECT_EQ(row.texts != nullptr, date) << row.tag;
        EXPECT_EQ(row.dayOfText != nullptr, date) << row.tag;
        EXPECT_EQ(IsJulianNumberCalendar(i), !date);
        logPositions.insert(row.logPosition);
        savedBoxes.insert(row.savedLogBox);
        EXPECT_NE(row.savedLogBox, 8);   // the two Moon boxes
        EXPECT_NE(row.savedLogBox, 9);
        if (row.lunationListIndex >= 0) {
            lunationRows.insert(row.lunationListIndex);
            EXPECT_NE(row.lunationDay, nullptr);
            EXPECT_FALSE(row.lunationTitle.empty());
            EXPECT_EQ(CalendarOfLunationListIndex(row.lunationListIndex), i);
        }
    }
    EXPECT_EQ(CalendarIndexOfTag("ce"), -1);   // letter case matters
    EXPECT_EQ(logPositions.size(), 9u);
    EXPECT_EQ(*logPositions.rbegin(), 8);
    EXPECT_EQ(savedBoxes.size(), 9u);
    EXPECT_EQ(lunationRows.size(), static_cast<size_t>(LunationListCount));
    EXPECT_EQ(*lunationRows.rbegin(), LunationListCount - 1);
    EXPECT_EQ(CalendarOfLunationListIndex(LunationListCount), -1);
    EXPECT_EQ(CalendarOfLunationListIndex(-1), -1);
    // Only the lunar week calendar's day begins at 06:00.
    for (int16_t i = 0; i < CalendarCountValue; ++i)
        EXPECT_EQ(DayBeginsAtSix(i), CalendarRowOf(i).tag == "QLW");
    // The fixed orders of the lists the saved state and the log use.
    const std::array<int16_t, 9> log = LogCalendarOrder();
    std::string logTags;
    for (int16_t i : log)
        logTags += std::string(CalendarRowOf(i).tag) + " ";
    EXPECT_EQ(logTags, "CE JC ARC VK LLT DVG QLW CJD AJD ");
}

// Every day's short text, read back through the same row, is that day: the
// texts and the entry of each calendar agree over the whole range.
TEST(CalendarTable, DateTextsReadBackToTheirDay)
{
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        const CalendarRow& row = CalendarRowOf(i);
        if (!row.texts)
            continue;
        int checked = 0;
        for (int32_t day = kFirstDay + 400; day < kLastDay - 400; day += 997) {
            const DateLineTexts texts = row.texts(day);
            const std::string text = DateTextOf(texts.shortText, row.tag);
            ASSERT_FALSE(text.empty()) << row.tag << " " << day << " " << texts.shortText;
            const DayResult back = row.dayOfText(text);
            ASSERT_TRUE(back.ok()) << row.tag << " " << text;
            ASSERT_EQ(back.day, day) << row.tag << " " << text;
            ++checked;
        }
        EXPECT_GT(checked, 3000) << row.tag;
    }
}

TEST(CalendarTable, RefusalsAreTold)
{
    struct Case {
        const char* tag;
        const char* text;
        DayStatus status;
    };
    const Case cases[] = {
        {"CE", "2001-02-29", DayStatus::Refused},   {"JC", "2001-13-01", DayStatus::Refused},
        {"ARC", "2001-14-01", DayStatus::Refused},  {"VK", "1-2-3", DayStatus::Refused},
        {"LLT", "1-1-13-1-1", DayStatus::Refused},  {"DVG", "1-1-14-1", DayStatus::Refused},
        {"QLW", "5001-14-1-1", DayStatus::BadMonth}, {"QLW", "5001-01-5-1", DayStatus::BadWeek},
        {"QLW", "5001-01-1-10", DayStatus::BadDay},  {"QLW", "5001-01-1", DayStatus::Refused},
    };
    for (const Case& c : cases) {
        const DayResult r = CalendarRowOf(CalendarIndexOfTag(c.tag)).dayOfText(c.text);
        EXPECT_EQ(r.status, c.status) << c.tag << " " << c.text;
        EXPECT_FALSE(r.ok());
    }
}

// Each calendar unit of the Move list steps its calendar forward to a later
// day and back to an earlier one, by the length of one such unit.
TEST(CalendarTable, StepsGoTheirWayByOneUnit)
{
    auto bounds = [](std::string_view tag, CalendarStep step) -> std::pair<int32_t, int32_t> {
        switch (step) {
        case CalendarStep::Week: return {6, 9};
        case CalendarStep::Month: return {27, 31};
        case CalendarStep::Year: return {350, 390};
        case CalendarStep::Century: return {36523, 36525};
        case CalendarStep::Cycle:
            if (tag == "VK") return {21850, 21980};     // 60 years
            if (tag == "DVG") return {180400, 180460};  // 470 years
            return {136000, 136150};                   // LLT: 384 lunisolar years
        }
        return {0, 0};
    };
    for (const CalendarStepUnit& unit : CalendarStepUnits) {
        const CalendarRow& row = CalendarRowOf(unit.calendar);
        ASSERT_NE(row.step, nullptr) << row.tag;
        const auto [least, most] = bounds(row.tag, unit.step);
        for (int32_t day = 2400000; day < 2500000; day += 1301) {
            for (bool forward : {true, false}) {
                const DayResult r = row.step(day, unit.step, forward);
                ASSERT_TRUE(r.ok()) << row.tag << " " << day;
                const int32_t moved = forward ? r.day - day : day - r.day;
                EXPECT_GE(moved, least) << row.tag << " " << day << " forward " << forward;
                EXPECT_LE(moved, most) << row.tag << " " << day << " forward " << forward;
            }
        }
    }
    // A calendar without steps, and a step a calendar does not have.
    EXPECT_EQ(CalendarRowOf(CalendarIndexOfTag("JC")).step, nullptr);
    EXPECT_FALSE(CalendarRowOf(CalendarIndexOfTag("ARC")).step(2451545, CalendarStep::Cycle, true).ok());
}

// The VK cycle step lands on the same year of the next cycle; where that year
// is short, or its month shorter, month and day are brought within it
// instead of the step being refused.
TEST(CalendarTable, VkCycleStepBringsTheDayWithinItsMonth)
{
    const CalendarRow& vk = CalendarRowOf(CalendarIndexOfTag("VK"));
    int clamped = 0;
    for (int32_t day = 2400000; day < 2480000; ++day) {
        VkDate date{};
        date.jdn = day;
        JdnToVkDate(date);
        if (date.day < 30 && date.month < 13)
            continue;
        const DayResult r = vk.step(day, CalendarStep::Cycle, true);
        ASSERT_TRUE(r.ok()) << VkDateText(date, 1);
        VkDate next{};
        next.jdn = r.day;
        JdnToVkDate(next);
        EXPECT_EQ(next.cycle, date.cycle + 1);
        EXPECT_EQ(next.year, date.year);
        clamped += next.month != date.month || next.day != date.day ? 1 : 0;
    }
    EXPECT_GT(clamped, 0);   // the range holds days that need the clamp
}

// A lunar week date knows its own week's length, whatever was converted
// before: the day names of a parsed date do not depend on another month.
TEST(CalendarTable, LunarWeekDayNamesFollowTheirOwnWeek)
{
    for (int32_t jdn = 2451551; jdn < 2451551 + 400; ++jdn) {
        QlwDate d;
        d.jdn = jdn;
        ASSERT_GT(JdnToQlwDate(d), 0);
        const std::string name = QlwDayNameOf(d);
        // Convert a day of another month, then read the same date from its text.
        QlwDate other;
        other.jdn = jdn + 45;
        ASSERT_GT(JdnToQlwDate(other), 0);
        QlwDate parsed;
        ASSERT_EQ(ParseQlwDate(DateTextOf(QlwDateText(d, 1), "QLW"), parsed), kQlwOk);
        EXPECT_EQ(parsed.weekLength, d.weekLength) << jdn;
        EXPECT_EQ(QlwDayNameOf(parsed), name) << jdn;
    }
}

} // namespace
} // namespace lunavex
