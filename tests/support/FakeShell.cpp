/*
 * Implements the two test doubles: a clock moved by whole seconds through calendar arithmetic, and
 * a launcher that records each call and replays queued results.
 */
#include "tests/support/FakeShell.h"

#include "platform/base/FloorDiv.h"

namespace lunavex::shell {

void FakeClock::advanceSeconds(std::int64_t seconds)
{
    const std::int64_t days = daysFromCivil(now_.year, now_.month, now_.day);
    const std::int64_t total = days * 86400 + now_.hour * 3600 + now_.minute * 60 + now_.second + seconds;
    // Floor division keeps the time of day in 0..86399 for negative totals. For example, 00:00:00
    // moved by -1 gives total -1, newDays one day back and secs 86399, which is 23:59:59.
    const std::int64_t newDays = floorDiv<std::int64_t>(total, 86400);
    const std::int64_t secs = total - newDays * 86400;   // 0..86399
    std::int64_t y = 0;
    civilFromDays(newDays, y, now_.month, now_.day);
    now_.year = static_cast<int>(y);
    now_.hour = static_cast<int>(secs / 3600);
    now_.minute = static_cast<int>(secs / 60 % 60);
    now_.second = static_cast<int>(secs % 60);
}

LaunchResult FakeLauncher::launch(const std::string& program, const std::string& argument)
{
    calls_.push_back({program, argument});
    // With nothing queued, every launch reports a clean exit with code 0.
    if (script_.empty()) return {LaunchResult::Status::Exited, 0};
    const LaunchResult r = script_.front();
    script_.pop_front();
    return r;
}

} // namespace lunavex::shell
