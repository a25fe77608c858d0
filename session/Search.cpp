// Search: phases, eclipses, the same saros series and the coincidence of
// first days, from the current instant. The walk is worked out first, with
// nothing changed; only a search that finds its target changes the session.
#include "session/Search.h"

#include "session/DateEntry.h"

#include "astro/EclipseReport.h"
#include "astro/MoonGateway.h"
#include "astronomy/Constants.h"
#include "astronomy/LocalEclipse.h"
#include "platform/ui/Services.h"
#include "session/Coincidence.h"
#include "session/MainLists.h"
#include "session/Redraw.h"
#include "session/TimeOps.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace lunavex {

namespace {

constexpr double kSameInstantDays = 0.0007;   // a typed entry closer than this is the instant shown

std::string Lower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string TargetText(SearchTarget target)
{
    return std::string(SearchTargetName(target));
}

// What a target looks for, in a sentence: "total solar eclipse", "solar
// eclipse visible here" (the direction is the search's, not the row's "Next").
std::string TargetWhat(SearchTarget target)
{
    std::string what = Lower(TargetText(target));
    if (IsVisibleHereTarget(target) && what.rfind("next ", 0) == 0)
        what.erase(0, 5);
    return what;
}

bool InRange(double ajd)
{
    return ajd >= EarliestAjdValue && ajd <= LatestAjdValue;
}

void ShowBox(const SessionServices& services, const std::string& text, const std::string& title, ui::MsgBoxIcon icon)
{
    if (services.dialogs)
        services.dialogs->msgBox(text, title, ui::MsgBoxButtons::OK, icon);
}

using Found = SearchHit;

Found RangeEnd(SearchTarget target, bool previous)
{
    Found f;
    f.status = SearchStatus::RangeEnd;
    f.message = SearchRangeEndMessage(target, previous);
    return f;
}

// The phases and "Quarter" from lunation n and phase p reached at the instant.
Found FindPhase(SearchTarget target, bool previous, int32_t n, int16_t p, bool exact)
{
    int16_t t;
    if (target != SearchTarget::Quarter) {
        t = PhaseOfTarget(target);
        if (!previous) {
            if (p >= t)
                ++n;
        } else if (p < t || (p == t && exact)) {
            --n;
        }
    } else if (!previous) {
        t = static_cast<int16_t>(p + 1);
        if (t > kPhaseLastQuarter) {
            t = kPhaseNewMoon;
            ++n;
        }
    } else if (exact) {
        t = static_cast<int16_t>(p - 1);
        if (t < kPhaseNewMoon) {
            t = kPhaseLastQuarter;
            --n;
        }
    } else {
        t = p;
    }
    Found f;
    f.lunation = n;
    f.phase = t;
    f.ajd = SyzygyUT(n, t, f.record).jd;
    if (!InRange(f.ajd))
        return RangeEnd(target, previous);
    return f;
}

// Eclipses (the kinds Eclipse .. AnnularSolarEclipse): the first syzygy of the target's types from
// lunation n and phase p reached at the instant, other than the one the
// memory holds.
Found FindEclipse(SearchTarget target, bool previous, int32_t n, int16_t p, const SearchMemory& memory)
{
    const bool lunarOnly = target == SearchTarget::LunarEclipse || target == SearchTarget::TotalLunarEclipse ||
                           target == SearchTarget::UmbralLunarEclipse;
    int16_t t;
    if (target == SearchTarget::Eclipse) {
        const bool waxing = p == kPhaseNewMoon || p == kPhaseFirstQuarter;
        if (!previous) {
            t = waxing ? kPhaseFullMoon : kPhaseNewMoon;
            if (!waxing)
                ++n;
        } else {
            t = waxing ? kPhaseNewMoon : kPhaseFullMoon;
        }
    } else if (lunarOnly) {
        t = kPhaseFullMoon;
        if (!previous && (p == kPhaseFullMoon || p == kPhaseLastQuarter))
            ++n;
        else if (previous && (p == kPhaseNewMoon || p == kPhaseFirstQuarter))
            --n;
    } else {
        t = kPhaseNewMoon;
        if (!previous)
            ++n;
    }

    Found f;
    f.eclipse = true;
    for (;;) {
        // The walk ends where the syzygies leave the supported range: only
        // the first and last few lunations have syzygies near its ends (the
        // rest lie two months and more inside), so only there is the
        // syzygy's instant needed; elsewhere the eclipse fields alone,
        // which skip the phase search for all but one syzygy in five.
        if (n < kFirstLunation + 3 || n > kLastLunation - 3) {
            const double syzygyUT = SyzygyUT(n, t, f.record).jd;
            if (previous ? syzygyUT < EarliestAjdValue : syzygyUT > LatestAjdValue)
                return RangeEnd(target, previous);
        } else {
            SyzygyEclipse(n, t, f.record);
        }
        const auto type = static_cast<int16_t>(f.record.type);
        if (type > 0 && EclipseTypeMatchesTarget(target, type) &&
            !(n == memory.lunation && t == memory.phase))
            break;
        if (target == SearchTarget::Eclipse) {
            if (!previous) {
                if (t == kPhaseFullMoon) {
                    t = kPhaseNewMoon;
                    ++n;
                } else {
                    t = kPhaseFullMoon;
                }
            } else if (t == kPhaseFullMoon) {
                t = kPhaseNewMoon;
            } else {
                t = kPhaseFullMoon;
                --n;
            }
        } else {
            n += previous ? -1 : 1;
        }
    }
    f.lunation = n;
    f.phase = t;
    f.ajd = UtOf(InstantTT{f.record.maxEclipseTT}).jd;
    if (!InRange(f.ajd))
        return RangeEnd(target, previous);
    return f;
}

// An eclipse of the kind visible from the session's place: the first whose
// greatest eclipse on the Earth is after (before) `from` with some part
// above the horizon there, other than the one the memory holds. The instant
// found is its greatest eclipse on the Earth, as for the other eclipse
// targets.
Found FindVisibleEclipse(const Session& s, SearchTarget target, bool previous, InstantUT from)
{
    Found f;
    if (!s.place) {
        f.status = SearchStatus::NoPlace;
        f.message = std::string(NoPlaceMessage);
        return f;
    }
    const bool lunar = target == SearchTarget::LunarEclipseVisibleHere;
    const int16_t t = lunar ? kPhaseFullMoon : kPhaseNewMoon;
    double start = from.jd;
    for (;;) {
        sky::VisibleEclipse v;
        const sky::SkyStatus status =
            sky::findVisibleEclipse(s.place->place, lunar ? sky::EclipseFamily::Lunar : sky::EclipseFamily::Solar,
                                    InstantUT{start}, !previous, 0, v);
        if (status != sky::SkyStatus::Ok)
            return RangeEnd(target, previous);
        if (v.lunation == s.search.lunation && t == s.search.phase) {
            start = v.greatestUT + (previous ? -1.0 : 1.0);   // the one just found: on to the next
            continue;
        }
        f.eclipse = true;
        f.lunation = v.lunation;
        f.phase = t;
        SyzygyTT(v.lunation, t, f.record);
        f.ajd = UtOf(InstantTT{f.record.maxEclipseTT}).jd;
        if (!InRange(f.ajd))
            return RangeEnd(target, previous);
        return f;
    }
}

// The eclipse whose greatest eclipse is shown: the syzygy next to the
// instant whose eclipse's greatest phase lies nearest to it (within a
// day). false when there is none.
bool DisplayedEclipse(InstantUT at, int32_t& lunation, int16_t& phase, EclipseInfo& record)
{
    const int32_t n0 = LunationOf(at);
    double best = 1.0;
    bool found = false;
    const std::pair<int32_t, int16_t> candidates[] = {
        {n0, kPhaseNewMoon}, {n0, kPhaseFullMoon}, {n0 + 1, kPhaseNewMoon}, {n0 - 1, kPhaseFullMoon}};
    for (const auto& [n, t] : candidates) {
        EclipseInfo info{};
        SyzygyTT(n, t, info);
        if (info.type <= 0)
            continue;
        const double distance = std::fabs(UtOf(InstantTT{info.maxEclipseTT}).jd - at.jd);
        if (distance < best) {
            best = distance;
            lunation = n;
            phase = t;
            record = info;
            found = true;
        }
    }
    return found;
}

// The eclipse whose report is shown (a search or a history pick recorded
// it with the report); else the one whose greatest eclipse is at the
// instant (DisplayedEclipse). false when there is none.
bool ReportedEclipse(const Session& s, InstantUT at, int32_t& lunation, int16_t& phase, EclipseInfo& record)
{
    const ShownEclipse& shown = s.shown.reportEclipse;
    if (!s.shown.eclipseReport.empty() && shown.report == s.shown.eclipseReport) {
        EclipseInfo info{};
        SyzygyTT(shown.lunation, shown.phase, info);
        if (info.type > 0) {
            lunation = shown.lunation;
            phase = shown.phase;
            record = info;
            return true;
        }
    }
    return DisplayedEclipse(at, lunation, phase, record);
}

// The same saros series: the syzygy one saros (223 lunations) away from the
// eclipse shown, which must be an eclipse of the same series number.
Found FindSameSaros(const Session& s, bool previous, InstantUT at)
{
    Found f;
    int32_t n = 0;
    int16_t t = 0;
    EclipseInfo shown{};
    if (!ReportedEclipse(s, at, n, t, shown)) {
        f.status = SearchStatus::NoEclipseShown;
        return f;
    }
    const bool lunar = shown.type > 7;
    f.eclipse = true;
    f.lunation = n + (previous ? -SarosLunations : SarosLunations);
    f.phase = t;
    const double syzygyUT = SyzygyUT(f.lunation, f.phase, f.record).jd;
    if (!InRange(syzygyUT))
        return RangeEnd(SearchTarget::SameSaros, previous);
    if (f.record.type <= 0 || f.record.saros != shown.saros) {
        f.status = SearchStatus::SarosEnd;
        f.message = SarosEndMessage(lunar, shown.saros, previous);
        return f;
    }
    f.ajd = UtOf(InstantTT{f.record.maxEclipseTT}).jd;
    if (!InRange(f.ajd))
        return RangeEnd(SearchTarget::SameSaros, previous);
    return f;
}

// The coincidence of first days: noon of the day found, in the displayed
// time scale.
Found FindCoincidence(const Session& s, bool previous, InstantUT at)
{
    const auto day = static_cast<int32_t>(std::floor(AjdToCjd(s, at.jd)));
    // The days whose noon lies inside the supported range.
    const auto firstDay = static_cast<int32_t>(std::ceil(AjdToCjd(s, EarliestAjdValue) - 0.5));
    const auto lastDay = static_cast<int32_t>(std::floor(AjdToCjd(s, LatestAjdValue) - 0.5));
    const std::optional<int32_t> d = FindCoincidenceDay(day, previous, firstDay, lastDay);
    if (!d)
        return RangeEnd(SearchTarget::Coincidence, previous);
    Found f;
    f.ajd = CjdToAjd(s, *d + 0.5);
    return f;
}

// What the search does before its walk: the report and the entry box
// cleared, the now mode ended and the clock stopped.
void ClearForSearch(Session& s, const SessionServices& services)
{
    s.shown.eclipseReport.clear();
    services.view->ShowEclipseReport("");
    s.EntryText.clear();
    services.view->ShowEntry(s);
    StopNowMode(s, services);
    if (services.timer)
        services.timer->StopClock();
}

SearchResult Refuse(SearchResult r, SearchStatus status, std::string message)
{
    r.status = status;
    r.message = std::move(message);
    return r;
}

} // namespace

