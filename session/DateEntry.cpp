#include "session/DateEntry.h"

#include "calendars/CalendarTable.h"
#include "platform/ui/Services.h"
#include "session/Redraw.h"
#include "session/TimeScale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace lunavex {

namespace {

constexpr std::array<std::string_view, 20> kMessages{
    "",
    "Invalid date entry.",
    // The tags the parser accepts, all nine.
    "Calendar must be specified (one of CE, JC, ARC, VK, LLT, DVG, CJD, AJD and QLW).",
    "Time specification not permitted with CJD or AJD.",
    "Invalid time specification.  Times must be, e.g., 23:50.",
    "Date separator must be a dash, '-'.",
    "Invalid CE date.  CE dates must be in ISO 8601 format: year-month-day",
    "Invalid JC date.  JC dates must be in ISO 8601 format: year-month-day",
    "Invalid ARC date.  ARC dates must be in the form: year-month-day",
    "Invalid VK date.  VK dates must be in the form: cycle-year-month-day",
    "Invalid LLT date.  LLT dates must be in the form: cycle-year-month-triday-day or year-month-triday-day",
    "Invalid DVG date.  DVG dates must be in the form: cycle-year-month-day or year-month-day",
    "Invalid CJD or AJD date.  These must be, e.g., 999999.99 CJD or 2,111,111 AJD.",
    "Error when parsing date string.",
    "Value for addition or subtraction is invalid.",
    "Invalid QLW date.  QWL dates must be in the form: year-month-week-day",
    "Invalid month value in QLW date.",
    "Invalid week value in QLW date.",
    "Invalid day value in QLW date.",
    "No date given.",
};

// The code of a refused date text, by calendar index.
constexpr std::array<int16_t, 9> kCalendarCode{EntryBadCE,  EntryBadJC,         EntryBadARC,
                                               EntryBadVK,  EntryBadLLT,        EntryBadDVG,
                                               EntryBadJulianDate, EntryBadJulianDate, EntryBadQLW};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

size_t CountOccurrencesOf(std::string_view text, char c)
{
    size_t n = 0;
    for (char x : text)
        n += x == c ? 1 : 0;
    return n;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// White space of any kind is trimmed from both ends (a line copied with
// its line break, a pasted tab); a tab within the text is a blank.
std::string TrimUpper(std::string_view text)
{
    std::string out = TrimBlanks(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c == '\t')
            c = ' ';
    }
    return out;
}

std::string Without(std::string_view text, char drop)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != drop)
            out += c;
    }
    return out;
}

// A date text of the seven day-number calendars holds digits and "-" only.
bool IsPlainDateText(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (!IsDigit(c) && c != '-')
            return false;
    }
    return true;
}

// The value of a Julian date number written with the user's separators:
// thousands separators (and "," unless it is the decimal separator) are
// dropped, the decimal separator is the point. Then an optional "-", digits
// and at most one point, at least one digit; a value a double cannot hold
// is refused.
bool ReadJulianDateNumber(std::string_view text, const DateEntrySettings& settings, double& value)
{
    const std::string_view thousands = settings.thousandsSeparator;
    const std::string_view decimal = settings.decimalSeparator.empty() ? std::string_view(".")
                                                                        : std::string_view(settings.decimalSeparator);
    const bool useThousands = !thousands.empty() && thousands != decimal;
    std::string number;
    number.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (useThousands && rest.starts_with(thousands)) {
            i += thousands.size();
        } else if (rest.starts_with(decimal)) {
            number += '.';
            i += decimal.size();
        } else if (text[i] == ',' && decimal != ",") {
            ++i;   // commas are ignored in every entry
        } else if (text[i] == '.' && decimal != ".") {
            return false;   // a point that is not the user's decimal separator
        } else {
            number += text[i];
            ++i;
        }
    }
    size_t k = 0, digits = 0, points = 0;
    if (k < number.size() && number[k] == '-')
        ++k;
    for (; k < number.size(); ++k) {
        if (IsDigit(number[k]))
            ++digits;
        else if (number[k] == '.')
            ++points;
        else
            return false;
    }
    if (digits == 0 || points > 1)
        return false;
    const char* first = number.data();
    const char* last = first + number.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    return result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

