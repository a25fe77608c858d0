#pragma once
// The eclipse circumstances of a new or full moon, called by syzyg().
#include "astronomy/syzyg.h"

#include <cstdint>

namespace lunavex::eclipse {

// Fills the eclipse fields of info (saros, type, maxEclipseTT and the three
// semi-durations) for phase 0 (solar) or 2 (lunar) of `lunation`, whose
// true phase instant is phaseJdTT (Julian date TT, from
// lunavex::theory::phaseJdTT). On entry info is zeroed except
// info.lunation; leave every field zero when the syzygy is no eclipse.
// Never called for phases 1 and 3.
void classify(int32_t lunation, int phase, double phaseJdTT, EclipseInfo& info);

// The eclipse fields alone, for callers that look only for eclipses (the
// eclipse list and the eclipse walk of a search): info is cleared and filled
// exactly as syzyg(lunation, phase, &info) fills it, but the true phase
// instant, which the circumstances start from, is computed only for the
// syzygies that pass the mean-element screen (about one in five new and
// full moons). phase is taken modulo 4; quarters give no eclipse. Returns
// info.type.
int32_t eclipseOfSyzygy(int32_t lunation, int phase, EclipseInfo& info);

} // namespace lunavex::eclipse
