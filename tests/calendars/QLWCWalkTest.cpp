// The lunar week calendar day by day over every day of 1600-2400 CE: the
// date advances by one day, weeks, months and years roll over only at their
// ends, and every date converts back to its day number.
#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "tests/calendars/QLWCWalkChecks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace lunavex {
namespace {

using test::convert;
using test::Converted;
using test::followsOn;
using test::text;
using test::wellFormed;

TEST(QLWCWalk, EveryDayOf1600To2400)
{
    const auto started = std::chrono::steady_clock::now();
    const int32_t first = CivilToJdn(1600, 1, 1);
    const int32_t last = CivilToJdn(2400, 12, 31);
    Converted prev = convert(first - 1);
    int failures = 0;
    int64_t years = 0, thirteenMonthYears = 0;
    for (int32_t jdn = first; jdn <= last && failures < 10; ++jdn) {
        const Converted cur = convert(jdn);
        if (!wellFormed(cur, jdn) || !followsOn(prev, cur)) {
            ++failures;
            ADD_FAILURE() << "JDN " << jdn << ": " << text(prev.date) << " then " << text(cur.date);
        }
        if (cur.date.year != prev.date.year) {
            ++years;
            thirteenMonthYears += prev.date.month == 13;
        }
        prev = cur;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(years, 801);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "QLW walk 1600-2400: " << (last - first + 1) << " days, " << years << " year starts, "
              << thirteenMonthYears << " of them after a 13-month year, " << seconds << " s\n";
}

} // namespace
} // namespace lunavex