// The time text hh:mm cut from the end part of s (at the first ":"): the
// fraction of the day, or code 4. s becomes the part before the time.
int16_t CutTimeOfDay(std::string& s, double& fraction)
{
    if (s.find(':') == std::string::npos)
        s += "12:00";   // a date without a time means noon
    const size_t colon = s.find(':');
    // Room for the hour before the colon and two minute digits after it.
    if (colon < 2 || colon + 3 > s.size())
        return EntryBadTime;
    char hh[2], mm[2] = {s[colon + 1], s[colon + 2]};
    if (IsDigit(s[colon - 2])) {
        hh[0] = s[colon - 2];
        hh[1] = s[colon - 1];
        s.resize(colon - 2);
    } else {
        hh[0] = '0';   // a one-digit hour
        hh[1] = s[colon - 1];
        s.resize(colon - 1);
    }
    for (char c : {hh[0], hh[1], mm[0], mm[1]}) {
        if (!IsDigit(c))
            return EntryBadTime;
    }
    const int hours = (hh[0] - '0') * 10 + (hh[1] - '0');
    const int minutes = (mm[0] - '0') * 10 + (mm[1] - '0');
    fraction = (60.0 * hours + minutes) / 1440.0;
    if (!(fraction >= 0.0 && fraction < 1.0))
        return EntryBadTime;   // 24:00 and beyond
    return EntryOk;
}

// The part of an entry that is read: a text in parentheses after the tag
// is a note (a history entry's "(local = GMT+05:30)", a weekday) and none
// of its characters count, but what follows its ")" does ("2003-12-31 CE
// (note) 15:55" is at 15:55); a note without its ")" runs to the end. A
// "(" before any tag is left for the parser to refuse.
std::string ReadPart(std::string_view upperText)
{
    const size_t open = upperText.find('(');
    if (open == std::string_view::npos)
        return std::string(upperText);
    const std::string head = Without(Without(upperText.substr(0, open), ' '), ',');
    bool tagged = false;
    for (const CalendarRow& row : CalendarTable)
        tagged = tagged || Contains(head, row.tag);
    if (!tagged)
        return std::string(upperText);
    std::string out(upperText.substr(0, open));
    for (size_t at = open; at != std::string_view::npos && at < upperText.size();) {
        const size_t close = upperText.find(')', at);
        if (close == std::string_view::npos)
            break;
        const size_t next = upperText.find('(', close + 1);
        out += ' ';   // the note stood between the tag and what follows
        out.append(upperText.substr(close + 1, (next == std::string_view::npos ? upperText.size() : next) - close - 1));
        at = next;
    }
    return out;
}

// The day number of a date text of calendar index cal (not CJD or AJD), or
// the calendar's code.
int16_t DayNumberOfDate(int16_t cal, std::string_view dateText, int32_t& jdn)
{
    const int16_t refused = kCalendarCode[static_cast<size_t>(cal)];
    if (!IsPlainDateText(dateText))
        return refused;
    const DayResult result = CalendarRowOf(cal).dayOfText(dateText);
    switch (result.status) {
    case DayStatus::Ok: jdn = result.day; return EntryOk;
    case DayStatus::BadMonth: return EntryBadQlwMonth;
    case DayStatus::BadWeek: return EntryBadQlwWeek;
    case DayStatus::BadDay: return EntryBadQlwDay;
    default: return refused;
    }
}

} // namespace

std::string_view DateEntryErrorMessage(int16_t code)
{
    if (code >= 1 && code < static_cast<int16_t>(kMessages.size()))
        return kMessages[static_cast<size_t>(code)];
    return "Unknown error.";
}

bool IsBlankDateEntry(std::string_view text)
{
    return text.find_first_not_of(" ,\t\r\n\v\f") == std::string_view::npos;
}

