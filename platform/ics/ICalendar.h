#pragma once
// An iCalendar writer (RFC 5545): one VCALENDAR of VEVENTs, as text.
//
// What it takes care of:
//   - lines end in CR LF (3.1);
//   - a content line longer than 75 octets is folded: CR LF and one blank,
//     never inside a UTF-8 sequence (3.1);
//   - TEXT values escape backslash, semicolon, comma and newline (3.3.11);
//   - DATE-TIME values in UTC ("19970714T173000Z", 3.3.5) and DATE values
//     ("19970714", 3.3.4), the year written with four digits: years
//     outside 1..9999 cannot be written, and an event with one is refused;
//   - VERSION:2.0 and PRODID once, a UID and a DTSTAMP in every event.
// The caller gives UIDs that depend on the event alone (the same event
// gets the same UID in every export) and the DTSTAMP (the export's UTC
// instant). No clock, no files: the text goes through the atomic writer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lunavex::ics {

// A civil date and time of day in the proleptic Gregorian calendar (UTC
// for DATE-TIME values).
struct CivilDateTime {
    int32_t year = 1970, month = 1, day = 1;
    int32_t hour = 0, minute = 0, second = 0;
};

// True when year, month, day and time form a date-time the format can
// write: years 1..9999, a real day of that month, 00:00:00..23:59:59.
bool IsWritable(const CivilDateTime& t);

// "YYYYMMDDTHHMMSSZ" and "YYYYMMDD"; "" when the value is not writable.
std::string UtcDateTimeText(const CivilDateTime& t);
std::string DateText(const CivilDateTime& t);

// A TEXT value with backslash, semicolon, comma and newline escaped (a
// CR LF or a lone CR counts as one newline).
std::string EscapeText(std::string_view text);

// One content line, folded at 75 octets on UTF-8 character boundaries,
// with its CR LF.
std::string FoldLine(std::string_view line);

struct Event {
    std::string uid;
    bool allDay = false;              // DTSTART;VALUE=DATE (the date of start) for a day
    CivilDateTime start;              // UTC when timed
    std::optional<CivilDateTime> end; // DTEND (timed: UTC; all day: the day after, exclusive)
    std::string summary;
    std::string description;          // "" for none
};

enum class WriteStatus { Ok, DateNotWritable, EmptyUid };

// Builds the calendar: Begin, then one Add per event, then End.
class CalendarWriter {
public:
    // prodId: the product identifier ("-//Lunavex//Lunavex 2.3//EN");
    // stamp: the DTSTAMP of every event (UTC).
    CalendarWriter(std::string_view prodId, const CivilDateTime& stamp);

    // The event's lines; nothing is written when it is refused.
    WriteStatus add(const Event& event);
    // END:VCALENDAR and the whole text (call once).
    std::string finish();

    int64_t events() const { return events_; }

private:
    std::string text_;
    std::string stamp_;
    int64_t events_ = 0;
};

} // namespace lunavex::ics
