// Properties of the step over random instants across the whole supported
// range, for every unit and both time scales (Greenwich, and local time in
// a zone with a half hour): forward then back returns the instant (for the
// calendar units when the day exists in the neighbouring month or year);
// 1,000 forward day steps are exactly 1,000 days; a calendar step keeps
// the time of day of the displayed scale; no step leaves the range; the
// entry calendar becomes the unit's calendar.
#include "session/Move.h"
#include "session/TimeOps.h"

#include "calendars/ArcCal.h"
#include "calendars/DVGCal.h"
#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "calendars/VkLltCal.h"
#include "tests/session/RecordingSessionView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace lunavex;
using lunavex::testing::SessionBench;

namespace {

// Two instants are the same to within the rounding of a double near
// AJD 4,000,000 (a few ulps, well under a millisecond).
constexpr double kSameInstant = 1e-8;

// Whether the day of the date at civil day number d (lunar week day number
// for the QLW units) exists in every month or year one unit away, so that
// a step there and back needs no clamp.
bool DayExistsInNeighbour(int16_t unit, int32_t d)
{
    switch (unit) {
    case UnitCeMonth:
    case UnitCeYear:
    case UnitCeCentury: return JdnToCivil(d).day <= 28;
    case UnitArcMonth:
    case UnitArcYear: {
        EuroDate a{};
        a.jdn = d;
        JdnToArcDate(a);
        return a.day <= 29 && (unit == UnitArcMonth || a.month <= 12);
    }
    case UnitVkMonth:
    case UnitVkYear:
    case UnitVkCycle: {
        VkDate v{};
        v.jdn = d;
        JdnToVkDate(v);
        return v.day <= 29 && (unit == UnitVkMonth || v.month <= 12);
    }
    case UnitDvgMonth:
    case UnitDvgYear:
    case UnitDvgCycle: {
        DvgDate g;
        g.jdn = d;
        JdnToDvgDate(g);
        return g.day <= 29;
    }
    case UnitLltMonth:
    case UnitLltYear:
    case UnitLltCycle: {
        LltDate l{};
        l.jdn = d;
        JdnToLltDate(l);
        return l.triday <= 9;
    }
    case UnitQlwWeek:
    case UnitQlwMonth:
    case UnitQlwYear: {
        QlwDate q;
        q.jdn = d;
        if (JdnToQlwDate(q) == 0)
            return false;
        return q.day <= 6 && (unit != UnitQlwYear || q.month <= 12);
    }
    default: return true;
    }
}

class MoveProperties : public ::testing::TestWithParam<bool>, protected SessionBench {
protected:
    void SetUp() override
    {
        // Local time at GMT + 05:30, or Greenwich.
        session.TimeZoneIndex = 35;
        session.AppliedTimeZoneMinutes = TimeZoneMinutes(session);
        session.Greenwich = GetParam();
    }
    std::mt19937_64 random{20010101};
    double RandomInstant()
    {
        return std::uniform_real_distribution<double>(EarliestAjdValue, LatestAjdValue)(random);
    }
    double DayFraction(double ajd) const
    {
        const double c = AjdToCjd(session, ajd);
        return c - std::floor(c);
    }
};

} // namespace

