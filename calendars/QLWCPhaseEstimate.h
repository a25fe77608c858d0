#pragma once
// Quick estimates of the lunar phase instants for the lunar week calendar.
//
// The calendar needs only the QLW day of each phase, floor(t + 0.25) of its
// UT instant t. The phases of the astronomy interface (SyzygyUT) come from the
// full lunar and solar theories and cost microseconds each; a conversion needs
// about ten of them. The estimate below (Meeus, Astronomical Algorithms, 2nd
// ed., ch. 49: mean phase with the periodic and planetary corrections) costs
// a fraction of that and stays within kQlwPhaseEstimateBoundDays of SyzygyUT
// over the computed years (a test checks the bound). When an estimate lies
// farther than that bound from a QLW day boundary, its day is the day of the
// true phase; otherwise the calendar asks SyzygyUT. So every day is the one
// SyzygyUT gives.
#include <cstdint>

namespace lunavex::qlw {

// Largest |estimate - SyzygyUT| allowed, in days: 30 minutes. Over every
// phase of lunations -64460..49620 (years -3210..6010 CE) the largest
// difference is 5.6 minutes (near -3200), under half a minute around 2000.
inline constexpr double kQlwPhaseEstimateBoundDays = 30.0 / 1440.0;

// Estimated UT instant (Julian date) of phase 0..3 of lunation `lunation`
// (lunation 0 begins with the new moon of 2000-01-06).
double EstimatePhaseUT(int32_t lunation, int16_t phase);

} // namespace lunavex::qlw
