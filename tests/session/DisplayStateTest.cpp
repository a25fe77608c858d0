// The display state is computed, then drawn: ComputeDisplayState reads the
// session and changes nothing; the redraw stores exactly that state, the
// log copies the Moon from it with a view that draws nothing, and a failed
// GetPhase comes back as a status that the redraw reports through the
// dialogs, keeping the phase line shown before.
#include "RecordingSessionView.h"

#include "astro/MoonData.h"
#include "session/LogEntry.h"
#include "session/Redraw.h"
#include "session/TimeOps.h"

#include <gtest/gtest.h>

using namespace lunavex;
using namespace lunavex::testing;

namespace {

struct Shown {
    SessionBench bench;
    QuietSessionView quiet;

    Shown() { bench.services.view = &quiet; }
    Session& session() { return bench.session; }
    const SessionServices& services() { return bench.services; }
};

TEST(DisplayState, ComputedWithoutChangingTheSessionThenStoredByTheRedraw)
{
    struct Case {
        double ajd;
        int16_t zoneIndex;
        bool greenwich;
        int16_t entryCalendar;
    };
    const Case cases[] = {
        {2451545.0, TimeZoneGmtIndex, false, CalCE},    // 2000-01-01 12:00, positions method
        {2268923.3, 35, false, CalQLW},                 // 1500 CE, phases method, lunar week time line
        {EarliestAjdValue, 0, true, CalAJD},
        {LatestAjdValue, 48, false, CalDVG},
    };
    for (const Case& c : cases) {
        Shown f;
        Session& s = f.session();
        s.TimeZoneIndex = c.zoneIndex;
        s.AppliedTimeZoneMinutes = TimeZoneMinutes(s);
        s.Greenwich = c.greenwich;
        s.EntryCalendarIndex = c.entryCalendar;
        s.instant.jd = c.ajd;
        s.shown.eclipseReport = "a report the operations set";

        DisplayContext ctx;
        ctx.thousandsSeparator = ",";
        const DisplayState state = ComputeDisplayState(s, ctx);
        EXPECT_TRUE(s.shown.timeLine.empty()) << c.ajd;   // nothing stored by the computation
        EXPECT_TRUE(s.shown.lines[CalCE].longText.empty()) << c.ajd;

        const MoonState moon = ComputeMoonState(s.instant, s.blnExact, ".");
        EXPECT_EQ(state.ageOfMoon, moon.ageText) << c.ajd;
        EXPECT_EQ(state.phaseOfMoon, moon.phaseText) << c.ajd;
        EXPECT_FALSE(state.phaseOfMoon.empty()) << c.ajd;
        EXPECT_EQ(state.eclipseReport, "a report the operations set") << c.ajd;

        const std::string entryText = RedrawInstant(s, f.services());
        EXPECT_EQ(entryText, state.lines[static_cast<size_t>(c.entryCalendar)].shortText) << c.ajd;
        for (size_t i = 0; i < state.lines.size(); ++i) {
            EXPECT_EQ(s.shown.lines[i].longText, state.lines[i].longText) << c.ajd << " line " << i;
            EXPECT_EQ(s.shown.lines[i].tooltip, state.lines[i].tooltip) << c.ajd << " line " << i;
        }
        EXPECT_EQ(s.shown.timeLine, state.timeLine) << c.ajd;
        EXPECT_EQ(s.shown.deltaT, state.deltaT) << c.ajd;
        EXPECT_EQ(s.shown.phaseOfMoon, state.phaseOfMoon) << c.ajd;
        EXPECT_EQ(s.shown.ageOfMoon, state.ageOfMoon) << c.ajd;
        EXPECT_EQ(s.shown.moon.illuminatedFraction, moon.illuminatedFraction) << c.ajd;
        EXPECT_EQ(s.shown.moon.waxing, moon.waxing) << c.ajd;
    }
}

TEST(DisplayState, TheLogCopiesTheComputedMoonWhenTheViewDrawsNothing)
{
    Shown f;
    Session& s = f.session();
    Now(s, f.services());   // 2000-01-01 12:00 GMT
    LogThisResult(s, f.services());
    const MoonState moon = ComputeMoonState(s.instant, s.blnExact, ".");
    ASSERT_FALSE(moon.ageText.empty());
    EXPECT_NE(s.log.text.find(moon.ageText), std::string::npos) << s.log.text;
    EXPECT_NE(s.log.text.find(moon.phaseText.substr(moon.phaseText.find(", ") + 2)), std::string::npos) << s.log.text;
}

// The Moon of the first redraw, then a GetPhase failure.
int moonCalls = 0;
MoonState FailingSecondTime(InstantUT, bool, std::string_view)
{
    MoonState moon;
    moon.ageText = "[" + std::to_string(moonCalls) + "] 1 day, 0 hrs, 0 mins (3.4%)";
    if (moonCalls++ == 0) {
        moon.phaseText = "Crescent moon (waxing), 3.0%";
        moon.illuminatedFraction = 0.03;
        moon.waxing = true;
    } else {
        moon.getPhaseStatus = -2;
    }
    return moon;
}

TEST(DisplayState, AFailedGetPhaseIsReportedOnceAndKeepsThePhaseLine)
{
    moonCalls = 0;
    SessionBench b;
    b.services.moon = &FailingSecondTime;
    b.session.instant.jd = 2451545.0;
    RedrawInstant(b.session, b.services);
    EXPECT_TRUE(b.dialogs.boxes().empty());
    EXPECT_EQ(b.session.shown.phaseOfMoon, "Crescent moon (waxing), 3.0%");

    b.view.calls.clear();
    RedrawInstant(b.session, b.services);
    ASSERT_EQ(b.dialogs.boxes().size(), 1u);
    EXPECT_EQ(b.dialogs.boxes()[0].text, "Error-2 when calling GetPhase() in DisplayMoonData().");
    EXPECT_EQ(b.dialogs.boxes()[0].title, "Error");
    EXPECT_EQ(b.session.shown.phaseOfMoon, "Crescent moon (waxing), 3.0%");   // as shown before
    EXPECT_EQ(b.session.shown.ageOfMoon, "[1] 1 day, 0 hrs, 0 mins (3.4%)");
    EXPECT_FALSE(b.session.shown.moon.phaseKnown());
    // The Moon is drawn (the age line), then the box, then delta T.
    EXPECT_NE(b.view.IndexOf("moon"), -1);
    EXPECT_LT(b.view.IndexOf("moon"), b.view.IndexOf("deltaT"));
}

} // namespace
