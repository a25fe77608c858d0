#pragma once
// Checks shared by the day-by-day walks of the lunar week calendar.
#include "calendars/QLWC.h"

#include <array>
#include <cstdint>
#include <string>

namespace lunavex::test {

inline constexpr int32_t kFirstJdn = 552283;    // -3201-12-31
inline constexpr int32_t kLastJdn = 3912515;    // 6000-01-01

struct Converted {
    QlwDate date;
    int16_t monthLength = 0;
    std::array<int16_t, 5> weeks{};
};

inline Converted convert(int32_t jdn)
{
    Converted c;
    c.date.jdn = jdn;
    c.monthLength = JdnToQlwDate(c.date, c.weeks);
    return c;
}

inline std::string text(const QlwDate& d) { return QlwDateText(d, 1); }

// The shape of one day's date, and the way back to its day number.
inline bool wellFormed(const Converted& c, int32_t jdn)
{
    const QlwDate& d = c.date;
    if (c.monthLength < 29 || c.monthLength > 30 || d.month < 1 || d.month > 13 || d.week < 1 || d.week > 4 ||
        d.day < 1 || d.day > c.weeks[d.week])
        return false;
    if (c.weeks[1] + c.weeks[2] + c.weeks[3] + c.weeks[4] != c.monthLength)
        return false;
    for (int32_t w = 1; w <= 4; ++w)
        if (c.weeks[w] < 6 || c.weeks[w] > 9)
            return false;
    QlwDate back = d;
    int16_t status = 99;
    return QlwDateToJdn(back, status) == jdn && status == kQlwOk && back.valid == 1;
}

// next is the day after prev: one day on, rolling over only at the ends.
inline bool followsOn(const Converted& prev, const Converted& next)
{
    const QlwDate& p = prev.date;
    const QlwDate& n = next.date;
    if (p.day < prev.weeks[p.week])
        return n.year == p.year && n.month == p.month && n.week == p.week && n.day == p.day + 1;
    if (p.week < 4)
        return n.year == p.year && n.month == p.month && n.week == p.week + 1 && n.day == 1;
    if (n.week != 1 || n.day != 1)
        return false;
    if (n.year == p.year)
        return n.month == p.month + 1;
    // A new year: only after the last month of the year.
    QlwDate after = p;
    after.month = p.month + 1;
    after.week = after.day = 1;
    int16_t status = 99;
    QlwDateToJdn(after, status);
    return n.year == p.year + 1 && n.month == 1 && p.month >= 12 && status == kQlwBadMonth;
}

} // namespace lunavex::test
