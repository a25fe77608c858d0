// The sky from the user's place in the display state: the panel's rows
// against the engine's own numbers (times written here independently), the
// polar days and a month of days without a moonrise in words, the zone the
// times follow, the place set and cleared through its file, and the two
// searches for an eclipse visible here.
#include "session/PlaceChange.h"
#include "session/Redraw.h"
#include "session/SavedState.h"
#include "session/Search.h"
#include "session/SkyPanel.h"
#include "session/TimeOps.h"

#include "astro/MoonGateway.h"
#include "astronomy/LocalEclipse.h"
#include "astronomy/RiseSet.h"
#include "tests/session/SearchFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace lunavex::testing {
namespace {

// Julian date of a Gregorian civil date at 0 h (Fliegel and Van Flandern).
double JdOfDate(int y, int m, int d)
{
    // Integer division shifts January and February to the end of the previous year, so the leap
    // day comes last; for 2000-01-01, a = 1, yy = 6799, mm = 10, and the sum comes to 2451544.5.
    // The divisions stay on non-negative values as long as y is above -4800, which covers the year
    // -2000 case below.
    const int a = (14 - m) / 12;
    const int yy = y + 4800 - a;
    const int mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365.0 * yy + yy / 4 - yy / 100 + yy / 400 - 32045 - 0.5;
}

// "hh:mm" to the nearest minute of a UT instant in a zone.
std::string Hhmm(double jdUT, int zoneMinutes)
{
    // Adding 0.5 moves the day boundary from noon to midnight, and the zone offset moves it to the
    // shown clock. For example, 2451545.0 with zone 120 leaves a fraction of 0.5833, which is 840
    // minutes, or "14:00".
    const double minutesOfDay = std::fmod(jdUT + 0.5 + zoneMinutes / 1440.0, 1.0) * 1440.0;
    // Rounding a time just before midnight can give 1440 minutes; clamping keeps it at "23:59"
    // instead of printing "24:00".
    int m = static_cast<int>(std::lround(minutesOfDay));
    if (m >= 1440)
        m = 1439;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", m / 60, m % 60);
    return text;
}

// Formats an angle to one decimal, as the panel rows are compared. A small negative value such as
// -0.04 would print as "-0.0", so that text is normalised to "0.0".
std::string Deg(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string s = text;
    if (s == "-0.0")
        s = "0.0";
    return s + "\xC2\xB0";
}

// The session, services, dialogs, At and Run come from SearchFixture; this fixture only adds a
// scratch folder for the place file and a helper that sets the place.
class SkyPanelFixture : public SearchFixture {
protected:
    std::filesystem::path folder;

