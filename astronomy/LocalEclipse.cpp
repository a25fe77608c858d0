// Solar and lunar eclipses from a place (see LocalEclipse.h).
#include "astronomy/LocalEclipse.h"

#include "astronomy/Constants.h"
#include "astronomy/Eclipse.h"
#include "astronomy/SkyTrack.h"
#include "astronomy/syzyg.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lunavex::sky {
namespace {

using detail::Observer;
using detail::TopoState;
using detail::Track;
using eclipse::Vec3;

constexpr double kPi = 3.14159265358979323846;
// The penumbra of the Moon stays on the Earth at most about 6.5 hours: the
// local eclipse lies within 0.17 day of greatest eclipse on the Earth.
constexpr double kHalfWindowDays = 0.17;
// Ten-minute scan step. The 0.34-day window gives ceil(0.34 * 144) = 49 steps, which is 50
// samples, so a contact closer than about ten minutes to another can share one bracket.
constexpr double kScanStepDays = 10.0 / 1440.0;
// Bisection-style tolerance handed to detail::rootBetween for every contact: 2e-6 hour is about
// 0.007 s.
constexpr double kRootToleranceDays = 2.0e-6 / 24.0;  // under 0.01 s
// Node count passed to Track::build for both the Sun and the Moon over the solar window; the lunar
// routine uses 6 over its own window.
constexpr int kEclipseTrackNodes = 7;

// Inclusive bounds; both eclipse routines reject other lunations before calling syzyg.
bool lunationInRange(int32_t lunation)
{
    return lunation >= kFirstLunation && lunation <= kLastLunation;
}

// Separation and semidiameters seen from the place (radians).
struct Geometry {
    // All four are angles in radians; moonPartial and moonCentral are the Moon's semidiameter for
    // the two lunar radii of LocalEclipse.h.
    double sep = 0, sun = 0, moonPartial = 0, moonCentral = 0;
    Vec3 chord;  // difference of the unit vectors toward the Moon and the Sun
    // Negative as soon as the discs overlap at all; for example sep 0.009 rad with S + M1 = 0.0094
    // rad gives -0.0004.
    double outer() const { return sep - (sun + moonPartial); }               // < 0: eclipsed
    // Negative only while one disc lies wholly inside the other; its zero crossings are the second
    // and third contacts.
    double inner() const { return sep - std::fabs(moonCentral - sun); }      // < 0: central phase
};

// Holds references only, so the tracks and observer must outlive it; localSolarEclipse declares
// them just before it.
class SolarView {
public:
    SolarView(const Track& moon, const Track& sun, const Observer& o) : moon_(moon), sun_(sun), o_(o) {}

