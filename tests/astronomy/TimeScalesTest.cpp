// TT and UT kept apart: the delta T convention (Gregorian year of the day
// round-half-even(jd), middle of that year), the two conversions, and the
// types that make a missed conversion a compile error.
#include "astronomy/DeltaT.h"
#include "astronomy/TimeScales.h"
#include "astronomy/syzyg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

namespace lunavex {
namespace {

template <class T>
concept ConvertibleToUT = requires(T t) { ToUT(t); };
template <class T>
concept ConvertibleToTT = requires(T t) { ToTT(t); };

static_assert(ConvertibleToUT<InstantTT> && !ConvertibleToUT<InstantUT> && !ConvertibleToUT<double>);
static_assert(ConvertibleToTT<InstantUT> && !ConvertibleToTT<InstantTT> && !ConvertibleToTT<double>);
static_assert(!std::is_convertible_v<InstantTT, InstantUT> && !std::is_convertible_v<InstantUT, InstantTT>);

// Day numbers and their proleptic Gregorian years (astronomical numbering),
// from the calendar tables of Meeus ch. 7 and the program's own range ends.
TEST(TimeScales, GregorianYearOfDay)
{
    struct Row {
        int32_t jdn, year;
    };
    const Row rows[] = {
        {0, -4713},          // -4713-11-24
        {1721425, 0},        // 0000-12-31 (1 BCE)
        {1721426, 1},        // 0001-01-01
        {552283, -3201},     // -3201-12-31, the day before the first supported year
        {552284, -3200},     // -3200-01-01
        {2299160, 1582},     // 1582-10-14 (proleptic)
        {2451544, 1999},     // 1999-12-31
        {2451545, 2000},     // 2000-01-01
        {2451910, 2000},     // 2000-12-31: a leap year of 366 days
        {2451911, 2001},
        {2488069, 2099},     // 2099-12-31
        {3912514, 5999},     // 5999-12-31
        {3912515, 6000},     // 6000-01-01
        {10000000, 22666},   // the conversion's last day
    };
    for (const Row& r : rows)
        EXPECT_EQ(GregorianYearOfDay(r.jdn), r.year) << r.jdn;
}

// Delta T of an instant: the day is jd rounded half to even, its year's
// middle gives the value; both scales read it the same way.
TEST(TimeScales, DeltaTConvention)
{
    EXPECT_EQ(DeltaTMinutesOfYear(2000.0), theory::deltaTMinutes(2000.5));
    EXPECT_EQ(DeltaTMinutesOfYear(1955.25), theory::deltaTMinutes(1955.75));
    EXPECT_EQ(DeltaTMinutesOfYear(-3200.0), deltat(-3200.0, 1915));
    struct Row {
        double jd;
        int32_t year;
    };
    const Row rows[] = {
        {2451544.5, 1999},   // half way: to the even day 2451544, 1999-12-31
        {2451545.5, 2000},   // to the even day 2451546
        {2451544.5000001, 2000},
        {2451910.5, 2000},   // to 2451910, 2000-12-31
        {2451911.5, 2001},   // to 2451912
        {552283.5, -3200},   // to 552284
        {552282.5, -3201},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DeltaTMinutesAt(r.jd), DeltaTMinutesOfYear(r.year)) << r.jd;
    // Held to days 0 .. 10 000 000; NaN reads day 0.
    EXPECT_EQ(DeltaTMinutesAt(std::numeric_limits<double>::quiet_NaN()), DeltaTMinutesOfYear(-4713));
    EXPECT_EQ(DeltaTMinutesAt(-1.0e300), DeltaTMinutesOfYear(-4713));
    EXPECT_EQ(DeltaTMinutesAt(1.0e300), DeltaTMinutesOfYear(22666));
}

// The conversions apply delta T with its sign (about 64 s in 2000, 22.3
// hours in -3200 with the canon's tidal correction of -343 s).
TEST(TimeScales, ConversionsBothWays)
{
    const InstantTT tt{2451545.0};
    const InstantUT ut = ToUT(tt);
    EXPECT_EQ(ut.jd, 2451545.0 - DeltaTMinutesOfYear(2000) / 1440.0);
    EXPECT_NEAR((tt.jd - ut.jd) * 86400.0, 63.9, 0.2);
    EXPECT_EQ(ToTT(InstantUT{2451545.0}).jd, 2451545.0 + DeltaTMinutesOfYear(2000) / 1440.0);
    EXPECT_NEAR((ToTT(InstantUT{552300.0}).jd - 552300.0) * 24.0, 22.3, 0.02);
    for (double jd : {552400.0, 1000000.25, 2299160.5, 2451545.0, 2460000.75, 3912000.0}) {
        EXPECT_NEAR(ToTT(ToUT(InstantTT{jd})).jd, jd, 1e-9) << jd;
    }
}

// 1 January, 0 h, of a Gregorian year as a Julian date (Meeus ch. 7).
double NewYearJd(int year)
{
    const int y = year - 1;   // January counts as month 13 of the year before
    const int a = static_cast<int>(std::floor(y / 100.0));
    const int b = 2 - a + static_cast<int>(std::floor(a / 4.0));
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * 14) + 1 + b - 1524.5;
}

// The instants around the turn of a year, as offsets in days from 1 January
// 0 h TT: days before and after, the minutes of the blend, the last bit.
std::vector<double> TurnOfTheYear(double newYear)
{
    std::vector<double> t;
    for (double d : {-2.0, -1.0, -0.5, -1.0 / 24, -0.01, -600.0 / 86400, -120.0 / 86400, -90.0 / 86400,
                     -60.0 / 86400, -30.0 / 86400, -10.0 / 86400, -1.0 / 86400, -1e-6, 0.0, 1e-6, 1.0 / 86400,
                     60.0 / 86400, 1.0 / 24, 0.5, 1.0, 2.0})
        t.push_back(newYear + d);
    t.push_back(std::nextafter(newYear, 0.0));
    return t;
}

// TT -> UT -> TT and UT -> TT -> UT give the instant back (to 1e-9 day,
// the last bits of a Julian date near 4e6) at 31 December / 1 January of
// years across the range, with those where a phase used to repeat
// (2495, 5972, 5999) and the range's ends.
TEST(TimeScales, RoundTripsAtTheTurnOfTheYear)
{
    std::vector<int> years = {-3201, -3200, -3199, -501, -500, 499, 500, 1599, 1600, 1699, 1799, 1859, 1899, 1919,
                              1940, 1960, 1985, 2004, 2049, 2149, 2495, 5972, 5999, 6000};
    for (int y = -3200; y <= 6000; y += 37)
        years.push_back(y);
    int checked = 0;
    for (int year : years) {
        for (double jd : TurnOfTheYear(NewYearJd(year))) {
            const double backTT = ToTT(ToUT(InstantTT{jd})).jd;
            EXPECT_NEAR(backTT, jd, 1e-9) << "TT " << jd << " year " << year;
            const double backUT = ToUT(ToTT(InstantUT{jd})).jd;
            EXPECT_NEAR(backUT, jd, 1e-9) << "UT " << jd << " year " << year;
            ++checked;
        }
    }
    EXPECT_GT(checked, 5000);
}

// UT grows with TT, second by second, across the turn of every year in the
// eras where delta T grows (6000, 2495) and shrinks (-3200, 1000) by tens
// of seconds a year; away from the turn it is TT less the year's delta T,
// as it is shown.
TEST(TimeScales, UniversalTimeGrowsWithTerrestrialTime)
{
    for (int year : {-3200, 1000, 1900, 2025, 2495, 5972, 6000}) {
        const double newYear = NewYearJd(year);
        double last = ToUT(InstantTT{newYear - 1.0}).jd;
        for (int s = -86399; s <= 86400; ++s) {
            const double tt = newYear + s / 86400.0;
            const double ut = ToUT(InstantTT{tt}).jd;
            ASSERT_GT(ut, last) << year << " " << s;
            last = ut;
        }
        // Outside the last quarter hour of a year: the year-stepped value.
        for (double d : {-0.5, -0.011, 1e-6, 0.25}) {
            const double tt = newYear + d;
            EXPECT_EQ(ToUT(InstantTT{tt}).jd, tt - DeltaTMinutesAt(tt) / 1440.0) << year << " " << d;
        }
        // At the turn itself the next year's delta T is reached.
        EXPECT_NEAR(ToUT(InstantTT{newYear}).jd, newYear - DeltaTMinutesOfYear(year) / 1440.0, 1e-9) << year;
    }
}

// The blend before each turn of a year, 4 |jump of delta T|, stays below a
// quarter hour over every year of the conversion (-4713 .. 22 666).
TEST(TimeScales, BlendStaysWithinTheLastQuarterHour)
{
    double widest = 0.0;
    for (int year = -4713; year < 22666; ++year)
        widest = std::max(widest, 4.0 * std::fabs(DeltaTMinutesOfYear(year + 1) - DeltaTMinutesOfYear(year)));
    EXPECT_LT(widest, 0.01 * 1440.0);   // minutes
    EXPECT_GT(widest, 8.0);             // near 22 666
    // NaN and the infinities pass through.
    EXPECT_TRUE(std::isnan(ToUT(InstantTT{std::nan("")}).jd));
    EXPECT_TRUE(std::isnan(ToTT(InstantUT{std::nan("")}).jd));
    EXPECT_EQ(ToTT(InstantUT{std::numeric_limits<double>::infinity()}).jd, std::numeric_limits<double>::infinity());
    EXPECT_EQ(ToUT(InstantTT{-std::numeric_limits<double>::infinity()}).jd, -std::numeric_limits<double>::infinity());
}

} // namespace
} // namespace lunavex
