#pragma once
// QLWC: the Quorin Lunar Week calendar (tag QLW), an observational lunar
// calendar. A month runs from the day after one new moon to the day of the
// next; each of its four weeks ends on the day of a lunar phase (first
// quarter, full moon, last quarter, new moon), so weeks have 6 to 9 days. The
// year begins with the month after the new moon nearest the March equinox and
// is numbered Common Era year + 3000. Dates read year-month-week-day:
// 5001-01-3-7 QLW.
//
// The QLW day N runs from 06:00 UT of civil day N to 06:00 of the next day:
// an instant t (UT Julian date) lies in QLW day floor(t + 0.25). Phase days
// are always counted in UT.
#include <array>
#include <cstdint>
#include <array>
#include <string>
#include <string_view>

namespace lunavex {

struct QlwDate {
    int32_t year = 0;    // QLW year: Common Era year + 3000 once the QLW year has begun
    int32_t month = 0;   // 1..13
    int32_t week = 0;    // 1..4
    int32_t day = 0;     // day of the week, 1..9
    int32_t valid = 0;   // 1 after a successful parse or conversion to a day number
    int32_t jdn = 0;     // Julian Day Number of the civil day on which this QLW day begins
    int32_t weekLength = 0;   // days of the date's week, 6..9: set by JdnToQlwDate and QlwDateToJdn
};
static_assert(sizeof(QlwDate) == 28, "QlwDate is seven 32-bit integers");

// Lengths in days of weeks 1..4 of a month (element 0 unused).
using QlwWeekLengths = std::array<int16_t, 5>;

// Status codes of ParseQlwDate and QlwDateToJdn.
inline constexpr int16_t kQlwOk = 0;
inline constexpr int16_t kQlwEmptyText = -1;
inline constexpr int16_t kQlwWrongShape = -2;   // also: a year beyond the span the astronomy serves
inline constexpr int16_t kQlwBadMonth = -3;     // outside 1..13, or 13 in a twelve-month year
inline constexpr int16_t kQlwBadWeek = -4;      // outside 1..4
inline constexpr int16_t kQlwBadDay = -5;       // outside 1..9, or beyond the length of the week

// Common Era years whose March equinox and nearest new moon the calendar
// computes (the supported range -3200..6000 CE and a few years' margin).
// A QLW year has dates when its start and its end are computed: QLW years
// kQlwFirstCeYear + 3000 .. kQlwLastCeYear + 2999 (-210..9009), the same span
// both ways. QLW dates of other years are refused (kQlwWrongShape); day
// numbers in other QLW years have no QLW date.
inline constexpr int32_t kQlwFirstCeYear = -3210;
inline constexpr int32_t kQlwLastCeYear = 6010;
inline constexpr int32_t kQlwYearOffset = 3000;

// Name tables. Index 0 is "" in each.
extern const std::array<std::string_view, 10> QlwDayName;        // 1..9 "Dayone".."Moonday"
extern const std::array<std::string_view, 5> QlwWeekName;        // 1..4 "Weekone".."Weekfour"
extern const std::array<std::string_view, 14> QlwMonthName;      // 1..13 "Ashford".."Mercer"
extern const std::array<std::string_view, 14> QlwMonthShortName; // at most 7 characters

// The table entry, "" outside the table's range.
std::string QlwMonthNameOf(int32_t month);
std::string QlwMonthShortNameOf(int32_t month);
std::string QlwWeekNameOf(int32_t week);

// Universal-Time Julian date of the March equinox of Common Era year `year`
// (MarchEquinoxUT of astronomy/Equinox.h: Meeus, Astronomical Algorithms,
// ch. 27; delta T of the year).
double MarchEquinox(int32_t year);

// The new moon nearest the UT instant t: its UT instant and its lunation; an
// exact tie goes to the later new moon. False (and nothing written) for an
// instant outside the years kQlwFirstCeYear..kQlwLastCeYear.
bool NearestNewMoon(double t, double& time, int32_t& lunation);

// Reads date.jdn; writes year, month, week, day and weekLength (and, in the
// second form, the lengths of the month's four weeks); returns the number of
// days of that month. A day number outside the years the calendar computes
// gets no date: 0 is returned, the record and the week lengths are left as
// they were.
int16_t JdnToQlwDate(QlwDate& date);
int16_t JdnToQlwDate(QlwDate& date, QlwWeekLengths& weekLengths);

// Reads year, month, week, day; sets status (kQlwOk or one of the codes
// above). On success writes jdn, sets valid = 1 and returns the day number;
// otherwise valid = 0 and the result is 0.
int32_t QlwDateToJdn(QlwDate& date, int16_t& status);

// Parses "year-month-week-day" (the year may be negative; blanks are
// ignored; each field is a whole number) and converts it: kQlwOk with
// valid = 1 and jdn set, or kQlwEmptyText, kQlwWrongShape, or the status of
// QlwDateToJdn.
int16_t ParseQlwDate(std::string_view text, QlwDate& date);

// Day name from the day and the length of its week (date.weekLength): days 1-5
// "Dayone".."Dayfive", then counting back from the last day of the week
// "Moonday", "Freeday", "Herday", "Nineday". "" for a day the week lacks.
std::string QlwDayNameOf(const QlwDate& date);

// Form 1 "5001-01-3-7 QLW"; form 2 "Moonday in Weekthree of Ashford, 5001"
// (the day name from the last conversion); any other form "".
std::string QlwDateText(const QlwDate& date, int16_t form);

// Steps for the move operation, each ending with ClampQlwDay. The record's
// jdn is not updated: convert with QlwDateToJdn.
void AddQlwWeek(QlwDate& date, bool forward);
void AddQlwMonth(QlwDate& date, bool forward);
void AddQlwYear(QlwDate& date, bool forward);
// Brings a day beyond the length of its week back to the last day of the
// week (a day 9 in a week of 7 days becomes 7; a day below 1 becomes 1).
void ClampQlwDay(QlwDate& date);

} // namespace lunavex
