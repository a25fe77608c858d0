#pragma once
// MoveStep: the instant stepped forward or back by one of the twenty units
// of the step list, one step at a time (the operation "Move" is
// session/Move.h, the run on the clock session/RepeatedMove.h).
//
// Units 0..2 add 1/1440, 1/24 or 1 day to the instant. Calendar units step
// the civil day number of the displayed time scale in that calendar (each
// through its own module) and keep the time of day; the lunar week units
// step the lunar week day, which begins at 06:00, and keep the time of day
// counted from 06:00, so that a step between 00:00 and 06:00 also lands
// exactly one week, month or year on.
#include "session/SessionServices.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

// The step units, in the order of the step list.
enum MoveUnit : int16_t {
    UnitMinute = 0, UnitHour, UnitDay,
    UnitCeMonth, UnitCeYear, UnitCeCentury,
    UnitArcMonth, UnitArcYear,
    UnitVkMonth, UnitVkYear, UnitVkCycle,
    UnitDvgMonth, UnitDvgYear, UnitDvgCycle,
    UnitLltMonth, UnitLltYear, UnitLltCycle,
    UnitQlwWeek, UnitQlwMonth, UnitQlwYear,
};
inline constexpr int16_t MoveUnitCount = 20;

// Short keys of the units, in list order (lunavex-cli move UNIT).
inline constexpr std::array<std::string_view, MoveUnitCount> MoveUnitKeys{
    "minute", "hour", "day", "ce-month", "ce-year", "ce-century", "arc-month", "arc-year",
    "vk-month", "vk-year", "vk-cycle", "dvg-month", "dvg-year", "dvg-cycle",
    "llt-month", "llt-year", "llt-cycle", "qlw-week", "qlw-month", "qlw-year"};

// The unit that text names: an entry of the step list as shown ("1 CE
// month", letter case and surrounding blanks ignored) or its short key;
// -1 for none.
int16_t MoveUnitOf(std::string_view text);

// The calendar (index 0..8) a unit steps in; -1 for the minute, hour and day.
int16_t CalendarOfMoveUnit(int16_t unit);

// The typed entry counts as the instant shown when closer than this (the
// entry box shows whole minutes; the instant may carry seconds).
inline constexpr double MoveSameInstantDays = 0.0007;

inline constexpr std::string_view EarliestExceededMessage = "Earliest date exceeded.";
inline constexpr std::string_view LatestExceededMessage = "Latest date exceeded.";
inline constexpr std::string_view OutOfRangeTitle = "Out of range";

enum class StepStatus { Stepped, BelowRange, AboveRange };

// Where one step lands; nothing is changed.
struct StepTarget {
    StepStatus status = StepStatus::Stepped;
    double ajd = 0.0;   // UT; the new instant when Stepped
};

// One step of unit (0..19) from the UT instant ajd, in the time scale and
// zone of s. A step whose result would lie outside EarliestAjdValue ..
// LatestAjdValue, or that its calendar cannot take, is BelowRange (back)
// or AboveRange (forward).
StepTarget SteppedInstant(const Session& s, double ajd, int16_t unit, bool back);

// The message of a step refused at the range ("" for Stepped).
std::string_view StepRangeMessage(StepStatus status);

struct StepResult {
    StepStatus status = StepStatus::Stepped;
    std::string resultText;   // the entry calendar's date text of the redraw
};

// The body of one step: the unit (s.MoveStepIndex) and direction
// (s.MoveBack) of the session applied to the instant; the entry calendar
// becomes the unit's calendar; the entry calendar highlighted; the redraw
// (time line, dates, entry box, Moon data, delta T). A refused step leaves
// the instant and the entry calendar and redraws the instant as it is.
// Shows no message.
StepResult StepOnce(Session& s, const SessionServices& services);

// "Move forward 1 day.", "Move back 1 VK month repeatedly."
std::string MoveHeading(int16_t unit, bool back, bool repeatedly);

} // namespace lunavex
