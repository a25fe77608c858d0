// The Quorin Lunar Week calendar: March equinox, nearest new moon, the
// conversions both ways, parsing, steps, day names and texts.
#include "calendars/QLWC.h"

#include "astronomy/Constants.h"
#include "astronomy/Equinox.h"
#include "astronomy/Phases.h"
#include "calendars/DatePr2.h"
#include "calendars/StrProc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lunavex {

const std::array<std::string_view, 10> QlwDayName = {
    "", "Dayone", "Daytwo", "Daythree", "Dayfour", "Dayfive", "Nineday", "Herday", "Freeday", "Moonday",
};

const std::array<std::string_view, 5> QlwWeekName = {"", "Weekone", "Weektwo", "Weekthree", "Weekfour"};

const std::array<std::string_view, 14> QlwMonthName = {
    "",       "Ashford",  "Blackwood", "Carver", "Dalton",  "Everett",   "Fairbanks",
    "Garrison", "Holt",   "Irving",    "Jensen", "Kendall", "Lindqvist", "Mercer",
};

const std::array<std::string_view, 14> QlwMonthShortName = {
    "",       "Ashford", "Blackwo", "Carver", "Dalton",  "Everett", "Fairban",
    "Garriso", "Holt",   "Irving",  "Jensen", "Kendall", "Lindqvi", "Mercer",
};

namespace {

// QLW day of a UT instant: its day runs from 06:00 UT of civil day N.
// (Instants come from the astronomy within the computed years; anything
// else, NaN included, is held inside the int32 range.)
int32_t qlwDayOf(double t)
{
    const double day = std::floor(t + 0.25);
    if (!(day > -2.0e9))
        return -2000000000;
    return day < 2.0e9 ? static_cast<int32_t>(day) : 2000000000;
}

// Bound of the searches below: the mean-month estimate is off by at most one
// month; the bound only keeps a broken phase table from looping for ever.
constexpr int kMaxMonthCorrections = 16;

// QLW day of phase `phase` of lunation `lunation`: floor(UT instant + 0.25).
// The quick estimate decides whenever it lies farther than its error bound
// from a day boundary (06:00 UT); otherwise the true phase does.
int32_t phaseDay(int32_t lunation, int16_t phase)
{
    const double estimate = PhaseEstimateUT(lunation, phase).jd + 0.25;
    const double day = std::floor(estimate);
    if (estimate - day > kPhaseEstimateBoundDays && day + 1.0 - estimate > kPhaseEstimateBoundDays &&
        day > -2.0e9 && day < 2.0e9)
        return static_cast<int32_t>(day);
    return qlwDayOf(PhaseUT(lunation, phase).jd);
}

// The lunation whose estimated new moon is at or before t and whose
// successor's estimated new moon is after it; a and b are those estimates.
// (Off by one from the true lunation only within the error bound of a new moon.)
int32_t estimatedLunationOf(double t, double& a, double& b)
{
    int32_t n = static_cast<int32_t>(std::floor((t - kLunation0MeanNewMoonJde) / kMeanSynodicMonthDays));
    a = PhaseEstimateUT(n, kPhaseNewMoon).jd;
    b = PhaseEstimateUT(n + 1, kPhaseNewMoon).jd;
    for (int i = 0; i < kMaxMonthCorrections && !(a <= t && t < b); ++i) {
        n += a > t ? -1 : 1;
        a = PhaseEstimateUT(n, kPhaseNewMoon).jd;
        b = PhaseEstimateUT(n + 1, kPhaseNewMoon).jd;
    }
    return n;
}

// The lunation of NearestNewMoon(t) (t within the computed years). When the
// distances from t to the two estimated new moons around it differ by more
// than twice the error bound, the nearer estimate is the nearer true new
// moon; otherwise NearestNewMoon decides.
int32_t nearestNewMoonLunation(double t)
{
    double a = 0.0, b = 0.0;
    const int32_t n = estimatedLunationOf(t, a, b);
    const double toEarlier = t - a, toLater = b - t;
    if (std::fabs(toLater - toEarlier) > 2.0 * kPhaseEstimateBoundDays)
        return toLater > toEarlier ? n : n + 1;
    double time = 0.0;
    int32_t lunation = n;
    NearestNewMoon(t, time, lunation);
    return lunation;
}

bool yearInRange(int64_t ceYear)
{
    return ceYear >= kQlwFirstCeYear && ceYear <= kQlwLastCeYear;
}

// A QLW year with dates both ways: its Common Era year (its start) and the
// next (its end) are computed.
bool qlwYearServed(int64_t qlwYear)
{
    const int64_t y = qlwYear - kQlwYearOffset;
    return yearInRange(y) && yearInRange(y + 1);
}

// Common Era year of day number jdn.
int32_t gregorianYearOf(int32_t jdn)
{
    EuroDate date{};
    date.jdn = jdn;
    date.calendar = kLetterGregorian;
    JdnToDate(date);
    return date.year;
}

// The lunation of the new moon nearest the March equinox of ceYear (in range).
int32_t yearStartLunation(int32_t ceYear)
{
    return nearestNewMoonLunation(MarchEquinox(ceYear));
}

std::string padded2(int32_t n)
{
    char buffer[24];
    if (n < 0)
        std::snprintf(buffer, sizeof buffer, "-%02lld", -static_cast<long long>(n));
    else
        std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

template <std::size_t N>
std::string entryOf(const std::array<std::string_view, N>& table, int32_t index)
{
    if (index < 1 || index >= static_cast<int32_t>(N))
        return {};
    return std::string(table[static_cast<std::size_t>(index)]);
}

// Reads one field of digits; saturates at 10^10 (beyond any int32).
bool readDigits(std::string_view field, int64_t& value)
{
    if (field.empty())
        return false;
    value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return false;
        value = std::min<int64_t>(value * 10 + (c - '0'), 10000000000LL);
    }
    return true;
}

int32_t saturate32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Year +-1, unless that leaves the int32 range (then false, nothing changed).
bool stepYear(QlwDate& date, bool forward)
{
    const int64_t next = int64_t{date.year} + (forward ? 1 : -1);
    if (next != saturate32(next))
        return false;
    date.year = static_cast<int32_t>(next);
    return true;
}

int16_t statusOf(QlwDate date)
{
    int16_t status = kQlwOk;
    QlwDateToJdn(date, status);
    return status;
}

} // namespace

