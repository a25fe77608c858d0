// The lunar week calendar across the whole supported range: every 97th day
// and the day after it, the comparison with the calendar's step-by-step
// definition.
#include "calendars/QLWC.h"
#include "tests/calendars/QLWCReference.h"
#include "tests/calendars/QLWCWalkChecks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace lunavex {
namespace {

using test::convert;
using test::Converted;
using test::followsOn;
using test::kFirstJdn;
using test::kLastJdn;
using test::text;
using test::wellFormed;

TEST(QLWCRange, Every97thDayOfTheSupportedRange)
{
    const auto started = std::chrono::steady_clock::now();
    int failures = 0, days = 0;
    for (int32_t jdn = kFirstJdn; jdn < kLastJdn && failures < 10; jdn += 97) {
        const Converted cur = convert(jdn);
        const Converted next = convert(jdn + 1);
        if (!wellFormed(cur, jdn) || !wellFormed(next, jdn + 1) || !followsOn(cur, next)) {
            ++failures;
            ADD_FAILURE() << "JDN " << jdn << ": " << text(cur.date) << " then " << text(next.date);
        }
        ++days;
    }
    EXPECT_EQ(failures, 0);
    // The two ends of the range have their dates.
    EXPECT_TRUE(wellFormed(convert(kFirstJdn), kFirstJdn));
    EXPECT_TRUE(wellFormed(convert(kLastJdn), kLastJdn));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "QLW every 97th day: " << days << " pairs of days, " << seconds << " s\n";
}

// The module against the calendar's definition, phase by phase from SyzygyUT,
// over days spread across the whole range and every day of two years.
TEST(QLWCRange, AgreesWithTheStepByStepDefinition)
{
    std::vector<int32_t> days;
    for (int32_t jdn = kFirstJdn; jdn <= kLastJdn; jdn += 1999)
        days.push_back(jdn);
    days.push_back(kLastJdn);
    for (int32_t jdn = CivilToJdn(2024, 1, 1); jdn <= CivilToJdn(2025, 12, 31); ++jdn)
        days.push_back(jdn);
    int mismatches = 0;
    for (const int32_t jdn : days) {
        const Converted c = convert(jdn);
        const test::ReferenceQlw r = test::referenceJdnToQlwDate(jdn);
        bool same = text(c.date) == text(r.date) && c.monthLength == r.monthLength;
        for (int w = 1; w <= 4; ++w)
            same = same && c.weeks[w] == r.weekLengths[w];
        if (!same && ++mismatches <= 10)
            ADD_FAILURE() << "JDN " << jdn << ": " << text(c.date) << " but by definition " << text(r.date);
    }
    std::cout << "QLW days compared with the definition: " << days.size() << ", mismatches: " << mismatches << "\n";
    EXPECT_EQ(mismatches, 0);

    // Dates to day numbers, valid or not, in years spread across the range.
    std::mt19937 rng(3000);
    int compared = 0;
    for (int32_t ceYear = -3202; ceYear <= 5999; ceYear += 37) {
        QlwDate d;
        d.year = ceYear + 3000;
        d.month = 1 + static_cast<int32_t>(rng() % 13);
        d.week = 1 + static_cast<int32_t>(rng() % 4);
        d.day = 1 + static_cast<int32_t>(rng() % 9);
        int32_t expectedJdn = 0;
        const int16_t expected = test::referenceQlwDateToJdn(d, expectedJdn);
        int16_t status = 99;
        const int32_t jdn = QlwDateToJdn(d, status);
        EXPECT_EQ(status, expected) << text(d);
        if (expected == kQlwOk) {
            EXPECT_EQ(jdn, expectedJdn) << text(d);
        }
        ++compared;
    }
    EXPECT_GT(compared, 200);
}

} // namespace
} // namespace lunavex
