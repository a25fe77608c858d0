#pragma once
// Test versions of the shell services: FakeClock, set and advanced by hand,
// and FakeLauncher, which records the programs it is asked to start and
// answers from a script. Linked by the tests only.
#include "platform/shell/Clock.h"
#include "platform/shell/WebOpener.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace lunavex::shell {

class FakeClock : public Clock {
public:
    FakeClock() = default;
    explicit FakeClock(const LocalDateTime& t) : now_(t) {}
    LocalDateTime now() const override { return now_; }
    int utcOffsetMinutes() const override { return offsetMinutes_; }
    void setUtcOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }
    // t must be a valid Gregorian date and time.
    void set(const LocalDateTime& t) { now_ = t; }
    // The clock at the UTC instant utc in a system zone offsetMinutes east
    // of Greenwich: the local reading is utc + offset.
    void setUtc(const LocalDateTime& utc, int offsetMinutes)
    {
        now_ = utc;
        offsetMinutes_ = 0;
        advanceSeconds(std::int64_t{offsetMinutes} * 60);
        offsetMinutes_ = offsetMinutes;
    }
    // Moves the clock by a signed number of seconds across days, months
    // and years (proleptic Gregorian calendar).
    void advanceSeconds(std::int64_t seconds);

private:
    LocalDateTime now_;
    int offsetMinutes_ = 0;
};

class FakeLauncher : public Launcher {
public:
    struct Call {
        std::string program;
        std::string argument;
    };
    // Results of the next launches; with none queued a launch exits with 0.
    void queueResult(LaunchResult r) { script_.push_back(r); }
    LaunchResult launch(const std::string& program, const std::string& argument) override;
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
    std::deque<LaunchResult> script_;
};

} // namespace lunavex::shell
