// A long run of the window model: the now mode's clock ticking 100,000
// times on a fake clock, then 100,000 redraws of new instants. Memory stays
// flat and the history holds its eight entries, no more.
#include "MainFixture.h"

#include "session/Redraw.h"
#include "session/SessionState.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace lunavex;
using namespace lunavex::testing;

namespace {

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"); -1 when unknown.
long StatusKb(const std::string& field)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

constexpr int kTicks = 100000;
constexpr int kRedraws = 100000;
constexpr int kWarmUp = 2000;
constexpr long kSlackKb = 2048;   // allocator noise, not growth

} // namespace

TEST_F(MainFixture, SoakClockTicksAndRedrawsKeepMemoryFlat)
{
    frmMain& f = Start();
    ASSERT_TRUE(session.ClockRunning);
    double lastShown = session.instant.jd;
    long peakAtStart = -1;
    for (int i = 0; i < kTicks; ++i) {
        clock.advanceSeconds(ClockPeriodSecondsValue);
        scheduler.advance(ClockPeriodSecondsValue * 1000);
        if (i == kWarmUp)
            peakAtStart = StatusKb("VmHWM");
    }
    // The now mode followed the clock all along: 100,000 ticks of 5 s.
    EXPECT_GT(session.instant.jd, lastShown + (kTicks - 1) * 5.0 / 86400.0);
    EXPECT_LE(session.history.entries.size(), static_cast<size_t>(HistorySizeValue));
    const long peakAfterTicks = StatusKb("VmHWM");

    for (int i = 0; i < kRedraws; ++i) {
        // Instants across the whole range, each one a new history entry.
        const double ajd = EarliestAjdValue + (LatestAjdValue - EarliestAjdValue) * ((i * 7919) % kRedraws) / kRedraws;
        session.instant.jd = ajd;
        InstantChange change;
        change.heading = "Soak";
        ShowNewInstant(session, f.services(), change);
        ASSERT_LE(session.history.entries.size(), static_cast<size_t>(HistorySizeValue)) << i;
    }
    EXPECT_EQ(session.history.entries.size(), static_cast<size_t>(HistorySizeValue));
    EXPECT_EQ(f.cboHistory.listCount(), HistorySizeValue);
    const long peakAtEnd = StatusKb("VmHWM");
    std::printf("soak: peak RSS %ld kB after %d ticks, %ld kB after %d ticks, %ld kB after %d redraws; "
                "RSS now %ld kB\n",
                peakAtStart, kWarmUp, peakAfterTicks, kTicks, peakAtEnd, kRedraws, StatusKb("VmRSS"));
    ASSERT_GT(peakAtStart, 0);
    EXPECT_LE(peakAfterTicks, peakAtStart + kSlackKb);
    EXPECT_LE(peakAtEnd, peakAtStart + kSlackKb);
}
