#pragma once
// Two builds of the series kernels of the Sun and Moon theories (internal
// to astronomy/): the generic x86-64 one and, on processors with AVX2 and
// FMA, one compiled for them (fused multiply-adds in the sine polynomials
// and the argument sums), chosen once at run time from the processor. The
// two agree to rounding (a few 1e-15 rad per term, see SeriesPathTest).
//
// A kernel is written once as an always-inline body and stamped out twice:
//
//   LUNAVEX_SERIES_ALWAYS_INLINE double sumBody(...) { ... }
//   double sumGeneric(...) { return sumBody(...); }
//   LUNAVEX_SERIES_AVX2_FMA double sumAvx2Fma(...) { return sumBody(...); }
//   double sum(...) { return detail::useAvx2Fma() ? sumAvx2Fma(...) : sumGeneric(...); }
//
// The body and everything inline it calls (FastTrig.h) are then compiled
// for each target. Elsewhere (other processors, other compilers) only the
// generic build exists and useAvx2Fma() is false.
#if defined(__x86_64__) && defined(__GNUC__)
#define LUNAVEX_SERIES_TWO_BUILDS 1
#define LUNAVEX_SERIES_AVX2_FMA __attribute__((target("avx2,fma")))
#define LUNAVEX_SERIES_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define LUNAVEX_SERIES_TWO_BUILDS 0
#define LUNAVEX_SERIES_AVX2_FMA
#define LUNAVEX_SERIES_ALWAYS_INLINE inline
#endif

namespace lunavex::theory::detail {

enum class SeriesPath {
    Generic,
    Avx2Fma,
};

// Whether this processor can run the AVX2/FMA build (false where it is not
// built).
bool avx2FmaAvailable();

// The build in use: Avx2Fma where available, unless set otherwise.
SeriesPath seriesPath();

// For tests and benchmarks: selects a build; false, and no change, when the
// processor cannot run it. Not meant to be called while another thread
// evaluates the theories.
bool setSeriesPath(SeriesPath path);

// seriesPath() == SeriesPath::Avx2Fma, cheap enough for every call.
bool useAvx2Fma();

} // namespace lunavex::theory::detail
