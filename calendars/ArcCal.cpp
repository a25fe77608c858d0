// The Archetypes Calendar. The year rules place the 664 thirteen-month years
// and the 350 long years of each 1803-year cycle evenly ("leap year"
// sequences of the form (a p + b) mod N < a), so the number of such years
// before a given one has a closed form, floor((a e + b) / N), and the start
// of every year follows without walking over the years of its cycle.
#include "calendars/ArcCal.h"

#include <array>
#include <climits>

#include "calendars/StrProc.h"
#include "platform/base/FloorDiv.h"

namespace lunavex {

namespace {

// Days from the epoch (443-01-01 ARC) to the first day of the year
// 443 + elapsed. |elapsed| < 2^33 keeps every product below 2^43.
int64_t daysBeforeYear(int64_t elapsed)
{
    const int64_t thirteenMonthYears = floorDiv<int64_t>(kArcThirteenMonthYears * elapsed + kArcPhase, kArcCycleYears);
    const int64_t longYears = floorDiv<int64_t>(kArcLongYears * elapsed + kArcPhase, kArcCycleYears);
    return 354 * elapsed + 30 * thirteenMonthYears + longYears;
}

// Days of the months before month (1..13) in a year, month 10 of a long
// year having 30 days: 0..355.
int32_t daysBeforeMonth(int32_t month, bool longYear)
{
    const int32_t before = 29 * (month - 1) + month / 2;  // alternating 30, 29
    return before + ((longYear && month > 10) ? 1 : 0);
}

// Month and day of the day of year (0..384).
void monthAndDay(int32_t dayOfYear, bool longYear, int32_t& month, int32_t& day)
{
    if (longYear && dayOfYear >= 295) {
        if (dayOfYear == 295) {  // the 30th of month 10
            month = 10;
            day = 30;
            return;
        }
        --dayOfYear;
    }
    const int32_t pair = dayOfYear / 59;  // 0..6: two months of 30 + 29 days
    const int32_t rest = dayOfYear % 59;  // 0..58
    month = 2 * pair + 1 + (rest >= 30 ? 1 : 0);
    day = rest >= 30 ? rest - 29 : rest + 1;
}

// The day 30 that an even month lacks (month 10 of a long year keeps it).
void clampDay30(EuroDate& date)
{
    if (date.day == 30 && date.month % 2 == 0 && !(date.month == 10 && ArcIsLongYear(date.year)))
        date.day = 29;
}

// year + 1 or - 1, staying inside int32.
int32_t stepYear(int32_t year, bool forward)
{
    if (forward)
        return year < INT32_MAX ? year + 1 : year;
    return year > INT32_MIN ? year - 1 : year;
}

constexpr std::array<const char*, 14> kMonthNames = {
    "", "Apollo", "Diana", "Hermes", "Aphrodite", "Ares", "Zeus", "Chronos",
    "Prometheus", "Orpheus", "Sophia", "Dionysus", "Demeter", "Persephone"};

constexpr std::array<const char*, 10> kDayNames = {
    "Sun Day", "Mercury Day", "Venus Day", "Earth Day", "Mars Day",
    "Jupiter Day", "Saturn Day", "Uranus Day", "Neptune Day", "Pluto Day"};

std::string twoDigits(int32_t v)
{
    std::string text = std::to_string(v);
    if (v >= 0 && v < 10)
        text.insert(text.begin(), '0');
    return text;
}

} // namespace

int32_t ArcCyclePosition(int32_t year)
{
    return static_cast<int32_t>(floorMod<int64_t>(static_cast<int64_t>(year) + kArcCycleOffset, kArcCycleYears)) + 1;
}

int32_t ArcCycleOf(int32_t year)
{
    return static_cast<int32_t>(floorDiv<int64_t>(static_cast<int64_t>(year) - kArcFirstYearOfCycle0, kArcCycleYears));
}

bool ArcHasThirteenMonths(int32_t year)
{
    const int64_t p = ArcCyclePosition(year);  // 1..1803
    return (p * kArcThirteenMonthYears + kArcPhase) % kArcCycleYears < kArcThirteenMonthYears;
}

bool ArcIsLongYear(int32_t year)
{
    const int64_t p = ArcCyclePosition(year);  // 1..1803
    return (p * kArcLongYears + kArcPhase) % kArcCycleYears < kArcLongYears;
}

int16_t ArcYearLength(int32_t year)
{
    return static_cast<int16_t>(354 + (ArcHasThirteenMonths(year) ? 30 : 0) + (ArcIsLongYear(year) ? 1 : 0));
}

int16_t ArcMonthsInYear(int32_t year)
{
    return ArcHasThirteenMonths(year) ? 13 : 12;
}

int16_t ArcMonthLength(int32_t year, int32_t month)
{
    if (month < 1 || month > 13)
        return -1;
    if (month == 13 && !ArcHasThirteenMonths(year))
        return -2;
    if (month % 2 == 1 || (month == 10 && ArcIsLongYear(year)))
        return 30;
    return 29;
}

std::string ArcMonthName(int32_t month)
{
    return (month >= 1 && month <= 13) ? kMonthNames[static_cast<size_t>(month)] : "";
}

std::string ArcDayName(int32_t day)
{
    return day >= 1 ? kDayNames[static_cast<size_t>((day - 1) % 10)] : "";
}

void JdnToArcDate(EuroDate& date)
{
    const int64_t n = static_cast<int64_t>(date.jdn) - kArcEpochJdn;  // days since the epoch, |n| < 2^32
    // Mean year 658532/1803 days; the estimate is off by at most one year.
    int64_t elapsed = floorDiv<int64_t>(n * kArcCycleYears, kArcCycleDays);
    while (daysBeforeYear(elapsed) > n)
        --elapsed;
    while (daysBeforeYear(elapsed + 1) <= n)
        ++elapsed;
    const int32_t year = static_cast<int32_t>(kArcFirstYearOfCycle0 + elapsed);  // |year| < 6e6
    const int32_t dayOfYear = static_cast<int32_t>(n - daysBeforeYear(elapsed));  // 0..384
    int32_t month = 0, day = 0;
    monthAndDay(dayOfYear, ArcIsLongYear(year), month, day);
    date.year = year;
    date.month = month;
    date.day = day;
    date.calendar = kLetterArchetypes;
    date.valid = 1;
}

bool ArcDateToJdn(EuroDate& date)
{
    const int16_t monthLength = ArcMonthLength(date.year, date.month);  // -1, -2 when no such month
    if (monthLength < 0 || date.day < 1 || date.day > monthLength) {
        date.valid = 0;
        date.jdn = 0;
        return false;
    }
    const int64_t jdn = kArcEpochJdn + daysBeforeYear(static_cast<int64_t>(date.year) - kArcFirstYearOfCycle0) +
                        daysBeforeMonth(date.month, ArcIsLongYear(date.year)) + date.day - 1;
    if (jdn < INT32_MIN || jdn > INT32_MAX) {  // years beyond about +-5.8 million
        date.valid = 0;
        date.jdn = 0;
        return false;
    }
    date.jdn = static_cast<int32_t>(jdn);
    date.valid = 1;
    return true;
}

void AddArcMonth(EuroDate& date, bool forward)
{
    if (forward) {
        if (date.month <= 11) {
            ++date.month;
        } else if (date.month == 12 && ArcHasThirteenMonths(date.year)) {
            date.month = 13;
        } else {
            date.month = 1;
            date.year = stepYear(date.year, true);
        }
    } else {
        if (date.month <= 1) {
            date.year = stepYear(date.year, false);
            date.month = ArcMonthsInYear(date.year);
        } else {
            --date.month;
        }
    }
    clampDay30(date);
}

void AddArcYear(EuroDate& date, bool forward)
{
    date.year = stepYear(date.year, forward);
    if (date.month == 13 && !ArcHasThirteenMonths(date.year))
        date.month = 12;
    clampDay30(date);
}

std::string ArcDateText(const EuroDate& date, int16_t form)
{
    const std::string year = std::to_string(date.year);
    const std::string shortForm = year + "-" + twoDigits(date.month) + "-" + twoDigits(date.day) + " ARC";
    switch (form) {
    case 1:
        return shortForm;
    case 2:
        return shortForm + " (" + ArcDayName(date.day) + ", " + ArcMonthName(date.month) + " " +
               std::to_string(date.day) + ", " + year + ")";
    case 4:
        return "The " + OrdinalText(date.day) + " day of " + ArcMonthName(date.month) + " in the year " + year;
    default:
        return {};
    }
}

} // namespace lunavex
