// The iCalendar writer against RFC 5545's rules: folding at 75 octets on
// character boundaries, CR LF, TEXT escapes, DATE and DATE-TIME values.
#include "platform/ics/ICalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lunavex::ics {
namespace {

// The physical lines of a text (split at CR LF); fails on a bare LF or CR.
std::vector<std::string> PhysicalLines(const std::string& text)
{
    // Cuts the text at each CR LF. A tail without a CR LF records a failure and is dropped, and
    // empty text gives no lines.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t crlf = text.find("\r\n", start);
        EXPECT_NE(crlf, std::string::npos) << "text does not end in CR LF";
        if (crlf == std::string::npos)
            break;
        const std::string line = text.substr(start, crlf - start);
        EXPECT_EQ(line.find('\n'), std::string::npos) << "bare LF in " << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << "bare CR in " << line;
        lines.push_back(line);
        start = crlf + 2;
    }
    return lines;
}

// Undoes the folding: a line that begins with a blank continues the last.
std::string Unfold(const std::string& text)
{
    std::string out;
    for (const std::string& line : PhysicalLines(text)) {
        // A continuation line is appended without its one leading blank. Any other line starts a
        // new logical line, joined to the last by LF.
        if (!line.empty() && line[0] == ' ')
            out += line.substr(1);
        else
            out += (out.empty() ? "" : "\n") + line;
    }
    return out;
}

// Checks only the byte shapes. A lead byte below 0x80, 110xxxxx, 1110xxxx or 11110xxx gives a
// length of one to four. Any other lead byte, or a following byte not of the form 10xxxxxx, fails.
// For example, "\xC3\xA9" gives 0xC3 >> 5 == 6, so two octets, and 0xA9 & 0xC0 == 0x80.
bool ValidUtf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += n;
    }
    return true;
}

TEST(ICalendarTest, FoldsAtSeventyFiveOctetsOnCharacterBoundaries)
{
    // ASCII, two-, three- and four-octet characters, at lengths around the
    // fold so that a character straddles octet 75 in some of them.
    const std::vector<std::string> pieces = {"a", "\xC3\xA9", "\xE2\x80\x94", "\xF0\x9F\x8C\x95"};
    for (const std::string& piece : pieces) {
        for (int prefix = 0; prefix < 4; ++prefix) {
            // "SUMMARY:" is 8 octets. With no prefix, sixteen four-octet pieces end at octet 72,
            // so the seventeenth would span octets 73 to 76. Prefixes 0 to 3 move each piece size
            // across that edge.
            for (int count = 0; count < 120; ++count) {
                std::string value = "SUMMARY:" + std::string(static_cast<size_t>(prefix), 'x');
                for (int k = 0; k < count; ++k)
                    value += piece;
                const std::string folded = FoldLine(value);
                const std::vector<std::string> lines = PhysicalLines(folded);
                ASSERT_FALSE(lines.empty());
                for (size_t i = 0; i < lines.size(); ++i) {
                    // The 75-octet limit counts the leading blank of a continuation line.
                    EXPECT_LE(lines[i].size(), 75u) << "line " << i << " of " << count << " pieces";
                    // Each physical line (without the leading blank) is whole UTF-8.
                    EXPECT_TRUE(ValidUtf8(i == 0 ? lines[i] : lines[i].substr(1)));
                    if (i > 0) {
                        EXPECT_EQ(lines[i][0], ' ');
                    }
                    // Folded only where needed: every line but the last is filled
                    // to within one character of the limit.
                    if (i + 1 < lines.size()) {
                        // Each piece is the same size, so a line that could still take one more
                        // piece would show a fold made too early.
                        EXPECT_GT(lines[i].size() + piece.size(), 75u);
                    }
                }
                // Unfolding gives back the exact value, so no octet is lost or doubled at a fold.
                EXPECT_EQ(Unfold(folded), value);
            }
        }
    }
}

TEST(ICalendarTest, AShortLineIsNotFolded)
{
    EXPECT_EQ(FoldLine("UID:a"), "UID:a\r\n");
    const std::string exactly75(75, 'q');
    // Exactly 75 octets stay on one line. The 76th octet moves to a continuation line that begins
    // with a blank.
    EXPECT_EQ(FoldLine(exactly75), exactly75 + "\r\n");
    EXPECT_EQ(FoldLine(exactly75 + "r"), exactly75 + "\r\n r\r\n");
}

