// The astronomy engine finds the Gregorian year of a day on its own (it
// knows no calendar); it must agree with the Common Era calendar of DatePr2
// on every year boundary of the days it reads (0 .. 10 000 000).
#include "astronomy/TimeScales.h"
#include "calendars/DatePr2.h"

#include <gtest/gtest.h>

#include <random>

namespace lunavex {
namespace {

TEST(GregorianYearOfDay, AgreesWithTheCommonEraCalendar)
{
    const int32_t first = JdnToCivil(0).year, last = JdnToCivil(10000000).year;
    EXPECT_EQ(GregorianYearOfDay(0), first);
    EXPECT_EQ(GregorianYearOfDay(10000000), last);
    for (int32_t year = first + 1; year <= last; ++year) {
        const int32_t newYear = CivilToJdn(year, 1, 1);
        ASSERT_EQ(GregorianYearOfDay(newYear), year) << year;
        ASSERT_EQ(GregorianYearOfDay(newYear - 1), year - 1) << year;
    }
    std::mt19937 rng(5);
    std::uniform_int_distribution<int32_t> day(0, 10000000);
    for (int i = 0; i < 100000; ++i) {
        const int32_t jdn = day(rng);
        ASSERT_EQ(GregorianYearOfDay(jdn), JdnToCivil(jdn).year) << jdn;
    }
}

} // namespace
} // namespace lunavex
