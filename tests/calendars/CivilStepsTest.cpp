// Common Era (and Julian) month and year steps: the day brought back into
// the new month, validity by a round trip through the day number (the core
// rolls 31 February over into March instead of refusing it).
#include "calendars/CivilSteps.h"

#include <gtest/gtest.h>

using namespace lunavex;

namespace {

EuroDate Date(int32_t y, int32_t m, int32_t d, int32_t letter = kLetterGregorian)
{
    EuroDate date{y, m, d, letter, 0, 0};
    return date;
}

} // namespace

TEST(CivilSteps, ValidityByRoundTrip)
{
    struct Case {
        EuroDate date;
        bool valid;
    };
    const Case cases[] = {
        {Date(2001, 2, 28), true},  {Date(2001, 2, 29), false}, {Date(2000, 2, 29), true},
        {Date(1900, 2, 29), false}, {Date(1900, 2, 29, kLetterJulian), true}, {Date(2001, 4, 31), false},
        {Date(2001, 13, 1), false}, {Date(2001, 0, 1), false},  {Date(2001, 1, 0), false},
        {Date(-3200, 12, 31), true}, {Date(-4, 2, 29), true},   {Date(-1, 2, 29), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCivilDate(c.date), c.valid) << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

TEST(CivilSteps, MonthAndYearStepsClampTheDay)
{
    struct Case {
        EuroDate from;
        int step;   // 0: month back, 1: month forward, else years
        EuroDate to;
    };
    const Case cases[] = {
        {Date(2001, 3, 31), 0, Date(2001, 2, 28)},
        {Date(2000, 3, 31), 0, Date(2000, 2, 29)},
        {Date(2001, 1, 31), 1, Date(2001, 2, 28)},
        {Date(2001, 5, 31), 1, Date(2001, 6, 30)},
        {Date(2001, 12, 15), 1, Date(2002, 1, 15)},
        {Date(2002, 1, 15), 0, Date(2001, 12, 15)},
        {Date(1900, 3, 31, kLetterJulian), 0, Date(1900, 2, 29, kLetterJulian)},
        {Date(2000, 2, 29), 2, Date(2001, 2, 28)},   // + 1 year
        {Date(2000, 2, 29), 3, Date(2100, 2, 28)},   // + 100 years
        {Date(2000, 2, 29), 4, Date(1996, 2, 29)},   // - 4 years
    };
    for (const Case& c : cases) {
        EuroDate d = c.from;
        if (c.step == 0 || c.step == 1)
            AddCivilMonth(d, c.step == 1);
        else
            AddCivilYears(d, c.step == 2 ? 1 : c.step == 3 ? 100 : -4);
        EXPECT_EQ(d.year, c.to.year);
        EXPECT_EQ(d.month, c.to.month);
        EXPECT_EQ(d.day, c.to.day) << c.from.year << "-" << c.from.month << "-" << c.from.day;
        EXPECT_EQ(d.valid, 1);
        EXPECT_EQ(d.jdn, CivilToJdn(c.to.year, c.to.month, c.to.day, c.to.calendar));
    }
}