DateEntryParse ParseDateEntryText(std::string_view text, const DateEntrySettings& settings)
{
    DateEntryParse out;
    auto fail = [&out](int16_t code) {
        out.errorCode = code;
        out.ajd = 0.0;
        out.calendarIndex = -1;
        return out;
    };

    // Trimmed, upper case; the blanks counted.
    out.entryText = TrimUpper(text);
    size_t blanks = 0;
    for (char c : out.entryText) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return fail(EntryInvalid);   // tabs, line ends, other control characters
        if (c == ' ')
            ++blanks;
    }

    // Blanks and commas go. withCommas keeps the commas for the number of
    // a Julian date, whose decimal separator may be the comma.
    std::string withCommas = Without(ReadPart(out.entryText), ' ');
    std::string s = Without(withCommas, ',');

    // Something that begins with a digit or "-".
    if (s.empty() || !(IsDigit(s[0]) || s[0] == '-'))
        return fail(EntryInvalid);

    // The first tag (in table order) found decides; it must end the
    // text or be followed by a digit (the time) or "(" (ignored text).
    size_t p = std::string::npos;
    for (const CalendarRow& row : CalendarTable) {
        const std::string_view tag = row.tag;
        const size_t at = s.find(tag);
        if (at == std::string::npos)
            continue;
        const size_t after = at + tag.size();
        if (after < s.size() && !IsDigit(s[after]) && s[after] != '(')
            return fail(EntryNoCalendar);
        p = at;
        break;
    }

    // No tag: the entry calendar's, unless the text holds a blank.
    if (p == std::string::npos) {
        if (blanks > 0 || !IsCalendarIndex(settings.entryCalendarIndex))
            return fail(EntryNoCalendar);
        const std::string_view tag = CalendarRowOf(settings.entryCalendarIndex).tag;
        p = s.size();
        s += tag;
        withCommas += tag;
        out.entryText += ' ';
        out.entryText += tag;
    }

    // Separators.
    const bool julian = Contains(s, "CJD") || Contains(s, "AJD");
    if (julian && CountOccurrencesOf(s, '-') > 1)
        return fail(EntryBadJulianDate);
    if (!julian && (Contains(s, ".") || Contains(s, "/")))
        return fail(EntryBadSeparator);

    // The time of day.
    double fraction = 0.0;
    if (!julian) {
        // Nothing may follow the minutes of a time after the tag: "15:555"
        // is a typo, not 15:55.
        const size_t colon = s.find(':');
        if (colon != std::string::npos && colon > p && colon + 3 < s.size())
            return fail(EntryBadTime);
        const int16_t code = CutTimeOfDay(s, fraction);
        if (code != EntryOk)
            return fail(code);
    } else if (Contains(s, ":") && !settings.restoringFromHistory) {
        return fail(EntryTimeWithJulianDate);
    }

    // The calendar: the first tag, in table order, that s holds.
    int16_t cal = -1;
    for (size_t i = 0; i < CalendarTable.size(); ++i) {
        if (Contains(s, CalendarTable[i].tag)) {
            cal = static_cast<int16_t>(i);
            break;
        }
    }
    if (cal < 0)
        return fail(EntryParseError);
    const std::string_view dateText = std::string_view(s).substr(0, std::min(p, s.size()));

    const CalendarRow& row = CalendarRowOf(cal);
    if (row.julianNumber != JulianNumber::None) {
        // The same characters in the text that still holds its commas.
        size_t end = 0;
        for (size_t kept = 0; end < withCommas.size() && kept < dateText.size(); ++end) {
            if (withCommas[end] != ',')
                ++kept;
        }
        double value = 0.0;
        if (!ReadJulianDateNumber(std::string_view(withCommas).substr(0, end), settings, value))
            return fail(EntryBadJulianDate);
        out.ajd = row.julianNumber == JulianNumber::Chronological
                      ? CjdToAjdWith(value, settings.greenwich, settings.zoneMinutes)
                      : value;
        out.calendarIndex = cal;
        return out;
    }

    int32_t jdn = 0;
    const int16_t code = DayNumberOfDate(cal, dateText, jdn);
    if (code != EntryOk)
        return fail(code);

    // A lunar week time of day counts from 06:00.
    if (row.dayStartDays > 0.0) {
        fraction += row.dayStartDays;
        if (fraction > 1.0) {
            fraction -= 1.0;
            jdn += 1;
        }
    }
    out.ajd = CjdToAjdWith(static_cast<double>(jdn) + fraction, settings.greenwich, settings.zoneMinutes);
    // The calendar the entry was read in.
    out.calendarIndex = cal;
    return out;
}

