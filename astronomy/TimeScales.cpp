// TT and UT: delta T at one convention (see TimeScales.h).
#include "astronomy/TimeScales.h"

#include "astronomy/DeltaT.h"

#include <cmath>
#include <limits>

namespace lunavex {

int32_t GregorianYearOfDay(int32_t jdn)
{
    // Richards' algorithm (Explanatory Supplement to the Astronomical
    // Almanac, 3rd ed., 15.11) shifted to March years; every quotient is of
    // non-negative numbers here.
    const int64_t a = int64_t{jdn} + 32044;
    const int64_t b = (4 * a + 3) / 146097;
    const int64_t c = a - 146097 * b / 4;
    const int64_t d = (4 * c + 3) / 1461;
    const int64_t e = c - 1461 * d / 4;
    const int64_t m = (5 * e + 2) / 153;
    return static_cast<int32_t>(100 * b + d - 4800 + m / 10);
}

double DeltaTMinutesOfYear(double year)
{
    return theory::deltaTMinutes(year + 0.5);
}

double DeltaTMinutesAt(double jd)
{
    // The day: jd rounded half to even (the default rounding mode).
    double day = std::nearbyint(jd);
    if (!(day > 0.0))
        day = 0.0;  // also NaN
    else if (day > 1.0e7)
        day = 1.0e7;
    return DeltaTMinutesOfYear(static_cast<double>(GregorianYearOfDay(static_cast<int32_t>(day))));
}

namespace {

// The conversion's years: that of the last day (10 000 000) has no end, as
// delta T is held beyond it.
constexpr double kLastDay = 1.0e7;

// Longer than any blend (4 |jump|): 14.4 minutes; the largest jump of
// delta T from one year to the next is 133 s, in 22 666.
constexpr double kLongestBlendDays = 0.01;

int32_t lastYear()
{
    static const int32_t year = GregorianYearOfDay(static_cast<int32_t>(kLastDay));
    return year;
}

// The Gregorian year of the civil day that holds jd (days begin at
// midnight, jd + 0.5 whole), held to days 0 .. kLastDay; NaN reads day 0.
int32_t yearOfInstant(double jd)
{
    double day = std::floor(jd + 0.5);
    if (!(day > 0.0))
        day = 0.0;
    else if (day > kLastDay)
        day = kLastDay;
    return GregorianYearOfDay(static_cast<int32_t>(day));
}

// The instant (Julian date) of 1 January, 0 h, of a Gregorian year >= -4799.
double newYearJd(int32_t year)
{
    const int64_t y = int64_t{year} + 4799;   // March years from -4800, as GregorianYearOfDay
    return static_cast<double>(306 + 365 * y + y / 4 - y / 100 + y / 400 - 32044) - 0.5;
}

// One TT year of the conversion: delta T (days) is d0 from its start to
// rampStart, then moves linearly to the next year's value at its end, so
// that UT = rampStartUT + slope (TT - rampStart) there.
struct ConversionYear {
    double start = 0.0;        // TT instant of 1 January, 0 h
    double end = 0.0;          // of the next 1 January (infinite for the last year)
    double d0 = 0.0;           // delta T in days
    double rampStart = 0.0;    // == end when there is no blend
    double slope = 1.0;        // dUT/dTT over the blend: 3/4 where delta T grows, 5/4 where it shrinks
    double rampStartUT = 0.0;  // UT of rampStart
    bool blend = false;        // false for the last year and where delta T does not change
};

ConversionYear conversionYear(int32_t year)
{
    ConversionYear c;
    c.start = newYearJd(year);
    c.d0 = DeltaTMinutesOfYear(year) / 1440.0;
    if (year >= lastYear()) {
        c.end = c.rampStart = std::numeric_limits<double>::infinity();
        return c;
    }
    c.end = newYearJd(year + 1);
    const double jump = DeltaTMinutesOfYear(year + 1) / 1440.0 - c.d0;
    const double width = 4.0 * std::fabs(jump);
    c.rampStart = c.end - width;
    c.blend = width > 0.0;
    c.slope = c.blend ? 1.0 - jump / width : 1.0;
    c.rampStartUT = c.rampStart - c.d0;
    return c;
}

double utOf(const ConversionYear& c, double jdTT)
{
    if (c.blend && jdTT >= c.rampStart)
        return c.rampStartUT + c.slope * (jdTT - c.rampStart);   // jdTT - rampStart is exact
    return jdTT - c.d0;
}

} // namespace

InstantUT ToUT(InstantTT t)
{
    // Only the last minutes of a year can lie in its blend.
    const int32_t year = yearOfInstant(t.jd);
    if (year < lastYear() && newYearJd(year + 1) - t.jd < kLongestBlendDays)
        return {utOf(conversionYear(year), t.jd)};
    return {t.jd - DeltaTMinutesOfYear(year) / 1440.0};
}

InstantTT ToTT(InstantUT t)
{
    if (std::isnan(t.jd))
        return {t.jd};
    // Delta T is below two days here: the TT year is that of ut + delta T
    // of ut's year, or a neighbour. A year's start lies before its blend, so
    // its UT is start - d0.
    const int32_t firstYear = yearOfInstant(0.0);
    int32_t year = yearOfInstant(t.jd + DeltaTMinutesOfYear(yearOfInstant(t.jd)) / 1440.0);
    ConversionYear c = conversionYear(year);
    for (int i = 0; i < 4; ++i) {
        if (year > firstYear && t.jd < c.start - c.d0) {
            c = conversionYear(--year);
        } else if (year < lastYear()) {
            const ConversionYear next = conversionYear(year + 1);
            if (!(t.jd >= next.start - next.d0))
                break;
            c = next;
            ++year;
        } else {
            break;
        }
    }
    if (c.blend && t.jd >= c.rampStartUT)
        return {c.rampStart + (t.jd - c.rampStartUT) / c.slope};
    return {t.jd + c.d0};
}

} // namespace lunavex