    void SetUp() override
    {
        SearchFixture::SetUp();
        // The folder name joins the run's random seed and the test name, so different tests and
        // runs with different seeds each write into their own folder.
        folder = std::filesystem::temp_directory_path() /
                 ("lunavex-sky-panel-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears anything left from an earlier run that used the same name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string PlacePath() const { return (folder / "lunavex-place.txt").string(); }

    // The ASSERT returns only from this helper when ChangePlace fails; the calling test keeps
    // running and then fails on its own checks.
    void SetPlace(double lat, double lon, double h, std::string name = "")
    {
        PlaceRecord r;
        r.place = {lat, lon, h};
        r.name = std::move(name);
        ASSERT_TRUE(ChangePlace(session, services, r, PlacePath()));
    }
};

struct PanelCase {
    const char* what;
    sky::Place place;
    int year, month, day, hour;   // local civil time in the zone
    int16_t zoneIndex;            // 24 is GMT, one step is half an hour
    bool greenwich;
    const char* moonRise;         // expected words where there is no event ("" to take the engine's time)
    const char* sunRise;
    const char* sunSet;
};

TEST_F(SkyPanelFixture, RowsAreTheEnginesNumbersInTheShownZone)
{
    // Sydney has index 24 and the Greenwich flag, so its zone is 0. McMurdo has index 48, which is
    // 12 hours east, and is dated in the year -2000.
    const PanelCase cases[] = {
        {"Cairo, GMT+02:00", {30.04, 31.24, 23}, 2026, 12, 12, 20, 28, false, "", "", ""},
        {"Sydney shown in Greenwich time", {-33.87, 151.21, 40}, 2027, 3, 1, 9, 24, true, "", "", ""},
        {"Longyearbyen, polar night", {78.22, 15.65, 10}, 2026, 12, 15, 12, 26, false, "",
         "no sunrise (polar night)", "no sunset (polar night)"},
        {"Longyearbyen, polar day", {78.22, 15.65, 10}, 2026, 6, 15, 12, 28, false, "",
         "no sunrise (polar day)", "no sunset (polar day)"},
        {"McMurdo, -2000", {-77.85, 166.67, 10}, -2000, 1, 10, 6, 48, false, "", "no sunrise (polar day)",
         "no sunset (polar day)"},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.what);
        session.TimeZoneIndex = c.zoneIndex;
        session.Greenwich = c.greenwich;
        // When the Greenwich flag is set, the offset is 0 whatever the index. Otherwise Cairo's
        // index 28 gives (28 - 24) * 30 = 120 minutes.
        const int zone = c.greenwich ? 0 : (c.zoneIndex - 24) * 30;
        // Local midnight as a UT instant: for Cairo on 2026-12-12 this is JdOfDate minus 120/1440,
        // which is 22:00 UT on the previous day.
        const double dayStart = JdOfDate(c.year, c.month, c.day) - zone / 1440.0;
        SetPlace(c.place.latDeg, c.place.lonDeg, c.place.heightM);
        At(dayStart + c.hour / 24.0);
        const SkyPanelState& panel = session.shown.sky;
        ASSERT_TRUE(panel.placeSet);
        ASSERT_EQ(panel.status, sky::SkyStatus::Ok);
        EXPECT_DOUBLE_EQ(panel.dayStartUT, dayStart);

        // The engine is asked directly for the same local day, [dayStart, dayStart + 1), and each
        // panel row is checked against these numbers.
        sky::SkyState engine;
        ASSERT_EQ(sky::skyState(c.place, InstantUT{dayStart + c.hour / 24.0}, InstantUT{dayStart},
                                InstantUT{dayStart + 1}, engine),
                  sky::SkyStatus::Ok);
        ASSERT_EQ(panel.rows.size(), 5u);
        // An absent event becomes an empty string here, so a missing engine time never matches a
        // time the panel shows.
        auto event = [&](const std::optional<double>& t) { return t ? Hhmm(*t, zone) : std::string(); };
        // An empty expected text means the engine's time is the answer. The moonrise row is only
        // compared on days when the engine has a rise.
        if (*c.moonRise == 0 && engine.moonDay.riseUT) {
            EXPECT_EQ(panel.rows[0].moon, event(engine.moonDay.riseUT));
        }
        if (engine.moonDay.setUT) {
            EXPECT_EQ(panel.rows[1].moon, event(engine.moonDay.setUT));
        }
        // Expected words, such as the polar texts, take precedence over the engine; otherwise the
        // row must be the engine's time in the shown zone.
        if (*c.sunRise) {
            EXPECT_EQ(panel.rows[0].sun, c.sunRise);
        }
        else
            EXPECT_EQ(panel.rows[0].sun, event(engine.sunDay.riseUT));
        if (*c.sunSet) {
            EXPECT_EQ(panel.rows[1].sun, c.sunSet);
        }
        else
            EXPECT_EQ(panel.rows[1].sun, event(engine.sunDay.setUT));
        // The transit row carries the Moon's altitude at transit in parentheses after the time.
        if (engine.moonDay.transitUT)
            EXPECT_EQ(panel.rows[2].moon,
                      event(engine.moonDay.transitUT) + " (" + Deg(engine.moonDay.transitAltitudeDeg) + ")");
        // Row 3 holds apparent altitudes and row 4 azimuths, each formatted by Deg.
        EXPECT_EQ(panel.rows[3].moon, Deg(engine.moon.apparentAltitudeDeg));
        EXPECT_EQ(panel.rows[3].sun, Deg(engine.sun.apparentAltitudeDeg));
        EXPECT_EQ(panel.rows[4].moon, Deg(engine.moon.azimuthDeg));
        EXPECT_EQ(panel.rows[4].sun, Deg(engine.sun.azimuthDeg));
        // With the Greenwich flag, the title must name Greenwich time; otherwise it only has to
        // contain "GMT".
        EXPECT_NE(panel.title.find(c.greenwich ? "GMT (Greenwich time)" : "GMT"), std::string::npos) << panel.title;
    }
}

// Over two months at London every day without a moonrise (or a moonset)
// says so in words, and every other day shows the engine's time.
TEST_F(SkyPanelFixture, DaysWithoutAMoonriseSaySo)
{
    SetPlace(51.51, -0.13, 20, "London");
    int withoutRise = 0, withoutSet = 0;
    for (int k = 0; k < 60; ++k) {
        // Times are read with zone 0 below, so each day runs from 0 h UT.
        const double dayStart = JdOfDate(2027, 1, 1) + k;
        At(dayStart + 0.5);
        const SkyPanelState& panel = session.shown.sky;
        sky::SkyState engine;
        ASSERT_EQ(sky::skyState(session.place->place, InstantUT{dayStart + 0.5}, InstantUT{dayStart},
                                InstantUT{dayStart + 1}, engine),
                  sky::SkyStatus::Ok);
        if (engine.moonDay.riseUT) {
            EXPECT_EQ(panel.rows[0].moon, Hhmm(*engine.moonDay.riseUT, 0));
        } else {
            ++withoutRise;
            EXPECT_EQ(panel.rows[0].moon, "no moonrise this day") << k;
        }
        if (!engine.moonDay.setUT) {
            ++withoutSet;
            EXPECT_EQ(panel.rows[1].moon, "no moonset this day") << k;
        }
    }
    // The Moon rises later each day, so over 60 days there is at least one day without a rise and
    // at least one without a set.
    EXPECT_GE(withoutRise, 1);
    EXPECT_GE(withoutSet, 1);
}

TEST_F(SkyPanelFixture, NoPlaceNoSkyAndTheDisplayAsBefore)
{
    At(2461387.0);
    EXPECT_FALSE(session.shown.sky.placeSet);
    EXPECT_TRUE(session.shown.sky.rows.empty());
    // This copy of the display without a place is what the display must still match once a place
    // is set.
    const DisplayState before = session.shown;
    SetPlace(30.04, 31.24, 23);
    EXPECT_TRUE(session.shown.sky.placeSet);
    // Everything else of the display is the same.
    EXPECT_EQ(session.shown.lines[0].longText, before.lines[0].longText);
    EXPECT_EQ(session.shown.timeLine, before.timeLine);
    EXPECT_EQ(session.shown.deltaT, before.deltaT);
    // Passing no record clears the place.
    ASSERT_TRUE(ChangePlace(session, services, std::nullopt, PlacePath()));
    EXPECT_FALSE(session.place.has_value());
    EXPECT_FALSE(session.shown.sky.placeSet);
}

TEST_F(SkyPanelFixture, TheTimesFollowTheScaleShown)
{
    // Index 28 is 120 minutes east of Greenwich, so the sunrise in local time should read exactly
    // 120 minutes later than in Greenwich time.
    session.TimeZoneIndex = 28;   // GMT+02:00
    session.Greenwich = false;
    SetPlace(30.04, 31.24, 23);
    At(JdOfDate(2026, 12, 12) + 0.5);
    const std::string local = session.shown.sky.rows[0].sun;
    ChangeTimeScale(session, services, true);
    const std::string greenwich = session.shown.sky.rows[0].sun;
    // Both rows must be "hh:mm" times and not words; the difference holds as long as the two times
    // fall on the same side of midnight.
    ASSERT_EQ(local.size(), 5u);
    ASSERT_EQ(greenwich.size(), 5u);
    const int localMinutes = std::stoi(local.substr(0, 2)) * 60 + std::stoi(local.substr(3));
    const int greenwichMinutes = std::stoi(greenwich.substr(0, 2)) * 60 + std::stoi(greenwich.substr(3));
    EXPECT_EQ(localMinutes - greenwichMinutes, 120);
}

TEST_F(SkyPanelFixture, ThePlaceGoesThroughItsFile)
{
    SetPlace(-33.87, 151.21, 40, "Sydney");
    const std::optional<PlaceRecord> read = ReadPlaceFile(PlacePath());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, *session.place);
    // A new Session read from the same file must get the saved name back.
    Session fresh;
    LoadPlace(fresh, PlacePath());
    ASSERT_TRUE(fresh.place.has_value());
    EXPECT_EQ(fresh.place->name, "Sydney");