std::string QlwMonthNameOf(int32_t month) { return entryOf(QlwMonthName, month); }
std::string QlwMonthShortNameOf(int32_t month) { return entryOf(QlwMonthShortName, month); }
std::string QlwWeekNameOf(int32_t week) { return entryOf(QlwWeekName, week); }

double MarchEquinox(int32_t year)
{
    return MarchEquinoxUT(year).jd;
}

bool NearestNewMoon(double t, double& time, int32_t& lunation)
{
    // The instants of the computed years: from the first day of the first
    // year to the last day of the last year, with a month's margin.
    static const double first = CivilToJdn(kQlwFirstCeYear, 1, 1) - 40.0;
    static const double last = CivilToJdn(kQlwLastCeYear, 12, 31) + 40.0;
    if (!(t >= first && t <= last))   // also NaN
        return false;
    // n: the lunation whose new moon is at or before t and whose successor's
    // new moon is after it (the lunation of the program's LunationOf), searched
    // from the estimates, so that it also serves the few years just outside
    // the supported range that the calendar needs.
    double estimateA = 0.0, estimateB = 0.0;
    int32_t n = estimatedLunationOf(t, estimateA, estimateB);
    double a = PhaseUT(n, kPhaseNewMoon).jd;
    double b = PhaseUT(n + 1, kPhaseNewMoon).jd;
    for (int i = 0; i < kMaxMonthCorrections && !(a <= t && t < b); ++i) {
        if (a > t) {
            --n;
            b = a;
            a = PhaseUT(n, kPhaseNewMoon).jd;
        } else {
            ++n;
            a = b;
            b = PhaseUT(n + 1, kPhaseNewMoon).jd;
        }
    }
    if (b - t > t - a) {
        time = a;
        lunation = n;
    } else {
        time = b;
        lunation = n + 1;
    }
    return true;
}

int16_t JdnToQlwDate(QlwDate& date)
{
    QlwWeekLengths weekLengths;
    return JdnToQlwDate(date, weekLengths);
}

