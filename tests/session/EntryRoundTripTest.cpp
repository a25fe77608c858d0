// Round trip of the texts the program writes and reads back: for instants
// spread over the whole supported range, every entry calendar, both time
// scales, several zones and two kinds of number settings, the entry box
// text that a click on a date line (and Convert's copy) writes parses back
// to the same instant (to the minute; for CJD and AJD to the four decimals
// shown), and every history entry gives back its instant, scale and zone.
#include "session/DateEntry.h"
#include "session/History.h"
#include "session/HistoryRestore.h"
#include "session/Redraw.h"
#include "session/TimeScale.h"

#include "platform/shell/NumberSettings.h"
#include "tests/support/FakeShell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace lunavex;

namespace {

constexpr int kInstants = 2500;
constexpr double kMinute = 1.0 / 1440.0;
constexpr double kSlack = 2e-8;   // the time text's own rounding guard, in days

struct Settings {
    const char* name;
    shell::NumberSeparators separators;
};

// The shown texts of the session at its instant (as the redraw computes them).
void Redraw(Session& s, const Settings& settings, const shell::Clock& clock)
{
    ComputeDateLines(s, settings.separators.thousands, settings.separators.decimal);
    s.shown.timeLine = TimeLineText(s, clock);
}

} // namespace

TEST(EntryRoundTrip, DateLineTextsAndHistoryEntriesReadBack)
{
    const Settings settingsList[] = {{"English", {",", "."}}, {"1.234,5", {".", ","}}};
    const int16_t zones[] = {TimeZoneGmtIndex, 35 /* GMT + 05:30 */, 4 /* GMT - 10:00 */, 48 /* GMT + 12:00 */};
    shell::FakeClock clock;
    long checked = 0;
    double worstMinuteError = 0, worstJulianError = 0;
    for (const Settings& settings : settingsList) {
        for (int i = 0; i < kInstants; ++i) {
            // Spread over the range, with a fraction that wanders over the day.
            const double t = EarliestAjdValue + 1.0 +
                             (LatestAjdValue - EarliestAjdValue - 2.0) * (i + 0.5) / kInstants + std::fmod(i * 0.1372, 1.0);
            for (const int16_t zone : zones) {
                for (const bool greenwich : {false, true}) {
                    Session s;
                    s.instant.jd = t;
                    s.TimeZoneIndex = zone;
                    s.AppliedTimeZoneMinutes = TimeZoneMinutes(s);
                    s.Greenwich = greenwich;
                    Redraw(s, settings, clock);   // the lines do not depend on the entry calendar
                    for (int16_t cal = 0; cal < CalendarCountValue; ++cal) {
                        s.EntryCalendarIndex = cal;
                        s.shown.timeLine = TimeLineText(s, clock);   // the lunar week form for QLW
                        const std::string entry = EntryTextOfDateLine(s, cal);
                        const DateEntryParse p = ParseDateEntryText(entry, DateEntrySettingsOf(s, settings.separators));
                        const std::string where = std::string(settings.name) + " t=" + std::to_string(t) + " zone " +
                                                  std::to_string(zone) + (greenwich ? " Greenwich " : " local ") +
                                                  "'" + entry + "'";
                        ASSERT_EQ(p.errorCode, 0) << where;
                        ASSERT_EQ(p.calendarIndex, cal) << where;
                        if (cal == CalCJD || cal == CalAJD) {
                            // Exactly the four decimals shown.
                            const double shown = cal == CalAJD ? t : AjdToCjd(s, t);
                            const double read = cal == CalAJD ? p.ajd : AjdToCjd(s, p.ajd);
                            ASSERT_LE(std::fabs(read - shown), 0.00005 + 1e-9) << where;
                            worstJulianError = std::max(worstJulianError, std::fabs(read - shown));
                            ASSERT_EQ(FormatJulianDateNumber(read, settings.separators.thousands,
                                                             settings.separators.decimal),
                                      FormatJulianDateNumber(shown, settings.separators.thousands,
                                                             settings.separators.decimal))
                                << where;
                        } else {
                            // To the minute: the shown minute is the instant's, cut.
                            ASSERT_LE(p.ajd, t + kSlack) << where;
                            ASSERT_LT(t - p.ajd, kMinute + kSlack) << where;
                            worstMinuteError = std::max(worstMinuteError, t - p.ajd);
                        }

                        // The history entry of this result: the same instant, scale and zone.
                        const std::string history = HistoryEntryText(s, s.shown.lines[static_cast<size_t>(cal)].shortText);
                        const HistoryEntryScale scale = ScaleOfHistoryEntry(history);
                        ASSERT_EQ(scale.greenwich, greenwich) << history;
                        ASSERT_EQ(scale.zoneIndex, zone) << history;
                        DateEntrySettings restoring = DateEntrySettingsOf(s, settings.separators);
                        restoring.restoringFromHistory = true;
                        const DateEntryParse h = ParseDateEntryText(HistoryEntryDatePart(history), restoring);
                        ASSERT_EQ(h.errorCode, 0) << history;
                        ASSERT_EQ(h.calendarIndex, cal) << history;
                        if (cal == CalCJD || cal == CalAJD)
                            ASSERT_EQ(h.ajd, p.ajd) << history;
                        else
                            ASSERT_NEAR(h.ajd, p.ajd, 1e-9) << history;   // the same date and hh:mm
                        ++checked;
                    }
                }
            }
        }
    }
    std::cout << checked << " entries and history entries read back; largest minute cut " << worstMinuteError * 1440 * 60
              << " s, largest Julian date rounding " << worstJulianError << " d\n";
    EXPECT_EQ(checked, 2L * kInstants * 4 * 2 * 9);
}