    // The Moon vector m.s is topocentric. The Sun's is formed by subtracting the observer's
    // position from the geocentric Sun. For unit vectors |u1 - u2| = 2 sin(sep/2), so sep comes
    // from the chord length; std::min keeps rounding from pushing asin past 1.
    Geometry at(double t) const
    {
        const TopoState m = detail::topoState(moon_, o_, t, false);
        Vec3 sunGeo;
        sun_.at(t, sunGeo, nullptr);
        const Vec3 s = eclipse::sub(sunGeo, m.frame.position);
        const double dm = eclipse::norm(m.s), ds = eclipse::norm(s);
        Geometry g;
        g.chord = eclipse::sub(eclipse::scale(m.s, 1.0 / dm), eclipse::scale(s, 1.0 / ds));
        g.sep = 2.0 * std::asin(std::min(1.0, 0.5 * eclipse::norm(g.chord)));
        g.sun = std::asin(eclipse::kSunRadiusKm / ds);
        g.moonPartial = std::asin(kMoonRadiusPartialER * eclipse::kEarthRadiusKm / dm);
        g.moonCentral = std::asin(kMoonRadiusCentralER * eclipse::kEarthRadiusKm / dm);
        return g;
    }

private:
    const Track& moon_;
    const Track& sun_;
    const Observer& o_;
};

// Fraction of the Sun's disc (radius big) covered by the Moon's (radius
// small) at centre distance d.
double coveredFraction(double sunR, double moonR, double d)
{
    // Discs apart or just touching: nothing covered.
    if (d >= sunR + moonR)
        return 0.0;
    // One disc inside the other. If the Moon is larger the Sun is fully covered; otherwise the
    // covered share is the ratio of areas, e.g. moonR 0.9, sunR 1 gives 0.81.
    if (d <= std::fabs(moonR - sunR))
        return moonR >= sunR ? 1.0 : (moonR * moonR) / (sunR * sunR);
    // Lens area of two overlapping circles. The clamps keep acos in its domain when rounding puts
    // the cosine just outside [-1, 1].
    const double a1 = moonR * moonR * std::acos(std::clamp((d * d + moonR * moonR - sunR * sunR) / (2 * d * moonR), -1.0, 1.0));
    const double a2 = sunR * sunR * std::acos(std::clamp((d * d + sunR * sunR - moonR * moonR) / (2 * d * sunR), -1.0, 1.0));
    const double k = (-d + moonR + sunR) * (d + moonR - sunR) * (d - moonR + sunR) * (d + moonR + sunR);
    // Divided by the Sun's area and clamped, so the result always lies in [0, 1].
    return std::clamp((a1 + a2 - 0.5 * std::sqrt(std::max(0.0, k))) / (kPi * sunR * sunR), 0.0, 1.0);
}

// Parallel arrays with one entry per sample, times ascending; contactBeside relies on that order.
struct Scan {
    std::vector<double> t, outer, inner, sep;
};

// The crossing of f through zero on either side of tMin, bracketed by the
// scan's samples (fs) and refined on f. false when the scan has no sample
// with f > 0 on that side.
template <typename F>
bool contactBeside(F&& f, const std::vector<double>& ts, const std::vector<double>& fs, double tMin, double fMin,
                   bool before, double& out)
{
    // Before branch: skip samples at or after tMin, then walk back over non-positive samples. b
    // ends at the one nearest the sign change, and k at the first positive sample, which brackets
    // the root. Running off the array returns false and leaves out unchanged.
    const int n = static_cast<int>(ts.size());
    double b = tMin, fb = fMin;
    if (before) {
        int k = n - 1;
        while (k >= 0 && ts[k] >= tMin)
            --k;
        while (k >= 0 && fs[k] <= 0) {
            b = ts[k];
            fb = fs[k];
            --k;
        }
        if (k < 0)
            return false;
        out = detail::rootBetween(f, ts[k], fs[k], b, fb, kRootToleranceDays);
    } else {
        int k = 0;
        while (k < n && ts[k] <= tMin)
            ++k;
        while (k < n && fs[k] <= 0) {
            b = ts[k];
            fb = fs[k];
            ++k;
        }
        if (k >= n)
            return false;
        out = detail::rootBetween(f, b, fb, ts[k], fs[k], kRootToleranceDays);
    }
    return true;
}

SolarContact contactAt(const Track& sun, const Observer& o, double t)
{
    // occurs is always true here; the altitude is that of the Sun's centre without refraction.
    return {true, t, detail::horizonCheck(Body::Sun, sun, o, t).airlessAltitudeDeg};
}

} // namespace

