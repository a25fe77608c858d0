// The solilunar and triday calendars: steps, names and texts around the
// vkslc and ltc libraries.
#include "calendars/VkLltCal.h"

#include "calendars/StrProc.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace lunavex {

const std::array<std::string_view, 14> VkMonthName = {
    "",           "Aristarchus", "Bessel",  "Copernicus", "Doppler", "Eratosthenes", "Flamsteed",
    "Galileo",    "Hipparchus",  "Ibn Yunus", "Jansky",   "Kepler",  "Laplace",      "Messier",
};

const std::array<std::string_view, 13> LltMonthName = {
    "",        "Armedon",      "Nousanios", "Harmozel", "Phaionios", "Ainios",  "Oraiel",
    "Mellephaneus", "Loios",   "Davithe",   "Mousanios", "Amethes",  "Eleleth",
};

const std::array<std::string_view, 13> LltMonthShortName = {
    "",        "Armedon",    "Nousanios", "Harmozel", "Phaionios", "Ainios",  "Oraiel",
    "Mellephan.", "Loios",   "Davithe",   "Mousanios", "Amethes",  "Eleleth",
};

const std::array<std::string_view, 4> LltDayName = {"", "Sophiesday", "Zoesday", "Norasday"};

namespace {

template <std::size_t N>
std::string entryOf(const std::array<std::string_view, N>& table, int32_t index)
{
    if (index < 1 || index >= static_cast<int32_t>(N))
        return {};
    return std::string(table[static_cast<std::size_t>(index)]);
}

// n in decimal, at least `width` digits (a "-" does not count as a digit).
std::string padded(int32_t n, int width)
{
    char buffer[24];
    if (n < 0)
        std::snprintf(buffer, sizeof buffer, "-%0*lld", width, -static_cast<long long>(n));
    else
        std::snprintf(buffer, sizeof buffer, "%0*d", width, n);
    return buffer;
}

// Cycle +-1 unless that leaves the int32 range; false when it would.
bool stepCycle(int32_t& cycle, bool forward)
{
    if (forward ? cycle == std::numeric_limits<int32_t>::max() : cycle == std::numeric_limits<int32_t>::min())
        return false;
    cycle += forward ? 1 : -1;
    return true;
}

// Year of the cycle +-1, wrapping past `yearsPerCycle` / below 1 into the next /
// previous cycle. The record is kept as it was when the cycle cannot step.
bool stepYear(int32_t& year, int32_t& cycle, int32_t yearsPerCycle, bool forward)
{
    const int64_t next = int64_t{year} + (forward ? 1 : -1);
    if (next >= 1 && next <= yearsPerCycle) {
        year = static_cast<int32_t>(next);
        return true;
    }
    // Past the last year (or any year number beyond it) / below year 1.
    if (!stepCycle(cycle, next > yearsPerCycle))
        return false;
    year = next > yearsPerCycle ? 1 : yearsPerCycle;
    return true;
}

// A zero-terminated copy for the libraries; false when the text holds a zero
// character (the library would read only the part before it).
bool terminatedCopy(std::string_view text, std::string& copy)
{
    if (text.find('\0') != std::string_view::npos)
        return false;
    copy.assign(text);
    return true;
}

} // namespace

std::string VkMonthNameOf(int32_t month) { return entryOf(VkMonthName, month); }
std::string LltMonthNameOf(int32_t month) { return entryOf(LltMonthName, month); }
std::string LltMonthShortNameOf(int32_t month) { return entryOf(LltMonthShortName, month); }
std::string LltDayNameOf(int32_t day) { return entryOf(LltDayName, day); }

// ---- Varnel-Kesh Solilunar -------------------------------------------------

void JdnToVkDate(VkDate& date)
{
    jdn_to_vkslcdate(&date);
}

bool VkDateToJdn(VkDate& date)
{
    vkslcdate_to_jdn(&date);
    return date.valid == 1;
}

bool ParseVkDate(std::string_view text, VkDate& date)
{
    std::string copy;
    return terminatedCopy(text, copy) && vkslc_datestr_to_vkslc_date(copy.c_str(), &date) == 1;
}

int16_t VkMonthsInYear(int32_t year, int32_t cycle)
{
    return is_long_vkslc_year(year, cycle) == 1 ? 13 : 12;
}

int16_t VkMonthLength(const VkDate& date)
{
    // The library takes the absolute year 60 * cycle + year in `year` with
    // cycle 0. Beyond the int32 range (|cycle| > 35 million) that sum would
    // overflow: the library reads the split form as the same year.
    VkDate copy = date;
    const int64_t absoluteYear = int64_t{kVkYearsPerCycle} * date.cycle + date.year;
    if (absoluteYear >= std::numeric_limits<int32_t>::min() && absoluteYear <= std::numeric_limits<int32_t>::max()) {
        copy.cycle = 0;
        copy.year = static_cast<int32_t>(absoluteYear);
    }
    return static_cast<int16_t>(vkmonth_length(&copy));   // 0, 29 or 30
}

