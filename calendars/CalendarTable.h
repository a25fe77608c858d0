#pragma once
// The calendar table: one row per calendar of the date lines, in their fixed
// order, over the calendar modules (DatePr2, ArcCal, VkLltCal, DVGCal, QLWC).
// Everything above calendars/ that treats calendars alike goes through a row:
// the date lines, the date entry, the Move steps, the lunation page, the log.
// Adding a calendar means one module and one row here; the calendar index
// constants below are named nowhere else in the program.
//
// Day numbers are civil Julian Day Numbers (the day of a chronological Julian
// date), except for the lunar week calendar, whose day begins at 06:00: its
// day number is that of the instant 6 hours earlier (dayStartDays = 0.25).
// Every row function that can fail reports it the same way, in a DayResult.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

// Calendar indexes, in the fixed order of the date lines (also the order of
// the saved entry calendar and of the tags tried by the date entry).
enum CalendarIndexValue : int16_t {
    CalCE = 0, CalJC = 1, CalARC = 2, CalVK = 3, CalLLT = 4,
    CalDVG = 5, CalCJD = 6, CalAJD = 7, CalQLW = 8,
};
inline constexpr int16_t CalendarCountValue = 9;

// The calendar of a fresh session, of a reset, and of dates typed without a
// tag on the command line.
inline constexpr int16_t DefaultEntryCalendar = CalCE;

// Texts of one date line: the short form (returned to history and log), the
// long form the window ends up showing, and the tooltip ("" for none).
struct DateLineTexts {
    std::string shortText;
    std::string longText;
    std::string tooltip;
};

// The Common Era (letter 'G') or Julian (letter 'J') line of a day number:
// "2000-01-01 CE", "2000-01-01 CE (Saturday, January 1, 2000)" and the
// day-of-month tooltip.
DateLineTexts CivilDateLineTexts(int32_t dayNumber, int32_t letter);

// The steps a calendar can take (the calendar units of the Move list).
enum class CalendarStep : int8_t { Week, Month, Year, Cycle, Century };

// Outcome of a row function that gives a day number. The three "bad field"
// values are told apart by the lunar week calendar only; every other refusal
// is Refused.
enum class DayStatus : int8_t { Ok, Refused, BadMonth, BadWeek, BadDay };
struct DayResult {
    DayStatus status = DayStatus::Refused;
    int32_t day = 0;   // meaningful when status is Ok
    constexpr bool ok() const { return status == DayStatus::Ok; }
};

// The two texts of a day on the lunation page: the line under the Common Era
// date ("Aster 12") and the month name shown in brackets.
struct LunationDayTexts {
    std::string line;
    std::string bracket;
};

// The two date lines that show a Julian date number rather than a date.
enum class JulianNumber : int8_t { None, Chronological, Astronomical };

struct CalendarRow {
    std::string_view tag;              // typed and shown after dates: "CE"
    std::string_view heading;          // heading of the date line in the main window
    JulianNumber julianNumber;         // CJD and AJD: a number, no date fields, no time of day
    double dayStartDays;               // 0.25 when the day begins at 06:00, else 0
    // The day number of a date text made of digits and "-" only ("2000-1-1").
    // nullptr for the Julian date numbers.
    DayResult (*dayOfText)(std::string_view dateText);
    // The date line of a day number. nullptr for the Julian date numbers.
    DateLineTexts (*texts)(int32_t day);
    // One step of the calendar from a day number, forward or back, with the
    // day of the month (and the month of the year) brought within the
    // target. nullptr when the calendar has no steps.
    DayResult (*step)(int32_t day, CalendarStep step, bool forward);
    // The lunation page: the list title and the texts of a day; -1 and
    // nullptr when the calendar has no lunation page.
    int16_t lunationListIndex;         // row of the list "Display lunation with"
    std::string_view lunationTitle;
    LunationDayTexts (*lunationDay)(int32_t day);
    // The first day of the month that holds a day number; nullptr for the
    // calendars without a lunation page (CE, JC, CJD, AJD).
    DayResult (*monthStart)(int32_t day);
    // The log: the calendar's position in a log entry (0 first), its box's
    // position among the eleven log boxes of the saved state, and whether
    // the box keeps its value when the log preferences are reset.
    int16_t logPosition;
    int16_t savedLogBox;
    bool logBoxKeptOnReset;
};

extern const std::array<CalendarRow, CalendarCountValue> CalendarTable;

// The row of calendar index i (0..8); callers check the range.
inline const CalendarRow& CalendarRowOf(int16_t i)
{
    return CalendarTable[static_cast<size_t>(i)];
}

inline bool IsCalendarIndex(int16_t i)
{
    return i >= 0 && i < CalendarCountValue;
}

// True for CJD and AJD (and for an index outside the table: false).
inline bool IsJulianNumberCalendar(int16_t i)
{
    return IsCalendarIndex(i) && CalendarRowOf(i).julianNumber != JulianNumber::None;
}

// True when calendar i's day begins at 06:00 (the lunar week calendar).
inline bool DayBeginsAtSix(int16_t i)
{
    return IsCalendarIndex(i) && CalendarRowOf(i).dayStartDays > 0.0;
}

// The calendar steps of the Move list, in list order, after its minute, hour
// and day.
struct CalendarStepUnit {
    int16_t calendar;
    CalendarStep step;
};
inline constexpr int16_t CalendarStepUnitCount = 17;
extern const std::array<CalendarStepUnit, CalendarStepUnitCount> CalendarStepUnits;

// Index 0..8 of the calendar tagged tag exactly (letter case matters), -1
// when none is.
int16_t CalendarIndexOfTag(std::string_view tag);

// The rows of the list "Display lunation with" (the lunation page's
// calendar, saved as its row), and the calendar index of row k (-1 outside).
inline constexpr int16_t MonthCalendarARC = 0;
inline constexpr int16_t MonthCalendarVK = 1;
inline constexpr int16_t MonthCalendarDVG = 2;
inline constexpr int16_t MonthCalendarLLT = 3;
inline constexpr int16_t MonthCalendarQLW = 4;
inline constexpr int16_t LunationListCount = 5;
int16_t CalendarOfLunationListIndex(int16_t k);

// The calendar indexes in the order of a log entry.
std::array<int16_t, CalendarCountValue> LogCalendarOrder();

} // namespace lunavex