TEST(ICalendarTest, EscapesTextAsTheRfcSays)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Comma, semicolon and backslash each gain a backslash. LF, CR LF and a lone CR all become \n.
    // Colon and double quote pass unchanged. The last case shows each escape applied once.
    const Case cases[] = {
        {"plain", "plain"},
        {"a,b", "a\\,b"},
        {"a;b", "a\\;b"},
        {"back\\slash", "back\\\\slash"},
        {"two\nlines", "two\\nlines"},
        {"crlf\r\nline", "crlf\\nline"},
        {"lone\rcr", "lone\\ncr"},
        {"colon: kept", "colon: kept"},
        {"\"quotes\" kept", "\"quotes\" kept"},
        {"\\,;\n", "\\\\\\,\\;\\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EscapeText(c.in), c.out) << c.in;
}

TEST(ICalendarTest, WritesDatesWithFourDigitYearsOnly)
{
    // The fields run year, month, day, hour, minute, second. Year 1 is padded to "0001".
    EXPECT_EQ(UtcDateTimeText({2024, 4, 8, 18, 17, 21}), "20240408T181721Z");
    EXPECT_EQ(UtcDateTimeText({1, 1, 1, 0, 0, 0}), "00010101T000000Z");
    EXPECT_EQ(DateText({9999, 12, 31, 0, 0, 0}), "99991231");
    EXPECT_EQ(DateText({2000, 2, 29, 0, 0, 0}), "20000229");
    // What the format cannot write is refused, not written wrong.
    EXPECT_EQ(UtcDateTimeText({0, 12, 31, 23, 0, 0}), "");
    EXPECT_EQ(DateText({-44, 3, 15, 0, 0, 0}), "");
    EXPECT_EQ(DateText({10000, 1, 1, 0, 0, 0}), "");
    EXPECT_EQ(DateText({1900, 2, 29, 0, 0, 0}), "");
    EXPECT_EQ(UtcDateTimeText({2000, 1, 1, 24, 0, 0}), "");
    EXPECT_EQ(UtcDateTimeText({2000, 1, 1, 0, 0, 60}), "");
}

TEST(ICalendarTest, ACalendarHasItsHeaderAndEveryEventItsStampAndUid)
{
    // The second argument becomes the DTSTAMP of every event, and the first becomes the PRODID.
    CalendarWriter writer("-//Lunavex//Test//EN", {2026, 12, 13, 9, 5, 7});
    Event full;
    full.uid = "phase-333-2@lunavex";
    full.start = {2026, 12, 24, 1, 28, 3};
    full.summary = "Full moon";
    full.description = "Full moon, lunation 333";
    EXPECT_EQ(writer.add(full), WriteStatus::Ok);
    Event day;
    day.uid = "month-arc-2461388@lunavex";
    day.allDay = true;
    day.start = {2026, 12, 13};
    day.end = CivilDateTime{2026, 12, 14};
    day.summary = "Dionysus; 1";
    EXPECT_EQ(writer.add(day), WriteStatus::Ok);
    Event early = full;
    early.start = {0, 12, 30, 0, 0, 0};
    // Year 0 cannot be written, so the event is refused with a status rather than written.
    EXPECT_EQ(writer.add(early), WriteStatus::DateNotWritable);
    Event noUid = full;
    noUid.uid.clear();
    EXPECT_EQ(writer.add(noUid), WriteStatus::EmptyUid);
    // Refused events are not counted, and they do not appear in the finished text.
    EXPECT_EQ(writer.events(), 2);

    const std::string text = writer.finish();
    // The timed event's DTSTART is in UTC form with Z and has no DTEND, since its end was not set.
    // The all-day event uses VALUE=DATE on both dates and is marked TRANSP:TRANSPARENT. The comma
    // and semicolon in its text are escaped.
    const std::string expected =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lunavex//Test//EN\r\nCALSCALE:GREGORIAN\r\n"
        "BEGIN:VEVENT\r\nUID:phase-333-2@lunavex\r\nDTSTAMP:20261213T090507Z\r\n"
        "DTSTART:20261224T012803Z\r\nSUMMARY:Full moon\r\nDESCRIPTION:Full moon\\, lunation 333\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:month-arc-2461388@lunavex\r\nDTSTAMP:20261213T090507Z\r\n"
        "DTSTART;VALUE=DATE:20261213\r\nDTEND;VALUE=DATE:20261214\r\nSUMMARY:Dionysus\\; 1\r\n"
        "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    EXPECT_EQ(text, expected);
}

} // namespace
} // namespace lunavex::ics