void AddVkMonth(VkDate& date, bool forward)
{
    // A month number outside the year (only in a record made by hand) is
    // brought to the nearest month of the year.
    VkDate next = date;
    if (forward) {
        const int64_t month = int64_t{date.month} + 1;
        if (month > VkMonthsInYear(date.year, date.cycle)) {
            if (!stepYear(next.year, next.cycle, kVkYearsPerCycle, true))
                return;
            next.month = 1;
        } else {
            next.month = static_cast<int32_t>(std::max<int64_t>(month, 1));
        }
    } else {
        const int64_t month = int64_t{date.month} - 1;
        if (month < 1) {
            if (!stepYear(next.year, next.cycle, kVkYearsPerCycle, false))
                return;
            next.month = VkMonthsInYear(next.year, next.cycle);
        } else {
            next.month = static_cast<int32_t>(std::min<int64_t>(month, VkMonthsInYear(date.year, date.cycle)));
        }
    }
    ClampVkMonthAndDay(next);
    date = next;
}

void ClampVkMonthAndDay(VkDate& date)
{
    const int16_t months = VkMonthsInYear(date.year, date.cycle);
    if (date.month > months)
        date.month = months;
    const int16_t length = VkMonthLength(date);
    if (date.day > length)
        date.day = length;
}

void AddVkYear(VkDate& date, bool forward)
{
    VkDate next = date;
    if (!stepYear(next.year, next.cycle, kVkYearsPerCycle, forward))
        return;
    ClampVkMonthAndDay(next);
    date = next;
}

void AddVkCycle(VkDate& date, bool forward)
{
    stepCycle(date.cycle, forward);
}

std::string VkDateText(const VkDate& date, int16_t form)
{
    const std::string shortText = std::to_string(date.cycle) + "-" + padded(date.year, 2) + "-" +
                                  padded(date.month, 2) + "-" + padded(date.day, 2) + " VK";
    switch (form) {
    case 1:
        return shortText;
    case 2:
        return shortText + " (" + VkMonthNameOf(date.month) + " " + std::to_string(date.day) + ", " +
               std::to_string(date.cycle) + "-" + std::to_string(date.year) + ")";
    case 4: {
        std::string text = "The " + OrdinalText(date.day) + " day of " + VkMonthNameOf(date.month) +
                           " in the year " + std::to_string(date.year);
        if (date.cycle != 0)
            text += ", cycle " + std::to_string(date.cycle);
        return text;
    }
    default:
        return {};
    }
}

// ---- Lunar Liberalia Triday ------------------------------------------------

void JdnToLltDate(LltDate& date)
{
    jdn_to_ltclunar(&date);
}

bool LltDateToJdn(LltDate& date)
{
    if (ltclunar_valid(&date) != 1)
        return false;
    ltclunar_to_jdn(&date);
    return true;
}

bool ParseLltDate(std::string_view text, LltDate& date)
{
    std::string copy;
    if (!terminatedCopy(text, copy))
        return false;
    switch (CountOccurrences(text, "-")) {
    case 3:
        return parse_short_lunar_ltc_date(copy.c_str(), &date) == 1;
    case 4:
    case 5:
        return parse_long_lunar_ltc_date(copy.c_str(), &date) == 1;
    default:
        return false;
    }
}

void ClampLltTriday(LltDate& date)
{
    if (date.month == 6 && date.triday > kLltTridaysInMonth6) {
        date.triday = kLltTridaysInMonth6;
        date.day = 3;
    } else if (date.month == 12) {
        const int32_t tridays = num_tridays_in_12th_month(date.year);
        if (date.triday > tridays) {
            date.triday = tridays;
            date.day = 3;
        }
    }
}

void AddLltMonth(LltDate& date, bool forward)
{
    const int64_t month = int64_t{date.month} + (forward ? 1 : -1);
    if (forward ? month > kLltMonthsPerYear : month < 1) {
        if (!stepYear(date.year, date.cycle, kLltYearsPerCycle, forward))
            return;
        date.month = forward ? 1 : kLltMonthsPerYear;
    } else {
        // A month number outside 1..12 (only in a record made by hand) is
        // brought to the nearest month.
        date.month = static_cast<int32_t>(std::clamp<int64_t>(month, 1, kLltMonthsPerYear));
    }
    ClampLltTriday(date);
}

void AddLltYear(LltDate& date, bool forward)
{
    if (!stepYear(date.year, date.cycle, kLltYearsPerCycle, forward))
        return;
    ClampLltTriday(date);
}

void AddLltCycle(LltDate& date, bool forward)
{
    stepCycle(date.cycle, forward);
}

std::string LltDateText(const LltDate& date, int16_t form)
{
    const std::string cyclePart = date.cycle != 0 ? std::to_string(date.cycle) + "-" : std::string();
    const std::string shortText = cyclePart + padded(date.year, 3) + "-" + padded(date.month, 2) + "-" +
                                  padded(date.triday, 2) + "-" + std::to_string(date.day) + " LLT";
    switch (form) {
    case 1:
        return shortText;
    case 2:
        return shortText + " (" + LltDayNameOf(date.day) + " " + std::to_string(date.triday) + " " +
               LltMonthNameOf(date.month) + " " + std::to_string(date.year) + ")";
    case 3: {
        std::string text = LltDayNameOf(date.day) + " in the " + OrdinalText(date.triday) + " triday of " +
                           LltMonthNameOf(date.month) + " in the year " + std::to_string(date.year);
        if (date.cycle != 0)
            text += ", Cycle " + std::to_string(date.cycle);
        return text;
    }
    default:
        return {};
    }
}

} // namespace lunavex