int16_t JdnToQlwDate(QlwDate& date, QlwWeekLengths& weekLengths)
{
    const int32_t jdn = date.jdn;
    // The Common Era year must be computable.
    const int32_t y = gregorianYearOf(jdn);
    if (!yearInRange(y))
        return 0;
    // The QLW year: it begins the day after the day of the new moon nearest
    // the equinox. It must be one that QlwDateToJdn serves (its Common Era
    // year and the next computable), so that both directions agree.
    int32_t yearLunation = yearStartLunation(y);
    int32_t yearStartNewMoonDay = phaseDay(yearLunation, kPhaseNewMoon);
    int32_t year = y + kQlwYearOffset;
    if (jdn >= yearStartNewMoonDay + 1 && !qlwYearServed(year))
        return 0;
    if (jdn < yearStartNewMoonDay + 1) {
        year = y + kQlwYearOffset - 1;
        if (!qlwYearServed(year))
            return 0;
        yearLunation = yearStartLunation(y - 1);
        yearStartNewMoonDay = phaseDay(yearLunation, kPhaseNewMoon);   // < jdn
    }
    // The month: n is the first lunation after the year's first whose new
    // moon falls on or after jdn, found from the mean month and corrected by
    // the true new moons (the same n as counting the months one by one,
    // since the days of the new moons increase).
    const auto newMoonDay = [&](int32_t lunation) {
        return lunation == yearLunation ? yearStartNewMoonDay : phaseDay(lunation, kPhaseNewMoon);
    };
    int32_t n = yearLunation + 1 + static_cast<int32_t>((jdn - yearStartNewMoonDay - 1) / kMeanSynodicMonthDays);
    int32_t endDay = newMoonDay(n);         // day of the new moon that ends the month
    int32_t startDay = newMoonDay(n - 1);   // day of the new moon before the month
    for (int i = 0; endDay < jdn && i < kMaxMonthCorrections; ++i) {
        ++n;
        startDay = endDay;
        endDay = newMoonDay(n);
    }
    for (int i = 0; n - 1 > yearLunation && startDay >= jdn && i < kMaxMonthCorrections; ++i) {
        --n;
        endDay = startDay;
        startDay = newMoonDay(n - 1);
    }
    const int32_t month = n - yearLunation;   // 1..13
    // The weeks end on the days of the first quarter, full moon and last
    // quarter of lunation n - 1 and on the day of the new moon of n.
    const int32_t phaseDays[5] = {startDay, phaseDay(n - 1, kPhaseFirstQuarter), phaseDay(n - 1, kPhaseFullMoon),
                                  phaseDay(n - 1, kPhaseLastQuarter), endDay};
    std::array<int16_t, 5> lengths{};
    int32_t week = 1;
    for (int k = 1; k <= 4; ++k) {
        if (phaseDays[k] < jdn)
            ++week;
        lengths[k] = static_cast<int16_t>(phaseDays[k] - phaseDays[k - 1]);
    }
    // The day within its week.
    int32_t r = jdn - startDay;
    int32_t day = r;
    for (int i = 1; i <= 4; ++i) {
        if (lengths[i] >= r) {
            day = r;
            break;
        }
        r -= lengths[i];
    }
    date.year = year;
    date.month = month;
    date.week = week;
    date.day = day;
    date.weekLength = lengths[static_cast<std::size_t>(week)];
    weekLengths = lengths;
    // The length of the month.
    return static_cast<int16_t>(endDay - startDay);
}

int32_t QlwDateToJdn(QlwDate& date, int16_t& status)
{
    date.valid = 0;
    if (date.month < 1 || date.month > 13) {
        status = kQlwBadMonth;
        return 0;
    }
    if (date.week < 1 || date.week > 4) {
        status = kQlwBadWeek;
        return 0;
    }
    if (date.day < 1 || date.day > 9) {
        status = kQlwBadDay;
        return 0;
    }
    const int64_t y = int64_t{date.year} - kQlwYearOffset;
    if (!qlwYearServed(date.year)) {
        status = kQlwWrongShape;   // no QLW date the calendar can compute
        return 0;
    }
    const int32_t g = yearStartLunation(static_cast<int32_t>(y));
    // The year starts lie 335.7 to 394.8 days apart (a year, give or take a
    // month), so every year has 12 or 13 months: only month 13 needs the next
    // year's start.
    if (date.month == 13 && yearStartLunation(static_cast<int32_t>(y + 1)) - g < date.month) {
        status = kQlwBadMonth;
        return 0;
    }
    const int32_t lunation = g + date.month - 1;
    const auto week = static_cast<int16_t>(date.week);
    const int32_t v = phaseDay(lunation, static_cast<int16_t>(week - 1));   // ends the previous week
    const int32_t u = week == 4 ? phaseDay(lunation + 1, kPhaseNewMoon) : phaseDay(lunation, week);
    if (u - v < date.day) {
        status = kQlwBadDay;
        return 0;
    }
    status = kQlwOk;
    date.jdn = v + date.day;
    date.weekLength = u - v;
    date.valid = 1;
    return date.jdn;
}