SearchHit FindSearchTarget(const Session& s, SearchTarget target, bool previous, InstantUT from)
{
    const int32_t n = LunationOf(from);
    bool exact = false;
    const int16_t p = GetPhase(n, from, exact);
    SearchHit hit;
    if (p < 0) {
        hit.status = SearchStatus::PhaseError;
        hit.message = "Error" + std::to_string(p) + " when calling GetPhase() in cmdSearch_Click().";
    } else if (IsVisibleHereTarget(target)) {
        hit = FindVisibleEclipse(s, target, previous, from);
    } else if (IsPhaseTarget(target)) {
        hit = FindPhase(target, previous, n, p, exact);
    } else if (target == SearchTarget::SameSaros) {
        hit = FindSameSaros(s, previous, from);
    } else if (target == SearchTarget::Coincidence) {
        hit = FindCoincidence(s, previous, from);
    } else {
        hit = FindEclipse(target, previous, n, p, s.search);
    }
    hit.exact = exact;
    return hit;
}

std::string SearchHeading(SearchTarget target, bool previous)
{
    return std::string("Search for") + (previous ? " previous" : " next") + " " + TargetWhat(target) + ".";
}

std::string SearchRangeEndMessage(SearchTarget target, bool previous)
{
    const std::string what = TargetWhat(target);
    if (previous)
        return "No earlier " + what + " found: the search reached -3200-01-01 CE, the start of the supported range.";
    return "No later " + what + " found: the search reached 6000-01-01 CE, the end of the supported range.";
}

