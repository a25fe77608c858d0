// Every lunation of 1600-2400 CE in each of the five calendars, at
// Greenwich and in one local zone each: the page begins on the day of the
// new moon in that time scale (for the lunar week
// calendar the day before when the new moon is before 06:00), its length is
// the number of days to the next page's first day (always 29 or 30), and the
// calendar and Common Era lines of every cell are what the display panel
// shows for that day, read back from the panel's long texts.
#include "lunation/LunationPage.h"

#include "astro/MoonGateway.h"
#include "calendars/DatePr2.h"
#include "session/Redraw.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

using namespace lunavex;

namespace {

const PageTimeScale kGreenwich{true, 0};

// The new moon's day in the page's scale, from the new moon's clock time.
int32_t ExpectedFirstDay(int32_t n, int16_t calendar, const PageTimeScale& scale)
{
    const double cjd = PhaseInstantUT(n, kPhaseNewMoon).jd + 0.5 + (scale.greenwich ? 0.0 : scale.zoneMinutes / 1440.0);
    const double day = std::floor(cjd);
    const bool before0600 = cjd - day < 0.25;
    return static_cast<int32_t>(day) - (calendar == MonthCalendarQLW && before0600 ? 1 : 0);
}

std::string Str(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// The cell's calendar line as read from the panel's long text of the calendar.
std::string LineFromPanel(int16_t calendar, const DateLineTexts& panel)
{
    std::smatch m;
    const std::string& text = panel.longText;
    switch (calendar) {
    case MonthCalendarARC: {   // "4708-01-22 ARC (Mercury Day, Apollo 22, 4708)"
        static const std::regex re(R"(\(.*, (.+) (\d+), -?[\d,]+\)$)");
        if (!std::regex_search(text, m, re)) return "?" + text;
        return m[1].str() + Str(std::stoi(m[2].str()));
    }
    case MonthCalendarVK: {    // "104-06-07-29 VK (Galileo 29, 104-6)"
        static const std::regex re(R"(\((.+) (\d+), -?\d+-\d+\)$)");
        if (!std::regex_search(text, m, re)) return "?" + text;
        return m[1].str() + Str(std::stoi(m[2].str()));
    }
    case MonthCalendarDVG: {   // "1-120-03-27 DVG (Sunday, Cerridwen 27, 1-120)"
        static const std::regex re(R"(\(\w+, (.+) (\d+), -?\d+-\d+\)$)");
        if (!std::regex_search(text, m, re)) return "?" + text;
        return m[1].str() + Str(std::stoi(m[2].str()));
    }
    case MonthCalendarLLT: {   // "2-099-04-06-1 LLT (Sophiesday 6 Phaionios 99)"
        static const std::regex re(R"(\((\w+)sday (\d+) (\S+) \d+\)$)");
        if (!std::regex_search(text, m, re)) return "?" + text;
        const std::string month = m[3].str() == "Mellephaneus" ? "Mellephan." : m[3].str();
        return m[1].str() + Str(std::stoi(m[2].str())) + " " + month;
    }
    case MonthCalendarQLW: {   // "5001-01-3-7 QLW (Moonday in Weekthree of Ashford, 5001)"
        static const std::regex re(R"(^-?\d+-(\d+)-(\d)-(\d) QLW \((\w+) in \w+ of (\w+), -?\d+\)$)");
        if (!std::regex_search(text, m, re)) return "?" + text;
        const int day = std::stoi(m[3].str());
        std::string name = day <= 5 ? "Day" + std::to_string(day) : m[4].str();
        if (name == "Nineday") name = "9day";
        std::string month = m[5].str();
        if (month.size() > 7) month.resize(7);   // the short names keep seven letters
        return name + " W" + m[2].str() + " " + month;
    }
    }
    return "";
}

// "Mon Dec 31" from the panel's "2001-12-31 CE (Monday, December 31, 2001)".
std::string CommonEraFromPanel(const DateLineTexts& panel)
{
    static const std::regex re(R"(\((\w{3})\w*, (\w{3})\w* (\d+), -?[\d,]+\)$)");
    std::smatch m;
    if (!std::regex_search(panel.longText, m, re)) return "?" + panel.longText;
    return m[1].str() + " " + m[2].str() + Str(std::stoi(m[3].str()));
}

void WalkCalendar(int16_t calendar, const PageTimeScale& scale)
{
    SCOPED_TRACE(scale.greenwich ? std::string("Greenwich") : "local, " + std::to_string(scale.zoneMinutes) + " min");
    const int32_t from = LunationOf(InstantUT{static_cast<double>(CivilToJdn(1600, 1, 1))});
    const int32_t to = LunationOf(InstantUT{static_cast<double>(CivilToJdn(2400, 12, 31))});
    Session panel;
    panel.Greenwich = scale.greenwich;
    panel.TimeZoneIndex = static_cast<int16_t>(TimeZoneGmtIndex + scale.zoneMinutes / 30);
    panel.AppliedTimeZoneMinutes = scale.zoneMinutes;
    ASSERT_EQ(TimeZoneMinutes(panel), scale.zoneMinutes);
    int failures = 0;
    int32_t next = FirstDayOfLunation(from, calendar, scale);
    for (int32_t n = from; n <= to && failures < 10; ++n) {
        const int32_t first = next;
        ASSERT_EQ(first, ExpectedFirstDay(n, calendar, scale)) << "lunation " << n;
        const LunationPage page = ComputeLunationPage(n, first, calendar, scale, 0);
        next = FirstDayOfLunation(n + 1, calendar, scale);
        const int32_t days = next - first;
        ASSERT_TRUE(days == 29 || days == 30) << "lunation " << n << ": " << days << " days";
        ASSERT_EQ(page.length, days) << "lunation " << n;
        ASSERT_EQ(static_cast<int32_t>(page.cells.size()), days);
        for (const LunationCell& cell : page.cells) {
            // The panel at noon of the cell's day (inside the lunar week day too).
            panel.instant.jd = CjdToAjd(panel, cell.jdn + 0.5);
            ComputeDateLines(panel, ",", ".");
            const int16_t line = calendar == MonthCalendarARC ? CalARC
                               : calendar == MonthCalendarVK  ? CalVK
                               : calendar == MonthCalendarDVG ? CalDVG
                               : calendar == MonthCalendarLLT ? CalLLT
                                                              : CalQLW;
            const std::string expected = LineFromPanel(calendar, panel.shown.lines[static_cast<size_t>(line)]);
            const std::string commonEra = CommonEraFromPanel(panel.shown.lines[CalCE]);
            if (cell.calendarLine != expected || cell.commonEraLine != commonEra) {
                ADD_FAILURE() << "lunation " << n << " day " << cell.lunationDay << ": \"" << cell.calendarLine
                              << "\" / \"" << cell.commonEraLine << "\", the panel shows \"" << expected
                              << "\" / \"" << commonEra << "\"";
                ++failures;
            }
        }
    }
}

} // namespace

// Each calendar at Greenwich and in one local zone (the zones chosen so that
// new moons near Greenwich noon fall near local midnight, or split the day).
TEST(LunationWalk, ArchetypesEveryLunation1600To2400)
{
    WalkCalendar(MonthCalendarARC, kGreenwich);
    WalkCalendar(MonthCalendarARC, {false, 330});
}
TEST(LunationWalk, SolilunarEveryLunation1600To2400)
{
    WalkCalendar(MonthCalendarVK, kGreenwich);
    WalkCalendar(MonthCalendarVK, {false, -600});
}
TEST(LunationWalk, GoddessEveryLunation1600To2400)
{
    WalkCalendar(MonthCalendarDVG, kGreenwich);
    WalkCalendar(MonthCalendarDVG, {false, 720});
}
TEST(LunationWalk, TridayEveryLunation1600To2400)
{
    WalkCalendar(MonthCalendarLLT, kGreenwich);
    WalkCalendar(MonthCalendarLLT, {false, -720});
}
TEST(LunationWalk, LunarWeekEveryLunation1600To2400)
{
    WalkCalendar(MonthCalendarQLW, kGreenwich);
    WalkCalendar(MonthCalendarQLW, {false, 330});
}