    // Cleared: the file is gone, and a fresh start has no place.
    ASSERT_TRUE(ChangePlace(session, services, std::nullopt, PlacePath()));
    // Clearing the place deletes the file, so a later load finds nothing.
    EXPECT_FALSE(std::filesystem::exists(PlacePath()));
    LoadPlace(fresh, PlacePath());
    EXPECT_FALSE(fresh.place.has_value());

    // A file that is no place is no place.
    std::ofstream(PlacePath()) << "lunavex place\nlatitude=91\nlongitude=0\nheight_m=0\n";
    LoadPlace(fresh, PlacePath());
    EXPECT_FALSE(fresh.place.has_value());

    // A write that fails changes nothing and says why.
    SetPlace(10, 20, 30);
    // The box count is reset so that only the box from the failed write is counted.
    dialogs.reset();
    PlaceRecord other;
    other.place = {1, 2, 3};
    // The target file sits in folders that do not exist, so the write fails and the place set
    // before is kept.
    EXPECT_FALSE(ChangePlace(session, services, other, (folder / "missing" / "sub" / "place.txt").string()));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, "Place");
    // rfind with position 0 tests that the text starts with the given prefix.
    EXPECT_EQ(dialogs.boxes()[0].text.rfind("The place could not be saved: ", 0), 0u) << dialogs.boxes()[0].text;
    EXPECT_EQ(session.place->place.latDeg, 10);
    // No path: nothing kept, nothing changed.
    EXPECT_FALSE(ChangePlace(session, services, other, ""));
    EXPECT_EQ(session.place->place.latDeg, 10);
}

