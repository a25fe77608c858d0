#pragma once
// sun library: the Sun's apparent longitude for the program (C linkage).
#ifdef __cplusplus
extern "C" {
#endif

// Apparent geocentric ecliptic longitude of the Sun, true equinox of date,
// radians in 0..2pi, at the astronomical Julian date ajd (read as dynamical
// time; the program passes the same instant to moonpos, so the elongation of
// the two is consistent). If aux is not null it receives the Earth-Sun
// distance in astronomical units. For NaN, infinities and instants more than
// 1e7 days (27,000 years) from J2000.0 (kTheoryLimitDays of syzyg.h), where
// the theory's series in time lose their meaning (the distance would turn
// negative, the longitude finally NaN), the result and the
// distance are 0.
double sun_app(double ajd, double* aux);

#ifdef __cplusplus
}
#endif