SkyStatus localSolarEclipse(const Place& place, int32_t lunation, LocalSolarEclipse& out)
{
    if (!isValidPlace(place))
        return SkyStatus::InvalidPlace;
    if (!lunationInRange(lunation))
        return SkyStatus::OutOfRange;
    // Cleared first so nothing from a previous call survives an early return.
    out = LocalSolarEclipse{};
    out.lunation = lunation;
    EclipseInfo info{};
    syzyg(lunation, 0, &info);
    if (info.type == kEclipseNone)
        return SkyStatus::Ok;
    out.globalType = info.type;
    out.globalMaxTT = info.maxEclipseTT;

    // The tracks run in UT, so the window is centred on greatest eclipse converted from TT.
    const double centre = ToUT(InstantTT{info.maxEclipseTT}).jd;
    const double start = centre - kHalfWindowDays, end = centre + kHalfWindowDays;
    Track moon, sun;
    moon.build(Body::Moon, start, end, kEclipseTrackNodes);
    sun.build(Body::Sun, start, end, kEclipseTrackNodes);
    const Observer o = detail::observerOf(place);
    const SolarView view(moon, sun, o);

    // Scan, then the least separation from the best sample: the Moon's
    // direction relative to the Sun's moves on an almost straight line at an
    // almost constant rate, so a few linearised steps converge.
    Scan scan;
    const int steps = static_cast<int>(std::ceil((end - start) / kScanStepDays));
    int best = 0;
    for (int i = 0; i <= steps; ++i) {
        // Computed from i rather than accumulated, so the last sample lands exactly on end.
        const double t = start + (end - start) * i / steps;
        const Geometry g = view.at(t);
        scan.t.push_back(t);
        scan.outer.push_back(g.outer());
        scan.inner.push_back(g.inner());
        scan.sep.push_back(g.sep);
        if (g.sep < scan.sep[best])
            best = i;
    }
    double tMin = scan.t[best];
    constexpr double kDiffStep = 1.0 / 1440.0;
    // Treats the chord as linear over a step, d(t) = d0 + v dt, whose length is least at dt =
    // -d0.v / v^2. Each step is clamped to one scan step and to the window. There are at most 8
    // steps, stopping once |dt| is under 1e-7 day, about 9 ms.
    for (int i = 0; i < 8; ++i) {
        const Vec3 d0 = view.at(tMin).chord;
        const Vec3 d1 = view.at(tMin + kDiffStep).chord;
        const Vec3 v = eclipse::scale(eclipse::sub(d1, d0), 1.0 / kDiffStep);
        const double v2 = eclipse::dot(v, v);
        // A zero or NaN velocity stops the refinement at the current tMin.
        if (!(v2 > 0))
            break;
        const double dt = std::clamp(-eclipse::dot(d0, v) / v2, -kScanStepDays, kScanStepDays);
        tMin = std::clamp(tMin + dt, start, end);
        if (std::fabs(dt) < 1e-7)
            break;
    }
    const Geometry gMin = view.at(tMin);
    // A NaN outer also returns here; kind stays NotSeen with only the lunation and global fields
    // set.
    if (!(gMin.outer() < 0))
        return SkyStatus::Ok;  // the penumbra misses the place

    auto outerAt = [&](double t) { return view.at(t).outer(); };
    auto innerAt = [&](double t) { return view.at(t).inner(); };
    // A contact outside the window leaves t1 or t4 at the window edge, so the horizon checks below
    // still span the whole window.
    double t1 = start, t4 = end;
    const bool has1 = contactBeside(outerAt, scan.t, scan.outer, tMin, gMin.outer(), true, t1);
    const bool has4 = contactBeside(outerAt, scan.t, scan.outer, tMin, gMin.outer(), false, t4);
    out.c1 = has1 ? contactAt(sun, o, t1) : SolarContact{};
    out.c4 = has4 ? contactAt(sun, o, t4) : SolarContact{};
    out.maximum = contactAt(sun, o, tMin);

    const bool central = gMin.inner() < 0;
    if (central) {
        // Total when the Moon's central-radius semidiameter exceeds the Sun's, otherwise annular.
        out.kind = gMin.moonCentral > gMin.sun ? LocalSolarKind::Total : LocalSolarKind::Annular;
        double t2 = 0, t3 = 0;
        if (contactBeside(innerAt, scan.t, scan.inner, tMin, gMin.inner(), true, t2))
            out.c2 = contactAt(sun, o, t2);
        if (contactBeside(innerAt, scan.t, scan.inner, tMin, gMin.inner(), false, t3))
            out.c3 = contactAt(sun, o, t3);
    } else {
        out.kind = LocalSolarKind::Partial;
    }
    // Example: S = 0.0046, M1 = 0.0048, M2 = 0.00479, sep = 0.001 rad give 0.0084 / 0.00921, about
    // 0.912.
    out.magnitude = (gMin.sun + gMin.moonPartial - gMin.sep) / (2 * gMin.sun + gMin.moonPartial - gMin.moonCentral);
    // In a central eclipse the central lunar radius is used for the area.
    out.obscuration = coveredFraction(gMin.sun, central ? gMin.moonCentral : gMin.moonPartial, gMin.sep);

    // The horizon over c1..c4.
    out.visible = detail::horizonCheck(Body::Sun, sun, o, t1).upperLimbUp;
    if (t4 > t1) {
        SkyEvents ev;
        detail::eventsOnTrack(Body::Sun, sun, o, t1, t4, ev);
        for (int i = 0; i < ev.count; ++i) {
            const SkyEvent& e = ev.events[i];
            // The optionals keep only the first rise and the first set; any rise marks the eclipse
            // visible.
            if (e.kind == SkyEventKind::Rise && !out.sunriseUT) {
                out.sunriseUT = e.jdUT;
                out.underWayAtSunrise = true;
                out.visible = true;
            } else if (e.kind == SkyEventKind::Set && !out.sunsetUT) {
                out.sunsetUT = e.jdUT;
                out.underWayAtSunset = true;
            }
        }
    }
    // A LocalSolarEclipse is kept with only the identifying fields, so every contact reads as not
    // occurring.
    if (!out.visible) {
        // Below the horizon from c1 to c4 (on the night side the discs may
        // even overlap through the Earth): nothing is seen.
        const LocalSolarEclipse blank = out;
        out = LocalSolarEclipse{};
        out.lunation = blank.lunation;
        out.globalType = blank.globalType;
        out.globalMaxTT = blank.globalMaxTT;
    }
    return SkyStatus::Ok;
}