TEST_F(SkyPanelFixture, AVisibleEclipseNeedsAPlace)
{
    At(2461387.0);
    const double before = session.instant.jd;
    const SearchResult r = Run(SearchTarget::SolarEclipseVisibleHere, false);
    EXPECT_EQ(r.status, SearchStatus::NoPlace);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, NoPlaceMessage);
    EXPECT_EQ(dialogs.boxes()[0].title, "Search");
    // The refused search leaves the instant where it was and adds no history entry.
    EXPECT_EQ(session.instant.jd, before);
    EXPECT_TRUE(session.history.entries.empty());
}

TEST_F(SkyPanelFixture, NextAndPreviousEclipsesVisibleHere)
{
    struct Case {
        sky::Place place;
        SearchTarget target;
        sky::EclipseFamily family;
    };
    const Case cases[] = {
        {{30.04, 31.24, 23}, SearchTarget::SolarEclipseVisibleHere, sky::EclipseFamily::Solar},     // Cairo
        {{-33.87, 151.21, 40}, SearchTarget::SolarEclipseVisibleHere, sky::EclipseFamily::Solar},   // Sydney
        {{40.71, -74.01, 10}, SearchTarget::LunarEclipseVisibleHere, sky::EclipseFamily::Lunar},    // New York
    };
    for (const Case& c : cases) {
        // A new Session for each place, so search memory from the previous place cannot change
        // which eclipse is found.
        session = Session{};
        // Greenwich time lets the contact times be compared with Hhmm at zone 0.
        session.Greenwich = true;
        session.search = SearchMemory{};
        SetPlace(c.place.latDeg, c.place.lonDeg, c.place.heightM);
        const double from = JdOfDate(2026, 12, 12);
        At(from);
        const SearchResult first = Run(c.target, false);
        ASSERT_EQ(first.status, SearchStatus::Found) << first.message;
        // The engine's own answer from the same instant.
        sky::VisibleEclipse v;
        ASSERT_EQ(sky::findVisibleEclipse(c.place, c.family, InstantUT{from}, true, 0, v), sky::SkyStatus::Ok);
        EXPECT_EQ(session.search.lunation, v.lunation);
        // 1e-6 day is about 0.09 s.
        EXPECT_NEAR(first.ajd, v.greatestUT, 1e-6);
        EXPECT_EQ(session.log.strPendingLogHeading,
                  c.family == sky::EclipseFamily::Solar ? "Search for next solar eclipse visible here."
                                                        : "Search for next lunar eclipse visible here.");
        // The report's local lines: the eclipse as seen from here.
        const std::vector<std::string>& lines = session.shown.sky.eclipseLines;
        ASSERT_FALSE(lines.empty());
        // The first local line must start with "From here: " and must not say the eclipse is not
        // seen.
        EXPECT_EQ(lines[0].rfind("From here: ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[0].find("not seen"), std::string::npos) << lines[0];
        if (c.family == sky::EclipseFamily::Solar) {
            sky::LocalSolarEclipse local;
            ASSERT_EQ(sky::localSolarEclipse(c.place, v.lunation, local), sky::SkyStatus::Ok);
            EXPECT_TRUE(local.visible);
            char magnitude[16];
            // The magnitude appears with three decimals, written here in the same way.
            std::snprintf(magnitude, sizeof magnitude, "%.3f", local.magnitude);
            EXPECT_NE(lines[0].find(std::string("magnitude ") + magnitude), std::string::npos) << lines[0];
            ASSERT_GE(lines.size(), 4u);
            EXPECT_EQ(lines[1], "c1 (first contact) " + Hhmm(local.c1.jdUT, 0) + ", Sun at " +
                                    Deg(local.c1.sunAltitudeDeg));
        } else {
            sky::LocalLunarEclipse local;
            ASSERT_EQ(sky::localLunarEclipse(c.place, v.lunation, local), sky::SkyStatus::Ok);
            EXPECT_TRUE(local.visible);
            EXPECT_EQ(lines[1].rfind("P1 " + Hhmm(local.p1.jdUT, 0), 0), 0u) << lines[1];
        }
        // Again: the next one, not the same.
        const int32_t firstLunation = session.search.lunation;
        ASSERT_EQ(Run(c.target, false).status, SearchStatus::Found);
        EXPECT_GT(session.search.lunation, firstLunation);
        // And back: the first again.
        ASSERT_EQ(Run(c.target, true).status, SearchStatus::Found);
        EXPECT_EQ(session.search.lunation, firstLunation);
    }
}

// The saved state keeps its item of rows 0..15: a visible-here target is
// saved as its kind (rows 10 and 7), the others as their rows.
TEST_F(SkyPanelFixture, TheSavedTargetStaysInItsRows)
{
    const std::pair<SearchTarget, int16_t> cases[] = {
        {SearchTarget::SolarEclipseVisibleHere, 10}, {SearchTarget::LunarEclipseVisibleHere, 7},
        {SearchTarget::TotalSolarEclipse, 11}, {SearchTarget::Coincidence, 15}};
    At(2461387.0);
    for (const auto& [target, saved] : cases) {
        session.Target = target;
        const SavedState state = CaptureState(session);
        EXPECT_EQ(state.target, saved);
        SavedState back;
        // Formatting and parsing again must keep the same row.
        ASSERT_TRUE(ParseSavedState(FormatSavedState(state), back));
        EXPECT_EQ(back.target, saved);
    }
}

} // namespace
} // namespace lunavex::testing