TEST_P(MoveProperties, ForwardThenBackAndTheTimeOfDay)
{
    constexpr int kInstants = 600;
    for (int16_t unit = 0; unit < MoveUnitCount; ++unit) {
        const bool lunarWeek = unit >= UnitQlwWeek;
        int roundTrips = 0;
        for (int i = 0; i < kInstants; ++i) {
            const double t = RandomInstant();
            const StepTarget forward = SteppedInstant(session, t, unit, false);
            if (forward.status != StepStatus::Stepped) {
                EXPECT_EQ(forward.status, StepStatus::AboveRange) << "unit " << unit << " at " << t;
                continue;
            }
            EXPECT_GT(forward.ajd, t) << "unit " << unit;
            EXPECT_LE(forward.ajd, LatestAjdValue);
            if (unit >= UnitCeMonth) {
                // Whole days: the time of day of the displayed scale stays.
                const double days = forward.ajd - t;
                EXPECT_NEAR(days, std::round(days), kSameInstant) << "unit " << unit << " at " << t;
                EXPECT_NEAR(DayFraction(forward.ajd), DayFraction(t), 1e-7) << "unit " << unit << " at " << t;
            }
            const StepTarget back = SteppedInstant(session, forward.ajd, unit, true);
            ASSERT_EQ(back.status, StepStatus::Stepped) << "unit " << unit << " at " << t;
            const double c = AjdToCjd(session, t) - (lunarWeek ? 0.25 : 0.0);
            if (unit < UnitCeMonth || DayExistsInNeighbour(unit, static_cast<int32_t>(std::floor(c)))) {
                EXPECT_NEAR(back.ajd, t, kSameInstant) << "unit " << unit << " at " << t;
                ++roundTrips;
            } else {
                // A clamped day comes back no later than it was.
                EXPECT_LE(back.ajd, t + kSameInstant) << "unit " << unit << " at " << t;
            }
        }
        EXPECT_GT(roundTrips, kInstants / 2) << "unit " << unit;
    }
}

TEST_P(MoveProperties, AThousandDaysAreExactlyAThousandDays)
{
    for (int i = 0; i < 40; ++i) {
        const double t = std::uniform_real_distribution<double>(EarliestAjdValue, LatestAjdValue - 1000.0)(random);
        double x = t;
        for (int k = 0; k < 1000; ++k) {
            const StepTarget s = SteppedInstant(session, x, UnitDay, false);
            ASSERT_EQ(s.status, StepStatus::Stepped);
            x = s.ajd;
        }
        EXPECT_EQ(x, t + 1000.0) << "from " << t;
    }
}

TEST_P(MoveProperties, NoStepLeavesTheRange)
{
    // Instants within a few centuries of either end, every unit both ways.
    for (int i = 0; i < 30; ++i) {
        for (const double t : {EarliestAjdValue + 100000.0 * i / 30.0, LatestAjdValue - 100000.0 * i / 30.0}) {
            for (int16_t unit = 0; unit < MoveUnitCount; ++unit) {
                for (const bool back : {false, true}) {
                    const StepTarget s = SteppedInstant(session, t, unit, back);
                    if (s.status == StepStatus::Stepped) {
                        EXPECT_GE(s.ajd, EarliestAjdValue) << "unit " << unit;
                        EXPECT_LE(s.ajd, LatestAjdValue) << "unit " << unit;
                        EXPECT_NE(s.ajd, t);
                    } else {
                        EXPECT_EQ(s.status, back ? StepStatus::BelowRange : StepStatus::AboveRange);
                    }
                }
            }
        }
    }
}

TEST_P(MoveProperties, TheEntryCalendarBecomesTheUnitsCalendar)
{
    for (int16_t unit = 0; unit < MoveUnitCount; ++unit) {
        for (int i = 0; i < 4; ++i) {
            ShowInstant(session, services, RandomInstant());
            session.EntryCalendarIndex = CalJC;
            session.MoveStepIndex = unit;
            session.MoveBack = i % 2 == 1;
            const double before = session.instant.jd;
            const StepResult r = StepOnce(session, services);
            const int16_t calendar = CalendarOfMoveUnit(unit);
            if (r.status != StepStatus::Stepped) {
                EXPECT_EQ(session.instant.jd, before);
                continue;
            }
            EXPECT_EQ(session.EntryCalendarIndex, calendar < 0 ? int16_t{CalJC} : calendar) << "unit " << unit;
            EXPECT_EQ(r.resultText, session.shown.lines[static_cast<size_t>(session.EntryCalendarIndex)].shortText);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothScales, MoveProperties, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Greenwich" : "LocalGmtPlus0530";
                         });
