#pragma once
// The eclipse circumstances of a new or full moon, called by syzyg().
#include "astronomy/syzyg.h"

#include <cstdint>

namespace lunavex::eclipse {

// Fills the eclipse fields of info (saros, type, maxEclipseTT and the three
// semi-durations) for phase 0 (solar) or 2 (lunar) of `lunation`. On entry
// info is zeroed except info.lunation; leave every field zero when the
// syzygy is no eclipse. Never called for phases 1 and 3.
//
// The circumstances start from Meeus' estimate of the phase instant
// (theory::phaseEstimateJdTT, within a few minutes of the true one), not
// from the true instant: the search for greatest eclipse needs only a start
// near it, and the interpolation window around it spans hours. So the
// eclipse fields cost no phase search and do not depend on the instant
// syzyg() returns.
void classify(int32_t lunation, int phase, EclipseInfo& info);

// The eclipse fields alone, for callers that look only for eclipses (the
// eclipse list and the eclipse walk of a search): info is cleared and filled
// exactly as syzyg(lunation, phase, &info) fills it, but without the true
// phase instant, which syzyg() computes for every call. phase is taken
// modulo 4; quarters give no eclipse. Returns info.type.
int32_t eclipseOfSyzygy(int32_t lunation, int phase, EclipseInfo& info);

} // namespace lunavex::eclipse
