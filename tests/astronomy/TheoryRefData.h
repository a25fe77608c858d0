#pragma once
// Readers of the reference tables in tests/data used by the theory tests,
// and small helpers (Gregorian calendar, error statistics).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace lunavex::theory::test {

inline std::string dataPath(const std::string& rel)
{
    return std::string(LUNAVEX_TEST_DATA) + "/" + rel;
}

// Julian Day Number of a proleptic Gregorian date (astronomical years).
inline int64_t gregorianToJdn(int64_t y, int m, int d)
{
    const int64_t a = (14 - m) / 12;
    const int64_t yy = y + 4800 - a;
    const int64_t mm = m + 12 * a - 3;
    auto fdiv = [](int64_t n, int64_t k) { return (n >= 0) ? n / k : -((-n + k - 1) / k); };
    return d + (153 * mm + 2) / 5 + 365 * yy + fdiv(yy, 4) - fdiv(yy, 100) + fdiv(yy, 400) - 32045;
}

// Proleptic Gregorian year of a Julian Day Number.
inline int64_t jdnToGregorianYear(int64_t jdn)
{
    int64_t y = static_cast<int64_t>(std::floor((jdn - 1721119.5) / 365.2425));
    while (gregorianToJdn(y + 1, 1, 1) <= jdn)
        ++y;
    while (gregorianToJdn(y, 1, 1) > jdn)
        --y;
    return y;
}

// "YYYY-MM-DDTHH:MM[:SS...]" (UT) -> Julian date.
inline bool parseIsoUt(const std::string& s, double& jd)
{
    int y, mo, d, h, mi;
    if (std::sscanf(s.c_str(), "%d-%d-%dT%d:%d", &y, &mo, &d, &h, &mi) != 5)
        return false;
    jd = static_cast<double>(gregorianToJdn(y, mo, d)) - 0.5 + (h * 60 + mi) / 1440.0;
    return true;
}

struct Stats {
    double sumSq = 0, maxAbs = 0, maxAt = 0;
    int n = 0;
    void add(double err, double at)
    {
        sumSq += err * err;
        ++n;
        if (std::fabs(err) > maxAbs) {
            maxAbs = std::fabs(err);
            maxAt = at;
        }
    }
    double rms() const { return n ? std::sqrt(sumSq / n) : 0.0; }
};

// Difference of two angles in arcseconds, reduced to (-648000, 648000].
inline double diffArcsec(double aDeg, double bDeg)
{
    double d = std::fmod(aDeg - bDeg, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d <= -180.0)
        d += 360.0;
    return d * 3600.0;
}

// Least-squares parabola y = c0 + c1 x + c2 x^2 through (x, y) points; used to
// take a slowly varying offset (two delta T predictions) out of residuals.
struct Parabola {
    double c0 = 0, c1 = 0, c2 = 0;
    double operator()(double x) const { return c0 + x * (c1 + x * c2); }
};

inline Parabola fitParabola(const std::vector<double>& xs, const std::vector<double>& ys)
{
    // Normal equations, solved by Cramer's rule (3x3, well conditioned when
    // x is centred and scaled to about -1..1).
    double s[5] = {}, t[3] = {};
    for (size_t i = 0; i < xs.size(); ++i) {
        double p = 1.0;
        for (int k = 0; k < 5; ++k, p *= xs[i]) {
            s[k] += p;
            if (k < 3)
                t[k] += p * ys[i];
        }
    }
    auto det3 = [](double a, double b, double c, double d, double e, double f, double g, double h, double i) {
        return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    };
    const double d = det3(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    Parabola p;
    p.c0 = det3(t[0], s[1], s[2], t[1], s[2], s[3], t[2], s[3], s[4]) / d;
    p.c1 = det3(s[0], t[0], s[2], s[1], t[1], s[3], s[2], t[2], s[4]) / d;
    p.c2 = det3(s[0], s[1], t[0], s[1], s[2], t[1], s[2], s[3], t[2]) / d;
    return p;
}

inline double toDeg(double rad) { return rad * 180.0 / 3.14159265358979323846; }

inline double decimalYear(double jd) { return 2000.0 + (jd - 2451545.0) / 365.2425; }

} // namespace lunavex::theory::test
