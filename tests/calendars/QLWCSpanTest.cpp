// The lunar week calendar serves one span of years, the same both ways:
// every day that has a QLW date converts back to its day number, and every
// QLW date that converts to a day number is that day's date.
#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"

#include <gtest/gtest.h>

#include <string>

namespace lunavex {
namespace {

// Checks both directions for each day of [firstJdn, lastJdn]; returns the
// number of days that have a QLW date.
int CheckDaysBothWays(int32_t firstJdn, int32_t lastJdn)
{
    int dated = 0;
    for (int32_t jdn = firstJdn; jdn <= lastJdn; ++jdn) {
        QlwDate date;
        date.jdn = jdn;
        if (JdnToQlwDate(date) == 0)
            continue;
        ++dated;
        QlwDate back = date;
        int16_t status = -99;
        EXPECT_EQ(QlwDateToJdn(back, status), jdn) << jdn << " " << QlwDateText(date, 1);
        EXPECT_EQ(status, kQlwOk) << jdn;
        QlwDate parsed;
        const std::string text = std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                                 std::to_string(date.week) + "-" + std::to_string(date.day);
        EXPECT_EQ(ParseQlwDate(text, parsed), kQlwOk) << text;
        EXPECT_EQ(parsed.jdn, jdn) << text;
    }
    return dated;
}

// Every date of QLW year `year` that QlwDateToJdn accepts gives a day whose
// QLW date is that date; returns the number of dates accepted.
int CheckQlwYearBothWays(int32_t year)
{
    int accepted = 0;
    for (int32_t month = 1; month <= 13; ++month)
        for (int32_t week = 1; week <= 4; ++week)
            for (int32_t day = 1; day <= 9; ++day) {
                QlwDate date;
                date.year = year;
                date.month = month;
                date.week = week;
                date.day = day;
                int16_t status = 0;
                const int32_t jdn = QlwDateToJdn(date, status);
                if (status != kQlwOk)
                    continue;
                ++accepted;
                QlwDate back;
                back.jdn = jdn;
                EXPECT_NE(JdnToQlwDate(back), 0) << year << "-" << month << "-" << week << "-" << day;
                EXPECT_EQ(back.year, year);
                EXPECT_EQ(back.month, month);
                EXPECT_EQ(back.week, week);
                EXPECT_EQ(back.day, day);
            }
    return accepted;
}

TEST(QLWCSpan, LateEndAgreesBothWays)
{
    // CE 6010-03-12 .. 12-31 would be QLW year 9010, whose end is not computed.
    const int32_t from = CivilToJdn(6009, 1, 1), to = CivilToJdn(6010, 12, 31);
    EXPECT_EQ(CivilToJdn(6010, 3, 12), 3916238);
    const int dated = CheckDaysBothWays(from, to);
    EXPECT_GT(dated, 365);
    for (int32_t jdn = 3916238; jdn <= 3916532; ++jdn) {
        QlwDate date;
        date.jdn = jdn;
        EXPECT_EQ(JdnToQlwDate(date), 0) << jdn;
    }
    EXPECT_GT(CheckQlwYearBothWays(9009), 300);
    EXPECT_EQ(CheckQlwYearBothWays(9010), 0);
}

TEST(QLWCSpan, EarlyEndAgreesBothWays)
{
    // QLW year -210 (CE -3210 from its March new moon on) has dates both ways.
    QlwDate parsed;
    ASSERT_EQ(ParseQlwDate("-0210-1-4-1", parsed), kQlwOk);
    EXPECT_EQ(parsed.jdn, 548739);
    QlwDate date;
    date.jdn = 548739;
    ASSERT_NE(JdnToQlwDate(date), 0);
    EXPECT_EQ(QlwDateText(date, 1), "-210-01-4-1 QLW");
    const int dated = CheckDaysBothWays(CivilToJdn(-3210, 1, 1), CivilToJdn(-3209, 12, 31));
    EXPECT_GE(dated, 279 + 365);
    EXPECT_GT(CheckQlwYearBothWays(-210), 300);
    EXPECT_EQ(CheckQlwYearBothWays(-211), 0);
}

} // namespace
} // namespace lunavex
