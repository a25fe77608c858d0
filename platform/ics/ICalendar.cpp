// The iCalendar writer: see ICalendar.h.
#include "platform/ics/ICalendar.h"

#include <cstdio>
#include <utility>

namespace lunavex::ics {

namespace {

constexpr size_t kMaxLineOctets = 75;   // without the CR LF

bool IsLeapYear(int32_t year)
{
    // Gregorian rule: 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t DaysInMonth(int32_t year, int32_t month)
{
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1..12; IsWritable checks this before calling.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// A UTF-8 continuation byte (10xxxxxx): a fold must not fall before it.
bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

bool IsWritable(const CivilDateTime& t)
{
    // The month is checked before the day so that DaysInMonth never indexes outside its table.
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12)
        return false;
    if (t.day < 1 || t.day > DaysInMonth(t.year, t.month))
        return false;
    // A leap second (60) is refused.
    return t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
}

std::string UtcDateTimeText(const CivilDateTime& t)
{
    if (!IsWritable(t))
        return {};
    char buffer[64];
    // IsWritable bounds every field, so the text is always 16 characters and fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buffer;
}

std::string DateText(const CivilDateTime& t)
{
    if (!IsWritable(t))
        return {};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", t.year, t.month, t.day);
    return buffer;
}

std::string EscapeText(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ';': out += "\\;"; break;
        case ',': out += "\\,"; break;
        case '\n': out += "\\n"; break;
        // A CR followed by LF gives one \n, with the LF skipped; a lone CR also becomes \n.
        case '\r':
            out += "\\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            break;
        default: out += c; break;
        }
    }
    return out;
}

std::string FoldLine(std::string_view line)
{
    std::string out;
    out.reserve(line.size() + line.size() / 64 * 3 + 2);
    size_t start = 0;
    size_t room = kMaxLineOctets;   // the first line has 75 octets, a continuation 74 after its blank
    // Example: a 160-octet ASCII line comes out as pieces of 75, 74 and 11 octets, the last two
    // each after CR LF and a blank.
    while (line.size() - start > room) {
        size_t cut = start + room;
        // line[cut] is the first octet of the next piece. Backing off while it is a continuation
        // octet ends the piece just before a lead octet.
        while (cut > start && IsContinuation(static_cast<unsigned char>(line[cut])))
            --cut;   // keep a character's bytes together
        if (cut == start)
            cut = start + room;   // not UTF-8: cut where the octets run out
        out.append(line.substr(start, cut - start));
        out += "\r\n ";
        start = cut;
        room = kMaxLineOctets - 1;
    }
    out.append(line.substr(start));
    out += "\r\n";
    return out;
}

CalendarWriter::CalendarWriter(std::string_view prodId, const CivilDateTime& stamp)
    : stamp_(UtcDateTimeText(stamp))
{
    text_ += "BEGIN:VCALENDAR\r\n";
    text_ += "VERSION:2.0\r\n";
    // The product identifier comes from the caller and may run past 75 octets, so it is folded;
    // the fixed lines around it are short.
    text_ += FoldLine("PRODID:" + std::string(prodId));
    text_ += "CALSCALE:GREGORIAN\r\n";
}

WriteStatus CalendarWriter::add(const Event& event)
{
    // Every check comes before text_ is touched, so a refused event leaves the calendar as it was.
    if (event.uid.empty())
        return WriteStatus::EmptyUid;
    std::string start, end;
    if (event.allDay) {
        start = DateText(event.start);
        if (event.end)
            end = DateText(*event.end);
    } else {
        start = UtcDateTimeText(event.start);
        if (event.end)
            end = UtcDateTimeText(*event.end);
    }
    if (start.empty() || (event.end && end.empty()))
        return WriteStatus::DateNotWritable;

    // All day gives "DTSTART;VALUE=DATE:20240101"; timed gives "DTSTART:20240101T120000Z".
    const char* valueDate = event.allDay ? ";VALUE=DATE:" : ":";
    text_ += "BEGIN:VEVENT\r\n";
    text_ += FoldLine("UID:" + event.uid);
    text_ += FoldLine("DTSTAMP:" + stamp_);
    text_ += FoldLine("DTSTART" + std::string(valueDate) + start);
    if (event.end)
        text_ += FoldLine("DTEND" + std::string(valueDate) + end);
    // SUMMARY is written even when empty, DESCRIPTION only when one is given.
    text_ += FoldLine("SUMMARY:" + EscapeText(event.summary));
    if (!event.description.empty())
        text_ += FoldLine("DESCRIPTION:" + EscapeText(event.description));
    if (event.allDay)
        text_ += "TRANSP:TRANSPARENT\r\n";   // a day of the calendar, not a busy day
    text_ += "END:VEVENT\r\n";
    // Only accepted events are counted.
    ++events_;
    return WriteStatus::Ok;
}

std::string CalendarWriter::finish()
{
    text_ += "END:VCALENDAR\r\n";
    // The text is moved out rather than copied.
    return std::move(text_);
}

} // namespace lunavex::ics
