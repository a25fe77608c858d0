// TT and UT kept apart: the delta T convention (Gregorian year of the day
// round-half-even(jd), middle of that year), the two conversions, and the
// types that make a missed conversion a compile error.
#include "astronomy/DeltaT.h"
#include "astronomy/TimeScales.h"
#include "astronomy/syzyg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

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
// hours in -3200 with the canon's tidal correction of -343 s), and undo
// each other except within delta T of a year boundary.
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

} // namespace
} // namespace lunavex
