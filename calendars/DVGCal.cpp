// The Dorran-Varnel Goddess calendar. Years of 384 days, 383 when the year of
// the cycle is divisible by 10 or by 235, so the start of a year within its
// cycle is 384 e less the short years among the e before it; months pair up
// as 30 + 29 days.
#include "calendars/DVGCal.h"

#include <array>
#include <climits>

#include "calendars/DatePr2.h"
#include "calendars/StrProc.h"
#include "platform/base/FloorDiv.h"

namespace lunavex {

namespace {

// Days of the cycle before year e + 1 (e = 0..470): 0..180432.
int32_t daysBeforeYear(int32_t elapsed)
{
    // Multiples of 470 are multiples of both 10 and 235, so they would otherwise be counted twice.
    // Example: e = 470 gives 47 + 2 - 1 = 48 short years, and 384 * 470 - 48 = 180432, the whole
    // cycle.
    const int32_t shortYears = elapsed / 10 + elapsed / 235 - elapsed / 470;  // short years among 1..e
    return 384 * elapsed - shortYears;
}

// Days of the year before month (1..13): 0..354.
int32_t daysBeforeMonth(int32_t month)
{
    // Each pair of 30 + 29 days adds 59, and month / 2 counts the extra day of each 30-day month
    // before this one. Example: month 3 gives 58 + 1 = 59; month 13 gives 348 + 6 = 354.
    return 29 * (month - 1) + month / 2;
}

// Entry 0 is empty so that a month number 1..13 indexes its name directly.
constexpr std::array<const char*, 14> kMonthNames = {
    "", "Athena", "Brigid", "Cerridwen", "Diana", "Epona", "Freya", "Gaea",
    "Hathor", "Inanna", "Juno", "Kore", "Lilith", "Maria"};

// Only 0..9 get a leading zero; negative and larger values stay as they are.
std::string twoDigits(int32_t v)
{
    std::string text = std::to_string(v);
    if (v >= 0 && v < 10)
        text.insert(text.begin(), '0');
    return text;
}

// At the int32 limits the cycle stays where it is instead of overflowing.
int32_t stepCycle(int32_t cycle, bool forward)
{
    if (forward)
        return cycle < INT32_MAX ? cycle + 1 : cycle;
    return cycle > INT32_MIN ? cycle - 1 : cycle;
}

// Year 470 forward becomes year 1 of the next cycle, and year 1 back becomes year 470 of the
// previous one; month, day and jdn are left alone.
void stepYear(DvgDate& date, bool forward)
{
    if (forward) {
        if (date.year >= kDvgCycleYears) {
            date.year = 1;
            date.cycle = stepCycle(date.cycle, true);
        } else {
            ++date.year;
        }
    } else {
        if (date.year <= 1) {
            date.year = kDvgCycleYears;
            date.cycle = stepCycle(date.cycle, false);
        } else {
            --date.year;
        }
    }
}

// Every refusal in this file leaves this shape: day number 0 and not valid.
void refuse(DvgDate& date)
{
    date.jdn = 0;
    date.valid = false;
}

// A whole number of 1..9 digits from text[at..end); false otherwise.
bool readNumber(std::string_view text, size_t at, size_t end, int32_t& value)
{
    // Nine digits at most keeps the value below 10^9, inside int32. An empty field, as in "1--3",
    // is refused.
    if (end <= at || end - at > 9)
        return false;
    value = 0;
    for (size_t i = at; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');  // < 10^9
    }
    return true;
}

} // namespace

bool DvgIsShortYear(int32_t year)
{
    return year % 10 == 0 || year % 235 == 0;
}

int16_t DvgYearLength(int32_t year)
{
    return DvgIsShortYear(year) ? 383 : 384;
}

int16_t DvgMonthLength(int32_t year, int32_t month)
{
    if (month < 1 || month > 13)
        return 0;
    if (month == 13)
        return DvgIsShortYear(year) ? 29 : 30;
    // Months 1..12 alternate 30 and 29 days, starting with 30, so their lengths never depend on
    // the year.
    return month % 2 == 1 ? 30 : 29;
}

std::string DvgMonthName(int32_t month)
{
    return (month >= 1 && month <= 13) ? kMonthNames[static_cast<size_t>(month)] : "";
}

void JdnToDvgDate(DvgDate& date)
{
    // floorDiv keeps dayOfCycle non-negative before the epoch. Example: the day before the epoch
    // gives n = -1, k = -1 and dayOfCycle 180431, hence cycle 0 and year 470 (elapsed stays 469
    // because daysBeforeYear(470) = 180432). dayOfYear is then 180431 - 180049 = 382, which gives
    // month 13 day 29, the last day of that short year.
    const int64_t n = static_cast<int64_t>(date.jdn) - kDvgEpochJdn;         // |n| < 2^32
    const int64_t k = floorDiv<int64_t>(n, kDvgCycleDays);                   // |k| < 24000
    const int32_t dayOfCycle = static_cast<int32_t>(n - k * kDvgCycleDays);  // 0..180431
    int32_t elapsed = dayOfCycle / 384;  // a lower bound: no year is longer than 384 days
    while (daysBeforeYear(elapsed + 1) <= dayOfCycle)
        ++elapsed;  // at most twice
    const int32_t dayOfYear = dayOfCycle - daysBeforeYear(elapsed);  // 0..383
    // Month 13 begins after the six pairs, at day 354 of the year. Example inside the pairs:
    // dayOfYear 88 is pair 1, rest 29, so month 3 day 30; dayOfYear 89 is rest 30, so month 4 day
    // 1.
    int32_t month = 13, day = dayOfYear - 354 + 1;
    if (dayOfYear < 354) {
        const int32_t pair = dayOfYear / 59;  // 0..5: two months of 30 + 29 days
        const int32_t rest = dayOfYear % 59;  // 0..58
        month = 2 * pair + 1 + (rest >= 30 ? 1 : 0);
        day = rest >= 30 ? rest - 29 : rest + 1;
    }
    // Cycle 1 starts at the epoch, so k = 0 is cycle 1.
    date.cycle = static_cast<int32_t>(k + 1);
    date.year = static_cast<int16_t>(elapsed + 1);
    date.month = static_cast<int16_t>(month);
    date.day = static_cast<int16_t>(day);
    date.valid = true;
}

bool DvgDateToJdn(DvgDate& date)
{
    // This check refuses day 30 of an even month, and day 30 of month 13 in a short year.
    if (date.year < 1 || date.year > kDvgCycleYears || date.day < 1 ||
        date.day > DvgMonthLength(date.year, date.month)) {  // length 0 for a month outside 1..13
        refuse(date);
        return false;
    }
    // The sum is done in int64 because cycle times 180432 can pass the int32 range before the
    // check below. Example: 1-1-01-01 adds nothing to kDvgEpochJdn.
    const int64_t jdn = kDvgEpochJdn + (static_cast<int64_t>(date.cycle) - 1) * kDvgCycleDays +
                        daysBeforeYear(date.year - 1) + daysBeforeMonth(date.month) + date.day - 1;
    if (jdn < INT32_MIN || jdn > INT32_MAX) {  // cycles beyond about +-11900
        refuse(date);
        return false;
    }
    date.jdn = static_cast<int32_t>(jdn);
    date.valid = true;
    return true;
}

bool ParseDvgDate(std::string_view textIn, DvgDate& date)
{
    // The length is tested on the raw text, before other characters are filtered out.
    if (textIn.size() < 5) {  // shorter than "1-1-1"
        refuse(date);
        return false;
    }
    std::string text = KeepChars(textIn, "-0123456789");
    // A trailing dash would leave the last field empty.
    if (text.empty() || text.back() == '-') {
        refuse(date);
        return false;
    }
    bool negativeCycle = false;
    // Four dashes can only be a minus sign before the cycle plus three separators. The sign is
    // stripped here and applied to the cycle after reading.
    if (CountOccurrences(text, "-") == 4) {
        if (text[0] != '-' || text.size() < 2 || text[1] < '1' || text[1] > '9') {
            refuse(date);  // "-0-..." (a cycle "minus zero"), or four fields without a sign
            return false;
        }
        text.erase(0, 1);
        negativeCycle = true;
    }
    // Now "cycle-year-month-day" or "year-month-day"; anything else is no date.
    const int32_t dashes = CountOccurrences(text, "-");
    if (dashes != 2 && dashes != 3) {
        refuse(date);
        return false;
    }
    // With two dashes the loop starts at the year, and the cycle stays 1.
    int32_t fields[4] = {1, 0, 0, 0};
    size_t at = 0;
    for (int32_t i = dashes == 3 ? 0 : 1; i < 4; ++i) {
        size_t end = text.find('-', at);
        if (end == std::string::npos)
            end = text.size();
        if (!readNumber(text, at, end, fields[i])) {
            refuse(date);  // an empty or over-long number
            return false;
        }
        at = end + 1;
    }
    if (negativeCycle)
        fields[0] = -fields[0];
    // Year, month and day are stored as int16, so larger values are refused before the cast.
    // DvgDateToJdn checks the narrower ranges.
    if (fields[1] > INT16_MAX || fields[2] > INT16_MAX || fields[3] > INT16_MAX) {
        refuse(date);
        return false;
    }
    date.cycle = fields[0];
    date.year = static_cast<int16_t>(fields[1]);
    date.month = static_cast<int16_t>(fields[2]);
    date.day = static_cast<int16_t>(fields[3]);
    return DvgDateToJdn(date);
}

void AddDvgCycle(DvgDate& date, bool forward)
{
    date.cycle = stepCycle(date.cycle, forward);
}

void AddDvgYear(DvgDate& date, bool forward)
{
    stepYear(date, forward);
    // Only month 13 changes length from year to year, so only its day 30 needs pulling back.
    if (date.month == 13 && date.day == 30 && DvgIsShortYear(date.year))
        date.day = 29;
}

void AddDvgMonth(DvgDate& date, bool forward)
{
    if (forward) {
        if (date.month >= 13) {
            date.month = 1;
            stepYear(date, true);
        } else {
            ++date.month;
        }
    } else {
        if (date.month <= 1) {
            date.month = 13;
            stepYear(date, false);
        } else {
            --date.month;
        }
    }
    // A day 30 takes the new month's length. That is 29 in an even month or in month 13 of a short
    // year, and 30 otherwise.
    if (date.day == 30)
        date.day = DvgMonthLength(date.year, date.month);
}

std::string DvgDateText(const DvgDate& date, int16_t form, bool withTag)
{
    const std::string cycleYear = std::to_string(date.cycle) + "-" + std::to_string(date.year);
    std::string numeric = cycleYear + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
    if (withTag)
        numeric += " DVG";
    switch (form) {
    case 1:
        return numeric;
    case 2: {
        // The weekday needs a day number, so a copy is converted and the caller's record is left
        // untouched. An invalid date shows an empty weekday.
        DvgDate copy = date;
        DvgDateToJdn(copy);  // for the weekday
        return numeric + " (" + (copy.valid ? WeekdayNameOfJdn(copy.jdn) : std::string()) + ", " +
               DvgMonthName(date.month) + " " + std::to_string(date.day) + ", " + cycleYear + ")";
    }
    case 3:
        return "The " + OrdinalText(date.day) + " day of " + DvgMonthName(date.month) + " in the year " +
               std::to_string(date.year) + " of cycle " + std::to_string(date.cycle);
    default:
        return {};
    }
}

} // namespace lunavex
