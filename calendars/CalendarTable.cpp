// The rows of the calendar table: each calendar's texts, date text, steps and
// lunation page line written over its module, reporting through DayResult.
#include "calendars/CalendarTable.h"

#include "calendars/ArcCal.h"
#include "calendars/CivilSteps.h"
#include "calendars/DVGCal.h"
#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "calendars/VkLltCal.h"

namespace lunavex {

// Converts a day number to Common Era or Julian texts. Only kLetterJulian gets the " JC" suffix;
// any other letter is labelled " CE". The long text repeats the short one and adds weekday, month
// name, day and year in brackets, e.g. "... CE (Monday, January 1, 2001)".
DateLineTexts CivilDateLineTexts(int32_t dayNumber, int32_t letter)
{
    // The day number and the calendar letter go into the date before JdnToDate fills in year,
    // month and day.
    EuroDate date{};
    date.jdn = dayNumber;
    date.calendar = letter;
    JdnToDate(date);
    DateLineTexts texts;
    texts.shortText = FormatDate(date) + (letter == kLetterJulian ? " JC" : " CE");
    texts.tooltip = DayOfMonthTooltip(date);
    texts.longText = texts.shortText + " (" + WeekdayNameOfJdn(dayNumber) + ", " + MonthNameOf(date.month) + " " +
                     std::to_string(date.day) + ", " + std::to_string(date.year) + ")";
    return texts;
}

namespace {

// Wraps a day number with the Ok status, the only success value the functions below return.
constexpr DayResult Day(int32_t day)
{
    return {DayStatus::Ok, day};
}

// A value-initialised DayResult: every refusal in this file uses it, except the three Quorin parse
// errors.
constexpr DayResult Refused()
{
    return {};
}

// Str() of a whole number: one leading blank before a number that has no sign.
std::string WithBlank(int32_t n)
{
    // The text starts with one blank for zero and positive numbers and none for negative ones: 5
    // gives " 5", -3 gives "-3".
    std::string text(n >= 0 ? 1 : 0, ' ');
    text += std::to_string(n);
    return text;
}

// ---- Common Era and Julian ----------------------------------------------

DayResult CivilDayOfText(std::string_view text, int32_t letter)
{
    EuroDate date{};
    date.calendar = letter;
    ParseDate(text, date);
    // Any parse result other than valid == 1 is refused before DateToJdn is reached.
    if (date.valid != 1)
        return Refused();
    return Day(DateToJdn(date));
}

// These four bind the calendar letter so that the table can hold plain function pointers.
DayResult CeDayOfText(std::string_view text) { return CivilDayOfText(text, kLetterGregorian); }
DayResult JcDayOfText(std::string_view text) { return CivilDayOfText(text, kLetterJulian); }
DateLineTexts CeTexts(int32_t day) { return CivilDateLineTexts(day, kLetterGregorian); }
DateLineTexts JcTexts(int32_t day) { return CivilDateLineTexts(day, kLetterJulian); }

// Month, Year and Century (100 years) are the Common Era steps; Week and Cycle are refused. The
// Julian row has no step function at all.
DayResult CeStep(int32_t day, CalendarStep step, bool forward)
{
    EuroDate date = JdnToCivil(day, kLetterGregorian);
    switch (step) {
    case CalendarStep::Month: AddCivilMonth(date, forward); break;
    case CalendarStep::Year: AddCivilYears(date, forward ? 1 : -1); break;
    case CalendarStep::Century: AddCivilYears(date, forward ? 100 : -100); break;
    default: return Refused();
    }
    // The civil add functions can leave the date invalid; that becomes a refusal, not a day.
    if (!date.valid)
        return Refused();
    return Day(date.jdn);
}

// ---- Archetypes -----------------------------------------------------------

EuroDate ArcDateOf(int32_t day)
{
    EuroDate date{};
    date.jdn = day;
    date.calendar = kLetterArchetypes;
    JdnToArcDate(date);
    return date;
}

// Both checks must pass. ArcDateToJdn rejects month 13 of a 12-month year, a day beyond its month,
// and a day number outside int32.
DayResult ArcDayOfText(std::string_view text)
{
    EuroDate date{};
    date.calendar = kLetterArchetypes;
    if (ParseDate(text, date) != kParseValid || !ArcDateToJdn(date))
        return Refused();
    return Day(date.jdn);
}

// Forms 1, 2 and 4 of ArcDateText fill the three texts in member order.
DateLineTexts ArcTexts(int32_t day)
{
    const EuroDate date = ArcDateOf(day);
    return {ArcDateText(date, 1), ArcDateText(date, 2), ArcDateText(date, 4)};
}

// Only Month and Year are Archetypes steps. The add functions turn a day 30 that the new month
// lacks into 29, so the conversion fails only outside the int32 day range. Example: day 30 of
// month 9 stepped forward becomes day 29 of month 10 in a year that is not long.
DayResult ArcStep(int32_t day, CalendarStep step, bool forward)
{
    EuroDate date = ArcDateOf(day);
    switch (step) {
    case CalendarStep::Month: AddArcMonth(date, forward); break;
    case CalendarStep::Year: AddArcYear(date, forward); break;
    default: return Refused();
    }
    if (!ArcDateToJdn(date))
        return Refused();
    return Day(date.jdn);
}

// The line is the month name plus the day with a blank before it, e.g. "Apollo 22".
LunationDayTexts ArcLunationDay(int32_t day)
{
    const EuroDate date = ArcDateOf(day);
    LunationDayTexts texts;
    texts.bracket = ArcMonthName(date.month);
    texts.line = texts.bracket + WithBlank(date.day);
    return texts;
}

// ---- Varnel-Kesh ----------------------------------------------------------

VkDate VkDateOf(int32_t day)
{
    VkDate date{};
    date.jdn = day;
    JdnToVkDate(date);
    return date;
}

DayResult VkDayOfText(std::string_view text)
{
    VkDate date{};
    if (!ParseVkDate(text, date) || !VkDateToJdn(date))
        return Refused();
    return Day(date.jdn);
}

DateLineTexts VkTexts(int32_t day)
{
    const VkDate date = VkDateOf(day);
    return {VkDateText(date, 1), VkDateText(date, 2), VkDateText(date, 4)};
}

// A cycle step can land on a year without the month or day, so ClampVkMonthAndDay runs before the
// conversion.
DayResult VkStep(int32_t day, CalendarStep step, bool forward)
{
    VkDate date = VkDateOf(day);
    switch (step) {
    case CalendarStep::Month: AddVkMonth(date, forward); break;
    case CalendarStep::Year: AddVkYear(date, forward); break;
    case CalendarStep::Cycle:
        // The same year of another cycle may be short, or its month shorter.
        AddVkCycle(date, forward);
        ClampVkMonthAndDay(date);
        break;
    default: return Refused();
    }
    if (!VkDateToJdn(date))
        return Refused();
    return Day(date.jdn);
}

LunationDayTexts VkLunationDay(int32_t day)
{
    const VkDate date = VkDateOf(day);
    LunationDayTexts texts;
    texts.bracket = VkMonthNameOf(date.month);
    texts.line = texts.bracket + WithBlank(date.day);
    return texts;
}

// ---- Lunar Liberalia Triday -----------------------------------------------

LltDate LltDateOf(int32_t day)
{
    LltDate date{};
    date.jdn = day;
    JdnToLltDate(date);
    return date;
}

DayResult LltDayOfText(std::string_view text)
{
    LltDate date{};
    if (!ParseLltDate(text, date) || !LltDateToJdn(date))
        return Refused();
    return Day(date.jdn);
}

// The Triday texts use forms 1, 2 and 3; the other calendars use form 4 for the third text.
DateLineTexts LltTexts(int32_t day)
{
    const LltDate date = LltDateOf(day);
    return {LltDateText(date, 1), LltDateText(date, 2), LltDateText(date, 3)};
}

DayResult LltStep(int32_t day, CalendarStep step, bool forward)
{
    LltDate date = LltDateOf(day);
    switch (step) {
    case CalendarStep::Month: AddLltMonth(date, forward); break;
    case CalendarStep::Year: AddLltYear(date, forward); break;
    case CalendarStep::Cycle: AddLltCycle(date, forward); break;
    default: return Refused();
    }
    if (!LltDateToJdn(date))
        return Refused();
    return Day(date.jdn);
}

LunationDayTexts LltLunationDay(int32_t day)
{
    const LltDate date = LltDateOf(day);
    // A day name that ends in "sday" loses those four letters so the lunation line stays short;
    // other names are kept whole.
    std::string dayName = LltDayNameOf(date.day);
    if (dayName.size() >= 4 && dayName.compare(dayName.size() - 4, 4, "sday") == 0)
        dayName.resize(dayName.size() - 4);
    LunationDayTexts texts;
    texts.bracket = LltMonthNameOf(date.month);
    // The line is the shortened day name, the triday number with its blank, and the short month
    // name.
    texts.line = dayName + WithBlank(date.triday) + " " + LltMonthShortNameOf(date.month);
    return texts;
}

// ---- Dorran-Varnel Goddess ------------------------------------------------

DvgDate DvgDateOf(int32_t day)
{
    DvgDate date;
    date.jdn = day;
    JdnToDvgDate(date);
    return date;
}

DayResult DvgDayOfText(std::string_view text)
{
    DvgDate date;
    // Only the parse is checked here; the jdn that ParseDvgDate leaves in the date is returned,
    // with no separate conversion.
    if (!ParseDvgDate(text, date))
        return Refused();
    return Day(date.jdn);
}

DateLineTexts DvgTexts(int32_t day)
{
    const DvgDate date = DvgDateOf(day);
    // All three texts pass true as the third argument of DvgDateText.
    return {DvgDateText(date, 1, true), DvgDateText(date, 2, true), DvgDateText(date, 3, true)};
}

DayResult DvgStep(int32_t day, CalendarStep step, bool forward)
{
    DvgDate date = DvgDateOf(day);
    switch (step) {
    case CalendarStep::Month: AddDvgMonth(date, forward); break;
    case CalendarStep::Year: AddDvgYear(date, forward); break;
    case CalendarStep::Cycle: AddDvgCycle(date, forward); break;
    default: return Refused();
    }
    if (!DvgDateToJdn(date))
        return Refused();
    return Day(date.jdn);
}

LunationDayTexts DvgLunationDay(int32_t day)
{
    const DvgDate date = DvgDateOf(day);
    LunationDayTexts texts;
    texts.bracket = DvgMonthName(date.month);
    texts.line = texts.bracket + WithBlank(date.day);
    return texts;
}

// ---- Quorin Lunar Week (day numbers of days that begin at 06:00) ----------

DayResult QlwDayOfText(std::string_view text)
{
    QlwDate date;
    // Unlike the other calendars, the Quorin parse errors map to their own statuses, so a caller
    // can tell a bad month, week or day apart. Any other code is refused.
    switch (ParseQlwDate(text, date)) {
    case kQlwOk: return Day(date.jdn);
    case kQlwBadMonth: return {DayStatus::BadMonth, 0};
    case kQlwBadWeek: return {DayStatus::BadWeek, 0};
    case kQlwBadDay: return {DayStatus::BadDay, 0};
    default: return Refused();
    }
}

DateLineTexts QlwTexts(int32_t day)
{
    QlwDate date;
    date.jdn = day;
    // JdnToQlwDate returns 0 for a day it cannot convert; the texts stay empty then.
    if (JdnToQlwDate(date) == 0)
        return {};   // a day outside the years the calendar computes
    const std::string shortText = QlwDateText(date, 1);
    return {shortText, shortText + " (" + QlwDateText(date, 2) + ")", QlwDateText(date, 4)};
}

DayResult QlwStep(int32_t day, CalendarStep step, bool forward)
{
    QlwDate date;
    date.jdn = day;
    if (JdnToQlwDate(date) == 0)
        return Refused();
    switch (step) {
    case CalendarStep::Week: AddQlwWeek(date, forward); break;
    case CalendarStep::Month: AddQlwMonth(date, forward); break;
    case CalendarStep::Year: AddQlwYear(date, forward); break;
    default: return Refused();
    }
    int16_t status = kQlwOk;
    const int32_t next = QlwDateToJdn(date, status);
    // A step that returns the same day is treated as running past the computed years and is
    // refused like a bad status.
    if (status != kQlwOk || next == day)
        return Refused();   // beyond the years the calendar computes
    return Day(next);
}

std::string QlwDayText(const QlwDate& date)
{
    // Days 1 to 5 read "Day1" to "Day5". Other days use their names, and "Nineday" is shortened to
    // "9day".
    if (date.day >= 1 && date.day <= 5)
        return "Day" + std::to_string(date.day);
    const std::string name = QlwDayNameOf(date);
    return name == "Nineday" ? "9day" : name;
}

LunationDayTexts QlwLunationDay(int32_t day)
{
    // The equinox tables were loaded at start-up (or by the first equinox
    // asked for); they are not loaded again for every day.
    QlwDate date;
    date.jdn = day;
    if (JdnToQlwDate(date) == 0)
        return {};   // a day outside the years the calendar computes
    LunationDayTexts texts;
    texts.bracket = QlwMonthNameOf(date.month);
    // The line is the day text, the week as "W" plus its number, and the short month name, e.g.
    // "Day3 W2 " followed by the short name.
    texts.line = QlwDayText(date) + " W" + std::to_string(date.week) + " " + QlwMonthShortNameOf(date.month);
    return texts;
}

// ---- First days of months ------------------------------------------------

DayResult ArcMonthStart(int32_t day)
{
    // The month start is the day number minus the days already passed in the month: day 22 of a
    // month steps back 21 days.
    return Day(day - (ArcDateOf(day).day - 1));
}

DayResult VkMonthStart(int32_t day)
{
    return Day(day - (VkDateOf(day).day - 1));
}

DayResult LltMonthStart(int32_t day)
{
    const LltDate date = LltDateOf(day);
    // A Triday month counts in tridays of three days. Triday 4, day 2 is (4 - 1) * 3 + 2 - 1 = 10
    // days after the month's first day.
    return Day(day - ((date.triday - 1) * 3 + date.day - 1));
}

DayResult DvgMonthStart(int32_t day)
{
    return Day(day - (DvgDateOf(day).day - 1));
}

DayResult QlwMonthStart(int32_t day)
{
    QlwDate date;
    date.jdn = day;
    if (JdnToQlwDate(date) == 0)
        return Refused();
    // The first day is rebuilt as week 1, day 1 of the same month and converted back. A failed
    // conversion is refused.
    date.week = 1;
    date.day = 1;
    int16_t status = kQlwOk;
    const int32_t first = QlwDateToJdn(date, status);
    if (status != kQlwOk)
        return Refused();
    return Day(first);
}

// The "Julian number" column value for rows that are calendars rather than Julian day counts.
constexpr JulianNumber kDate = JulianNumber::None;

} // namespace

// There is one row per calendar, in index order. QLW's day start of 0.25 matches its days
// beginning at 06:00. JC has no step function; CJD and AJD have no text functions at all. A
// lunation list row of -1 means the calendar has no lunation page. Log positions differ from row
// order from QLW on: QLW logs sixth (position 6), and CJD and AJD follow at 7 and 8. Only QLW is
// kept on reset.
constinit const std::array<CalendarRow, CalendarCountValue> CalendarTable{{
    // tag, heading, Julian number, day start, text, texts, step,
    // lunation list row, title, day, month start; log position, saved log box, kept on reset
    {"CE", "Common Era:", kDate, 0.0, CeDayOfText, CeTexts, CeStep,
     -1, "", nullptr, nullptr, 0, 0, false},
    {"JC", "Julian:", kDate, 0.0, JcDayOfText, JcTexts, nullptr,
     -1, "", nullptr, nullptr, 1, 1, false},
    {"ARC", "Archetypes Calendar:", kDate, 0.0, ArcDayOfText, ArcTexts, ArcStep,
     MonthCalendarARC, "Archetypes Calendar dates", ArcLunationDay, ArcMonthStart, 2, 2, false},
    {"VK", "Varnel-Kesh Solilunar:", kDate, 0.0, VkDayOfText, VkTexts, VkStep,
     MonthCalendarVK, "Varnel-Kesh Solilunar dates", VkLunationDay, VkMonthStart, 3, 3, false},
    {"LLT", "Lunar Liberalia Triday:", kDate, 0.0, LltDayOfText, LltTexts, LltStep,
     MonthCalendarLLT, "Lunar Liberalia Triday dates", LltLunationDay, LltMonthStart, 4, 4, false},
    {"DVG", "Dorran-Varnel Goddess", kDate, 0.0, DvgDayOfText, DvgTexts, DvgStep,
     MonthCalendarDVG, "Dorran-Varnel Goddess dates", DvgLunationDay, DvgMonthStart, 5, 5, false},
    {"CJD", "Chronological Julian date:", JulianNumber::Chronological, 0.0, nullptr, nullptr, nullptr,
     -1, "", nullptr, nullptr, 7, 6, false},
    {"AJD", "Astronomical Julian date:", JulianNumber::Astronomical, 0.0, nullptr, nullptr, nullptr,
     -1, "", nullptr, nullptr, 8, 7, false},
    {"QLW", "Quorin Lunar Week:", kDate, 0.25, QlwDayOfText, QlwTexts, QlwStep,
     MonthCalendarQLW, "Quorin Lunar Week dates", QlwLunationDay, QlwMonthStart, 6, 10, true},
}};

// These are the stepping units the window offers, grouped by calendar, with DVG before LLT. JC,
// CJD and AJD have none.
constinit const std::array<CalendarStepUnit, CalendarStepUnitCount> CalendarStepUnits{{
    {CalCE, CalendarStep::Month}, {CalCE, CalendarStep::Year}, {CalCE, CalendarStep::Century},
    {CalARC, CalendarStep::Month}, {CalARC, CalendarStep::Year},
    {CalVK, CalendarStep::Month}, {CalVK, CalendarStep::Year}, {CalVK, CalendarStep::Cycle},
    {CalDVG, CalendarStep::Month}, {CalDVG, CalendarStep::Year}, {CalDVG, CalendarStep::Cycle},
    {CalLLT, CalendarStep::Month}, {CalLLT, CalendarStep::Year}, {CalLLT, CalendarStep::Cycle},
    {CalQLW, CalendarStep::Week}, {CalQLW, CalendarStep::Month}, {CalQLW, CalendarStep::Year},
}};

// A linear search with exact comparison; -1 when no tag matches.
int16_t CalendarIndexOfTag(std::string_view tag)
{
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        if (CalendarRowOf(i).tag == tag)
            return i;
    }
    return -1;
}

int16_t CalendarOfLunationListIndex(int16_t k)
{
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        // A negative k is rejected first. Rows without a lunation page hold -1, so k = -1 would
        // otherwise match CE.
        if (k >= 0 && CalendarRowOf(i).lunationListIndex == k)
            return i;
    }
    return -1;
}

// Inverts logPosition so that order[position] is the row index. For example, QLW (row 8) has
// position 6, so order[6] = 8. This relies on the positions 0..8 in the table each appearing
// exactly once; otherwise some order entries stay 0.
std::array<int16_t, CalendarCountValue> LogCalendarOrder()
{
    std::array<int16_t, CalendarCountValue> order{};
    for (int16_t i = 0; i < CalendarCountValue; ++i)
        order[static_cast<size_t>(CalendarRowOf(i).logPosition)] = i;
    return order;
}

} // namespace lunavex