std::string SarosEndMessage(bool lunar, int32_t saros, bool previous)
{
    const std::string kind = lunar ? "lunar" : "solar";
    if (previous)
        return "The eclipse shown is the first eclipse of " + kind + " saros " + std::to_string(saros) +
               ": the series has no earlier eclipse.";
    return "The eclipse shown is the last eclipse of " + kind + " saros " + std::to_string(saros) +
           ": the series has no later eclipse.";
}

bool EclipseTypeMatchesTarget(SearchTarget target, int16_t type)
{
    switch (target) {
    case SearchTarget::Eclipse: return type >= 1 && type <= 10;
    case SearchTarget::LunarEclipse: return type >= 8 && type <= 10;
    case SearchTarget::TotalLunarEclipse: return type == 10;
    case SearchTarget::UmbralLunarEclipse: return type == 9 || type == 10;
    case SearchTarget::SolarEclipse: return type >= 1 && type <= 7;
    case SearchTarget::TotalSolarEclipse: return type == 3 || type == 4 || type == 6 || type == 7;
    case SearchTarget::AnnularSolarEclipse: return type == 2 || type == 5 || type == 6 || type == 7;
    default: return false;
    }
}

SearchResult Search(Session& s, const SessionServices& services)
{
    SearchResult result;
    const TargetChoice choice = s.Target;
    const bool previous = s.SearchPrevious;

    // The entry box: a date typed there is where the search starts.
    InstantUT from = s.instant;
    if (!TrimBlanks(s.EntryText).empty()) {
        double typed = 0.0;
        const int16_t code = ParseDateEntry(s, services, TrimBlanks(s.EntryText), typed);
        if (code != EntryOk) {
            ShowDateEntryError(services, code);
            services.view->OperationDone();
            return Refuse(result, SearchStatus::EntryError, std::string(DateEntryErrorMessage(code)));
        }
        if (CheckDateRange(services, typed)) {
            services.view->OperationDone();
            return Refuse(result, SearchStatus::EntryError, std::string(DateRangeMessage(typed)));
        }
        if (std::fabs(typed - from.jd) >= kSameInstantDays)
            from = InstantUT{typed};
    }

    // A target, not a separator row.
    if (!choice) {
        const std::string message = "Please specify target for search.";
        ShowBox(services, message, "Search", ui::MsgBoxIcon::Exclamation);
        return Refuse(result, SearchStatus::NoTarget, message);
    }
    const SearchTarget target = *choice;

    // An eclipse visible here needs the place it is seen from.
    if (IsVisibleHereTarget(target) && !s.place) {
        const std::string message(NoPlaceMessage);
        ShowBox(services, message, "Search", ui::MsgBoxIcon::Exclamation);
        services.view->OperationDone();
        return Refuse(result, SearchStatus::NoPlace, message);
    }

    // Whether an eclipse is shown, the heading; the same saros series
    // needs an eclipse shown.
    const bool eclipseShown = !s.shown.eclipseReport.empty();
    result.heading = SearchHeading(target, previous);
    if (target == SearchTarget::SameSaros && !eclipseShown) {
        ClearForSearch(s, services);
        const std::string message = "Eclipse date must be displayed in order to search for the next or previous "
                                    "eclipse in the same saros series.";
        ShowBox(services, message, "No eclipse displayed", ui::MsgBoxIcon::None);
        return Refuse(result, SearchStatus::NoEclipseShown, message);
    }

    // The walk; "Searching ..." while it runs over lunations or months.
    const bool walks = !IsPhaseTarget(target);
    if (walks)
        services.view->ShowSearching(true);
    const Found found = FindSearchTarget(s, target, previous, from);
    if (walks)
        services.view->ShowSearching(false);

    if (found.status == SearchStatus::PhaseError) {
        ClearForSearch(s, services);
        ShowBox(services, found.message, "Error", ui::MsgBoxIcon::Exclamation);
        return Refuse(result, SearchStatus::PhaseError, found.message);
    }
    if (found.status == SearchStatus::NoEclipseShown) {
        // A report is shown but no eclipse lies at the instant.
        ClearForSearch(s, services);
        const std::string message = "Eclipse date must be displayed in order to search for the next or previous "
                                    "eclipse in the same saros series.";
        ShowBox(services, message, "No eclipse displayed", ui::MsgBoxIcon::None);
        return Refuse(result, SearchStatus::NoEclipseShown, message);
    }
    if (found.status != SearchStatus::Found) {
        ShowBox(services, found.message, "Search", ui::MsgBoxIcon::Exclamation);
        services.view->OperationDone();
        return Refuse(result, found.status, found.message);
    }

    // The target is found: the session changes.
    ClearForSearch(s, services);
    s.blnExact = found.exact;
    s.instant.jd = found.ajd;
    result.ajd = found.ajd;
    if (target != SearchTarget::Coincidence) {
        result.eclipseType = static_cast<int16_t>(found.record.type);
        if (result.eclipseType > 0)
            result.saros = found.record.saros;
    }
    if (found.eclipse) {
        s.search.lunation = found.lunation;
        s.search.phase = found.phase;
        s.search.wasLunar = found.record.type > 7;
        EclipseReportLines lines;
        std::string caption;
        result.reportText = BuildEclipseReport(found.record, s.instant.jd,
                                               [&s](double ajd) { return AjdToCjd(s, ajd); }, lines, caption);
        s.shown.eclipseReport = caption;
        s.shown.reportEclipse = {found.lunation, found.phase, caption};
        services.view->ShowEclipseReport(caption);
    }

    InstantChange change;
    change.heading = result.heading;
    change.eclipseType = result.eclipseType;
    change.eclipseText = IsPhaseTarget(target) ? std::string() : result.reportText;
    change.copyToEntry = true;
    result.historyText = ShowNewInstant(s, services, change);
    result.status = SearchStatus::Found;
    services.view->OperationDone();
    return result;
}

} // namespace lunavex
