#pragma once
// The computer clock: the present instant in whole seconds of UTC, and the
// local date and time of day of the system's own zone with its offset.
// SystemClock reads the real clock (the C library's time and local time).
#include <cstdint>

namespace lunavex::shell {

struct LocalDateTime {
    int year = 2000;   // Common Era year, e.g. 2026
    int month = 1;     // 1..12
    int day = 1;       // 1..31
    int hour = 0;      // 0..23
    int minute = 0;    // 0..59
    int second = 0;    // 0..59 (a leap second reads as 59)
    bool operator==(const LocalDateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    // The clock's current offset from UTC in minutes (east positive).
    virtual int utcOffsetMinutes() const { return 0; }
    // The present instant: seconds since 1970-01-01 00:00:00 UTC. By
    // default the local reading less the offset.
    virtual std::int64_t utcSeconds() const;
};

class SystemClock : public Clock {
public:
    LocalDateTime now() const override;
    int utcOffsetMinutes() const override;   // of the zone in TZ (or the system's)
    std::int64_t utcSeconds() const override;   // the system's time, whatever the zone
};

// Days from 1970-01-01 of a Gregorian date, and back (any year).
std::int64_t daysFromCivil(std::int64_t year, int month, int day);
void civilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day);

} // namespace lunavex::shell
