// The Common Era and Julian calendar core over the calconv library.
#include "calendars/DatePr2.h"

#include <cmath>
#include <cstdlib>

#include "calendars/StrProc.h"

namespace lunavex {

// Entry 0 is empty so that months 1..12 index their names directly; MonthNameOf gives "" outside
// that range.
const std::array<std::string_view, 13> MonthName = {
    "", "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};

// Index 0 is Sunday. WeekdayNameOf maps a value 0..6 onto this table and gives "" for anything
// else.
const std::array<std::string_view, 7> WeekdayName = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

namespace {

// At least two digits, as "07" (non-negative values; others plain).
std::string twoDigits(int64_t v)
{
    std::string text = std::to_string(v);
    if (v >= 0 && v < 10)
        text.insert(text.begin(), '0');
    return text;
}

std::string yearText(int32_t year)
{
    // Years of five or more digits, of either sign, are grouped with kThousandsSeparator; shorter
    // years stay plain.
    const std::string plain = std::to_string(year);
    if (year > 9999 || year < -9999)
        return SeparateThousands(plain, kThousandsSeparator);
    return plain;
}

// Grouping for texts too long for the library's 20-character buffer.
std::string groupLongNumber(std::string_view text, char separator)
{
    // A leading sign is kept, the run of digits after it is grouped in threes from the right, and
    // whatever follows is appended unchanged. Example: "-1234567" with ',' gets separators before
    // the digits at positions 2 and 5, giving "-1,234,567".
    std::string out;
    size_t i = 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        out += text[i++];
    size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    for (size_t k = i; k < end; ++k) {
        if (k > i && (end - k) % 3 == 0)
            out += separator;
        out += text[k];
    }
    out += text.substr(end);
    return out;
}

} // namespace

std::string MonthNameOf(int32_t month)
{
    return (month >= 1 && month <= 12) ? std::string(MonthName[static_cast<size_t>(month)]) : std::string();
}

std::string WeekdayNameOf(int32_t dayOfWeek)
{
    return (dayOfWeek >= 0 && dayOfWeek <= 6) ? std::string(WeekdayName[static_cast<size_t>(dayOfWeek)]) : std::string();
}

std::string WeekdayNameOfJdn(int32_t jdn)
{
    return WeekdayNameOf(DayOfWeek(jdn));
}

void JdnToDate(EuroDate& date)
{
    jdn_to_euro_date(&date);
}

int32_t DateToJdn(EuroDate& date)
{
    return euro_date_to_jdn(&date);
}

int32_t CivilToJdn(int32_t year, int32_t month, int32_t day, int32_t letter)
{
    // The day is not checked against its month here; IsCivilDate relies on the round trip to catch
    // that.
    EuroDate date{year, month, day, letter, 0, 0};
    return euro_date_to_jdn(&date);
}

EuroDate JdnToCivil(int32_t jdn, int32_t letter)
{
    EuroDate date{0, 0, 0, letter, jdn, 0};
    jdn_to_euro_date(&date);
    return date;
}

int16_t DayOfWeek(int32_t jdn)
{
    return static_cast<int16_t>(euro_day_of_week(jdn));
}

int32_t TodayJdn(const shell::Clock& clock)
{
    // The clock's local date is always read as Gregorian, whatever calendar is shown.
    const shell::LocalDateTime now = clock.now();
    return TodayJdn(now.year, now.month, now.day);
}

int32_t TodayJdn(int32_t localYear, int32_t localMonth, int32_t localDay)
{
    EuroDate date{localYear, localMonth, localDay, kLetterGregorian, 0, 0};
    return euro_date_to_jdn(&date);
}

std::string TimeOfDayText(double dayFraction)
{
    // Fractions outside [0, 1) give the placeholder text.
    if (!(dayFraction >= 0.0 && dayFraction < 1.0))  // also NaN
        return "XX:XX:XX";
    if (dayFraction > 0.0 && dayFraction < 0.99999999)
        dayFraction += 1e-8;  // 0.29166666 (07:00 less rounding) still reads 07:00
    // Example: 0.75 plus the nudge is 64800.0009 seconds, which floors to 64800 and reads 18:00. A
    // fraction just under 1 can round to 86400 in the product, so the value is clamped to 86399,
    // which reads 23:59.
    int32_t seconds = static_cast<int32_t>(std::floor(dayFraction * 86400.0));  // 0..86400
    if (seconds >= 86400)
        seconds = 86399;
    const int32_t s = seconds % 60;
    const int32_t m = ((seconds - s) / 60) % 60;
    const int32_t h = ((seconds - s) / 60 - m) / 60;  // 0..23
    // The text holds hours and minutes only.
    return twoDigits(h) + ":" + twoDigits(m);
}

std::string FormatDate(const EuroDate& date)
{
    // Example: year 2000, month 1, day 1 gives "2000-01-01".
    return yearText(date.year) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
}

std::string DayOfMonthTooltip(const EuroDate& date)
{
    // Only the Julian letter names the Julian calendar; any other letter says Common Era.
    return "The " + OrdinalText(date.day) + " day of " + MonthNameOf(date.month) + " in the year " + yearText(date.year) +
           " in the " + (date.calendar == kLetterJulian ? "Julian" : "Common Era") + " Calendar";
}

std::string SeparateThousands(std::string_view numberText, std::string_view separator)
{
    // Only the first character of separator is used, and an empty separator leaves the text as it
    // is.
    if (separator.empty())
        return std::string(numberText);
    char buffer[CALCONV_THOUSANDS_BUFFER];
    for (char& c : buffer)
        c = ' ';
    const std::string number(numberText);
    if (separate_thousands(number.c_str(), static_cast<unsigned char>(separator[0]), buffer) < 0)
        return groupLongNumber(numberText, separator[0]);  // did not fit the buffer: no cut-off text
    // The length scan stops at the first NUL, or at the end of the buffer if there is none.
    size_t len = 0;
    while (len < sizeof buffer && buffer[len] != '\0')
        ++len;
    return std::string(buffer, len);
}

int16_t ParseDate(std::string_view text, EuroDate& date)
{
    // The archetypes and Julian letters are kept; any other calendar letter parses as Gregorian.
    // The record's calendar is then set to match.
    const int32_t letter = (date.calendar == kLetterArchetypes || date.calendar == kLetterJulian) ? date.calendar
                                                                                                  : kLetterGregorian;
    date.calendar = letter;
    // "2001-12-31 CE" -> "2001-12-31": blanks, tags and other signs go.
    std::string digits = KeepChars(RemoveSpaces(text), "-0123456789");
    const int32_t dashes = CountOccurrences(digits, "-");
    int16_t result = kParseNotADate;
    // Texts with any other number of dashes are no date, and the library is not called for them.
    if (dashes == 2 || dashes == 3) {
        if (std::llabs(static_cast<long long>(date.year)) > kParseYearLimit) {
            result = kParseOutOfRange;  // year already held by the record
        } else {
            const int32_t status = str_to_date(digits.data(), 2, &date, letter);  // also limits the parsed year
            if (status == CALCONV_PARSED) {
                result = kParseValid;
                // The archetypes letter gets no day number here. Other letters have jdn computed
                // from the parsed fields.
                if (letter != kLetterArchetypes)
                    euro_date_to_jdn(&date);
            } else {
                result = status == CALCONV_OUT_OF_RANGE ? kParseOutOfRange : kParseNotADate;
            }
        }
    }
    // valid follows the result, so a refused text leaves valid 0 whatever the record held before.
    date.valid = result == kParseValid ? 1 : 0;
    return result;
}

} // namespace lunavex
