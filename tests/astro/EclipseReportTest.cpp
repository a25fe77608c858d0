// The eclipse report: label lines, the one-line log text and the phase
// start times in the displayed time scale.
#include "astro/EclipseReport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lunavex {
namespace {

// CJD (Greenwich) day 2451565 begins at ajd 2451564.5; this helper gives the
// ajd of hh:mm:ss Greenwich time on that day.
double ajdAt(int h, int m, int s) { return 2451564.5 + (h * 3600 + m * 60 + s) / 86400.0; }

// Builds a record with a fixed lunation 1234 and saros 125; the three semi-durations are in
// minutes, and each phase is shown as starting that long before greatest eclipse and lasting twice
// as long.
EclipseInfo record(int32_t type, double pen, double umb, double tot)
{
    EclipseInfo info{};
    info.lunation = 1234;
    info.saros = 125;
    info.type = type;
    info.penumbralSemiDuration = pen;
    info.umbralSemiDuration = umb;
    info.totalSemiDuration = tot;
    return info;
}

TEST(EclipseReport, PartialSolarEclipseHasThreeLines)
{
    EclipseReportLines lines;
    // A stale entry in a phase line, which the report must clear for a solar eclipse.
    lines[4] = "left over from an earlier report";
    std::string caption;
    EclipseInfo info = record(kSolarPartial, 120, 60, 30);  // durations of a solar record are not shown
    info.lunation = -5;
    info.saros = 145;
    const std::string text = BuildEclipseReport(info, ajdAt(2, 0, 0), FixedTimeScale(true, 0), lines, caption);
    EXPECT_EQ(caption, "Partial solar eclipse\r\nLunation number = -5\r\nSaros number = 145\r\n");
    EXPECT_EQ(text, "Partial solar eclipse, lunation number = -5, saros number = 145.");
    // Entries 3 to 5 hold the phase lines, one per phase; a solar eclipse leaves all three empty.
    EXPECT_TRUE(lines[3].empty() && lines[4].empty() && lines[5].empty());
}

TEST(EclipseReport, TotalLunarEclipseHasThreePhaseLines)
{
    EclipseReportLines lines;
    std::string caption;
    // Greatest eclipse 20:43:30: 160 minutes earlier is 18:03:30, shown as 18:03, with 320 minutes
    // shown as 5h 20m; 99 minutes gives 19:04 and 3h 18m; 38 minutes gives 20:05 and 1h 16m. The
    // seconds of a start are dropped.
    const std::string text = BuildEclipseReport(record(kLunarTotal, 160, 99, 38), ajdAt(20, 43, 30),
                                                FixedTimeScale(true, 0), lines, caption);
    EXPECT_EQ(text, "Total lunar eclipse, lunation number = 1234, saros number = 125, penumbral phase starts "
                    "18:03 and lasts 5h 20m, umbral phase starts 19:04 and lasts 3h 18m, total phase starts 20:05 "
                    "and lasts 1h 16m.");
    EXPECT_EQ(caption, "Total lunar eclipse\r\nLunation number = 1234\r\nSaros number = 125\r\n"
                       "Penumbral phase starts 18:03 and lasts 5h 20m.\r\n"
                       "Umbral phase starts 19:04 and lasts 3h 18m.\r\n"
                       "Total phase starts 20:05 and lasts 1h 16m.\r\n");
}

TEST(EclipseReport, PhaseLinesByKind)
{
    struct Case {
        int32_t type;
        int phaseLines;
    };
    // Penumbral, partial and total lunar eclipses fill one, two and three phase lines; the two
    // solar kinds fill none.
    for (const Case c : {Case{kLunarPenumbral, 1}, Case{kLunarPartial, 2}, Case{kLunarTotal, 3},
                         Case{kSolarCentralTotal, 0}, Case{kSolarCentralHybrid, 0}}) {
        EclipseReportLines lines;
        std::string caption;
        BuildEclipseReport(record(c.type, 150, 90, 40), ajdAt(12, 0, 0), FixedTimeScale(true, 0), lines, caption);
        int filled = 0;
        for (int i = 3; i < 6; ++i)
            filled += lines[i].empty() ? 0 : 1;
        EXPECT_EQ(filled, c.phaseLines) << "type " << c.type;
        int captionLines = 0;
        // Each caption line ends in CRLF, so counting the pairs counts the lines: three heading
        // lines plus one per phase.
        for (size_t pos = 0; (pos = caption.find("\r\n", pos)) != std::string::npos; pos += 2)
            ++captionLines;
        EXPECT_EQ(captionLines, 3 + c.phaseLines) << "type " << c.type;
    }
}

TEST(EclipseReport, PhaseStartingTheDayBeforeShowsThePreviousDaysTime)
{
    EclipseReportLines lines;
    std::string caption;
    // Greatest eclipse 00:30:20, umbral semi-duration 61 minutes: the umbral
    // phase starts at 23:29 of the day before.
    BuildEclipseReport(record(kLunarPartial, 130, 61, 0), ajdAt(0, 30, 20), FixedTimeScale(true, 0), lines,
                       caption);
    // 00:30:20 minus 130 minutes is 22:20:20 of the previous day; twice 130 minutes is 260, shown
    // as 4h 20m.
    EXPECT_EQ(lines[3], "Penumbral phase starts 22:20 and lasts 4h 20m");
    EXPECT_EQ(lines[4], "Umbral phase starts 23:29 and lasts 2h 2m");
}

TEST(EclipseReport, StartTimesFollowTheDisplayedTimeScale)
{
    struct Case {
        bool greenwich;
        double zoneMinutes;
        const char* start;
    };
    // Greatest eclipse 10:15:30 GMT, penumbral semi-duration 75 minutes:
    // start 09:00 GMT.
    for (const Case c : {Case{true, 120, "09:00"}, Case{false, 120, "11:00"}, Case{false, -300, "04:00"},
                         Case{false, -600, "23:00"}, Case{false, 0, "09:00"}}) {
        EclipseReportLines lines;
        std::string caption;
        BuildEclipseReport(record(kLunarPenumbral, 75, 0, 0), ajdAt(10, 15, 30),
                           FixedTimeScale(c.greenwich, c.zoneMinutes), lines, caption);
        EXPECT_EQ(lines[3], std::string("Penumbral phase starts ") + c.start + " and lasts 2h 30m")
            << c.greenwich << " " << c.zoneMinutes;
    }
}

TEST(EclipseReport, DurationsRoundHalfToEven)
{
    // Full durations of 60.5 and 61.5 minutes round half to even, to 60 and 62; 0.4 rounds to 0.
    EXPECT_EQ(EclipsePhaseLine("Total", 2451565.5, 30.25), "Total phase starts 11:29 and lasts 1h 0m");
    EXPECT_EQ(EclipsePhaseLine("Total", 2451565.5, 30.75), "Total phase starts 11:29 and lasts 1h 2m");
    EXPECT_EQ(EclipsePhaseLine("Umbral", 2451565.5, 0.2), "Umbral phase starts 11:59 and lasts 0h 0m");
}

} // namespace
} // namespace lunavex