int16_t ParseQlwDate(std::string_view text, QlwDate& date)
{
    date.valid = 0;
    const std::string s = RemoveSpaces(text);
    if (s.empty())
        return kQlwEmptyText;
    const bool negative = s[0] == '-';
    if (CountOccurrences(s, "-") != (negative ? 4 : 3))
        return kQlwWrongShape;
    // Four fields of digits between the "-" (after the sign of a negative year).
    std::string_view rest = std::string_view(s).substr(negative ? 1 : 0);
    int64_t values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::size_t dash = rest.find('-');
        const std::string_view field = rest.substr(0, dash);
        if (!readDigits(field, values[i]))
            return kQlwWrongShape;
        rest = dash == std::string_view::npos ? std::string_view() : rest.substr(dash + 1);
    }
    date.year = saturate32(negative ? -values[0] : values[0]);
    date.month = saturate32(values[1]);
    date.week = saturate32(values[2]);
    date.day = saturate32(values[3]);
    int16_t status = kQlwOk;
    QlwDateToJdn(date, status);
    return status;
}

std::string QlwDayNameOf(const QlwDate& date)
{
    const int32_t d = date.day;
    if (d < 1)
        return {};
    if (d <= 5)
        return std::string(QlwDayName[static_cast<std::size_t>(d)]);
    const int64_t index = 9 - (int64_t{date.weekLength} - d);
    if (index < 6 || index > 9)
        return {};   // a day the week of the last conversion does not have
    return std::string(QlwDayName[static_cast<std::size_t>(index)]);
}

std::string QlwDateText(const QlwDate& date, int16_t form)
{
    switch (form) {
    case 1:
        return std::to_string(date.year) + "-" + padded2(date.month) + "-" + std::to_string(date.week) + "-" +
               std::to_string(date.day) + " QLW";
    case 2:
        return QlwDayNameOf(date) + " in " + QlwWeekNameOf(date.week) + " of " + QlwMonthNameOf(date.month) + ", " +
               std::to_string(date.year);
    default:
        return {};
    }
}

void AddQlwWeek(QlwDate& date, bool forward)
{
    if (forward) {
        if (date.week >= 4) {
            date.week = 1;
            AddQlwMonth(date, true);
        } else {
            date.week = std::max(date.week + 1, 1);
        }
    } else {
        if (date.week <= 1) {
            date.week = 4;
            AddQlwMonth(date, false);
        } else {
            date.week = std::min(date.week - 1, 4);
        }
    }
    ClampQlwDay(date);
}

void AddQlwMonth(QlwDate& date, bool forward)
{
    if (forward) {
        date.month = date.month >= 13 ? 14 : std::max(date.month + 1, 1);
        if (statusOf(date) == kQlwBadMonth) {
            if (!stepYear(date, true)) {
                date.month = 13;
                return;
            }
            date.month = 1;
        }
    } else {
        date.month = date.month > 13 ? 13 : date.month < 1 ? 0 : date.month - 1;
        if (date.month < 1) {
            if (!stepYear(date, false)) {
                date.month = 1;
                return;
            }
            date.month = 13;
            if (statusOf(date) == kQlwBadMonth)
                date.month = 12;
        }
    }
    ClampQlwDay(date);
}

void AddQlwYear(QlwDate& date, bool forward)
{
    if (!stepYear(date, forward))
        return;
    if (statusOf(date) == kQlwBadMonth)
        date.month = 12;
    ClampQlwDay(date);
}

void ClampQlwDay(QlwDate& date)
{
    // Only a day beyond its week is brought back: another refusal (month,
    // week, year) cannot be mended by the day and must not loop.
    date.day = std::clamp(date.day, 1, 9);
    int16_t status = kQlwOk;
    QlwDateToJdn(date, status);
    while (status == kQlwBadDay && date.day > 1) {
        --date.day;
        QlwDateToJdn(date, status);
    }
}

} // namespace lunavex
