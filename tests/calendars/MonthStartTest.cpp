// The first day of a month from the calendar table (monthStart) against the
// date lines: the day it gives reads day 1 of its month (for the triday and
// lunar week calendars: triday or week 1, day 1), no day between it and
// the day asked for reads day 1, and the Month step from a first day lands
// on the next first day. Days sampled over the whole range, -3200..6000 CE.
#include "calendars/CalendarTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace lunavex {
namespace {

// The numbers of a short date text ("128-07-09-1 LLT" -> 128 7 9 1).
std::vector<long> Fields(const std::string& text)
{
    std::vector<long> out;
    const std::string date = text.substr(0, text.find(' '));
    size_t start = !date.empty() && date[0] == '-' ? 1 : 0;
    while (start <= date.size()) {
        size_t dash = date.find('-', start);
        if (dash == std::string::npos)
            dash = date.size();
        out.push_back(std::strtol(date.substr(start, dash - start).c_str(), nullptr, 10));
        start = dash + 1;
    }
    return out;
}

bool ReadsFirstDay(int16_t calendar, int32_t day)
{
    const std::vector<long> f = Fields(CalendarRowOf(calendar).texts(day).shortText);
    const bool two = calendar == CalLLT || calendar == CalQLW;
    return f.size() >= 3 && f.back() == 1 && (!two || f[f.size() - 2] == 1);
}

TEST(MonthStartTest, TheFirstDayTheDateLinesShow)
{
    constexpr int32_t kFirst = 552648;    // about -3200-01-01 CE
    constexpr int32_t kLast = 3912150;    // about 5999-01-01 CE
    for (const int16_t calendar : {CalARC, CalVK, CalLLT, CalDVG, CalQLW}) {
        const CalendarRow& row = CalendarRowOf(calendar);
        ASSERT_NE(row.monthStart, nullptr) << row.tag;
        int failures = 0;
        for (int32_t day = kFirst; day <= kLast && failures < 5; day += 997) {
            const DayResult start = row.monthStart(day);
            ASSERT_TRUE(start.ok()) << row.tag << " " << day;
            const bool good = start.day <= day && day - start.day < 40 && ReadsFirstDay(calendar, start.day);
            bool noneBetween = true;
            for (int32_t d = start.day + 1; d <= day; ++d)
                noneBetween = noneBetween && !ReadsFirstDay(calendar, d);
            const DayResult next = row.step(start.day, CalendarStep::Month, true);
            bool nextIsFirst = next.ok() && next.day > start.day && ReadsFirstDay(calendar, next.day);
            for (int32_t d = start.day + 1; nextIsFirst && d < next.day; ++d)
                nextIsFirst = !ReadsFirstDay(calendar, d);
            if (!good || !noneBetween || !nextIsFirst) {
                ++failures;
                ADD_FAILURE() << row.tag << " day " << day << " (" << row.texts(day).shortText << "): month start "
                              << start.day << " (" << row.texts(start.day).shortText << "), next " << next.day;
            }
        }
    }
    // Every other calendar has none.
    for (const int16_t calendar : {CalCE, CalJC, CalCJD, CalAJD})
        EXPECT_EQ(CalendarRowOf(calendar).monthStart, nullptr);
}

} // namespace
} // namespace lunavex