SkyStatus localLunarEclipse(const Place& place, int32_t lunation, LocalLunarEclipse& out)
{
    if (!isValidPlace(place))
        return SkyStatus::InvalidPlace;
    if (!lunationInRange(lunation))
        return SkyStatus::OutOfRange;
    out = LocalLunarEclipse{};
    out.lunation = lunation;
    EclipseInfo info{};
    // Phase 2 is the full moon; the same lunation index as the solar call.
    syzyg(lunation, 2, &info);
    if (info.type == kEclipseNone)
        return SkyStatus::Ok;
    out.globalType = info.type;
    out.globalMaxTT = info.maxEclipseTT;

    const double greatest = ToUT(InstantTT{info.maxEclipseTT}).jd;
    // Semi-durations arrive in minutes; a semi-duration of 0 makes that contact pair absent.
    const double pen = info.penumbralSemiDuration / 1440.0;
    const double umb = info.umbralSemiDuration / 1440.0;
    const double tot = info.totalSemiDuration / 1440.0;
    const double start = greatest - pen, end = greatest + pen;
    Track moon;
    // The Moon track is padded by 0.01 day, 14.4 minutes, on each side of P1..P4.
    moon.build(Body::Moon, start - 0.01, end + 0.01, 6);
    const Observer o = detail::observerOf(place);
    // A contact that does not occur stays default-constructed: occurs and aboveHorizon false.
    auto contact = [&](bool occurs, double t) {
        LunarContact c;
        if (!occurs)
            return c;
        const detail::HorizonCheck h = detail::horizonCheck(Body::Moon, moon, o, t);
        c.occurs = true;
        c.jdUT = t;
        c.moonAltitudeDeg = h.airlessAltitudeDeg;
        c.aboveHorizon = h.upperLimbUp;
        return c;
    };
    out.p1 = contact(true, start);
    out.u1 = contact(umb > 0, greatest - umb);
    out.u2 = contact(tot > 0, greatest - tot);
    out.greatest = contact(true, greatest);
    out.u3 = contact(tot > 0, greatest + tot);
    out.u4 = contact(umb > 0, greatest + umb);
    out.p4 = contact(true, end);

    // Visible when the Moon is up at P1 or rises during P1..P4; unlike the solar case, every rise
    // and set within the span sets its flag.
    out.visible = out.p1.aboveHorizon;
    if (end > start) {
        SkyEvents ev;
        detail::eventsOnTrack(Body::Moon, moon, o, start, end, ev);
        for (int i = 0; i < ev.count; ++i) {
            if (ev.events[i].kind == SkyEventKind::Rise) {
                out.underWayAtMoonrise = true;
                out.visible = true;
            } else if (ev.events[i].kind == SkyEventKind::Set) {
                out.underWayAtMoonset = true;
            }
        }
    }
    return SkyStatus::Ok;
}

SkyStatus findVisibleEclipse(const Place& place, EclipseFamily family, InstantUT from, bool forward,
                             EclipseTypeMask types, VisibleEclipse& out)
{
    if (!isValidPlace(place))
        return SkyStatus::InvalidPlace;
    // The negated test also rejects a NaN date.
    if (!(from.jd >= kFirstSkyJdUT && from.jd <= kLastSkyJdUT))
        return SkyStatus::OutOfRange;
    const int phase = family == EclipseFamily::Solar ? 0 : 2;
    const double jdTT = ToTT(from).jd;
    // Index of the mean lunation containing from. A date exactly one mean month after lunation 0's
    // mean new moon gives k0 = 1.
    const auto k0 = static_cast<int32_t>(std::floor((jdTT - kLunation0MeanNewMoonJde) / kMeanSynodicMonthDays));
    const int32_t step = forward ? 1 : -1;
    // Starts one lunation behind in the search direction so an eclipse just past from is not
    // missed by the floor. The loop ends on leaving the lunation range.
    for (int32_t k = std::clamp(k0 - step, kFirstLunation, kLastLunation); k >= kFirstLunation && k <= kLastLunation;
         k += step) {
        // Lunations that eclipse::mayBeEclipse rejects are skipped without calling syzyg.
        if (!eclipse::mayBeEclipse(k, phase))
            continue;
        EclipseInfo info{};
        syzyg(k, phase, &info);
        if (info.type == kEclipseNone)
            continue;
        // A nonzero mask keeps only the type codes whose bits are set; e.g. 1 << 10 keeps total
        // lunar eclipses only.
        if (types != 0 && !(types & (EclipseTypeMask{1} << info.type)))
            continue;
        const double greatestUT = ToUT(InstantTT{info.maxEclipseTT}).jd;
        // Strict comparisons: an eclipse whose greatest phase equals from exactly is skipped.
        if (forward ? !(greatestUT > from.jd) : !(greatestUT < from.jd))
            continue;
        VisibleEclipse v;
        v.family = family;
        v.lunation = k;
        v.globalType = info.type;
        v.greatestUT = greatestUT;
        bool visible = false;
        if (family == EclipseFamily::Solar) {
            // The status is not checked; the place was validated above and k is within range.
            localSolarEclipse(place, k, v.solar);
            visible = v.solar.visible;
        } else {
            localLunarEclipse(place, k, v.lunar);
            visible = v.lunar.visible;
        }
        if (visible) {
            out = v;
            return SkyStatus::Ok;
        }
    }
    return SkyStatus::NotFound;
}

} // namespace lunavex::sky