std::string_view DateRangeMessage(double ajd)
{
    if (std::isnan(ajd) || ajd < EarliestAjdValue)
        return EarlierThanRangeMessage;
    if (ajd > LatestAjdValue)
        return LaterThanRangeMessage;
    return "";
}

// ---- over the session ------------------------------------------------------

DateEntrySettings DateEntrySettingsOf(const Session& s, const shell::NumberSeparators& separators)
{
    DateEntrySettings settings;
    settings.greenwich = s.Greenwich;
    settings.zoneMinutes = TimeZoneMinutes(s);
    settings.entryCalendarIndex = s.EntryCalendarIndex;
    settings.restoringFromHistory = s.RestoringFromHistory;
    settings.thousandsSeparator = separators.thousands;
    settings.decimalSeparator = separators.decimal.empty() ? std::string(".") : separators.decimal;
    return settings;
}

int16_t ParseDateEntry(Session& s, const SessionServices& services, std::string_view text, double& instant)
{
    instant = 0.0;
    std::string entry(text);
    if (IsBlankDateEntry(entry)) {
        if (TrimBlanks(s.PlusMinusText).empty()) {
            if (!s.RestoringFromHistory) {
                s.EntryText = TrimUpper(entry);
                services.view->ShowEntry(s);
            }
            return EntryInvalid;
        }
        // Days to add to the current instant: the box shows it first.
        s.EntryText = EntryTextOfDateLine(s, s.EntryCalendarIndex);
        services.view->ShowEntry(s);
        entry = s.EntryText;
    }
    const DateEntryParse parse = ParseDateEntryText(entry, DateEntrySettingsOf(s, services.numbers->separators()));
    if (!s.RestoringFromHistory && s.EntryText != parse.entryText) {
        s.EntryText = parse.entryText;
        services.view->ShowEntry(s);
    }
    if (parse.errorCode != EntryOk)
        return parse.errorCode;
    instant = parse.ajd;
    s.EntryCalendarIndex = parse.calendarIndex;
    services.view->ShowEntryCalendar(s);
    return EntryOk;
}

void ShowDateEntryError(const SessionServices& services, int16_t code)
{
    if (services.dialogs)
        services.dialogs->msgBox(std::string(DateEntryErrorMessage(code)), std::string(DateEntryErrorTitle),
                                 ui::MsgBoxButtons::OK, ui::MsgBoxIcon::Exclamation);
}

bool CheckDateRange(const SessionServices& services, double ajd)
{
    const std::string_view message = DateRangeMessage(ajd);
    if (message.empty())
        return false;
    if (services.dialogs)
        services.dialogs->msgBox(std::string(message), std::string(DateOutOfRangeTitle), ui::MsgBoxButtons::OK,
                                 ui::MsgBoxIcon::Exclamation);
    return true;
}

DateEntryReading ReadDateEntry(const Session& s, std::string_view text, const shell::NumberSeparators& separators)
{
    DateEntryReading reading;
    const DateEntryParse parse = ParseDateEntryText(text, DateEntrySettingsOf(s, separators));
    reading.errorCode = parse.errorCode;
    if (parse.errorCode != EntryOk) {
        reading.message = std::string(DateEntryErrorMessage(parse.errorCode));
        return reading;
    }
    reading.ajd = parse.ajd;
    reading.calendarIndex = parse.calendarIndex;
    reading.message = std::string(DateRangeMessage(parse.ajd));
    return reading;
}

} // namespace lunavex
