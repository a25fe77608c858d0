// Chained eclipse searches against NASA's catalogues 1701-2200
// (tests/data/astronomy-engine: "Eclipse Predictions by Fred Espenak and
// Jean Meeus (NASA's GSFC)" and "Eclipse Predictions by Fred Espenak,
// NASA's GSFC"). For every eclipse target, "next" repeated from 1701-01-01
// 0h UT gives exactly the catalogue's eclipses of the target's kinds, in
// order, none skipped and none twice, each at the catalogue's greatest
// eclipse (UT) within 60 s and with its saros number; "previous" repeated
// from the end of 2200-12-31 gives the same list reversed. "Eclipse in
// same saros series" walks three series member by member over the same
// years and stops with its message where a series ends inside them.
#include "tests/session/SearchFixture.h"
#include "tests/astronomy/EclipseRefData.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace lunavex::testing {
namespace {

using eclipse::testdata::gregorianJdn;
using eclipse::testdata::isoToJd;
using eclipse::testdata::readTable;

constexpr double kMaxErrorSec = 60.0;
const double kSpanStart = static_cast<double>(gregorianJdn(1701, 1, 1)) - 0.5;
const double kSpanEnd = static_cast<double>(gregorianJdn(2201, 1, 1)) - 0.5;

// One catalogue eclipse: greatest eclipse (UT), saros, and a type code of
// ours with the catalogue's kind (central or not is not needed here).
struct Listed {
    double ut;
    int saros;
    int16_t type;
};


std::vector<Listed> Catalogue()
{
    std::vector<Listed> all;
    for (const auto& r : readTable("astronomy-engine/nasa_solar_eclipses_1701_2200.tsv", '\t')) {
        // Greatest eclipse in TD, and the catalogue's own delta T.
        const double ut = isoToJd(r[1]) - std::stod(r[2]) / 86400.0;
        const char kind = r[5][0];
        const int16_t type = kind == 'P' ? 1 : kind == 'A' ? 2 : kind == 'T' ? 3 : 6;
        all.push_back({ut, std::stoi(r[4]), type});
    }
    for (const auto& r : readTable("astronomy-engine/nasa_lunar_eclipses_1701_2200.tsv", '\t')) {
        const char kind = r[1][0];
        const int16_t type = kind == 'N' ? 8 : kind == 'P' ? 9 : 10;
        all.push_back({isoToJd(r[0]), std::stoi(r[3]), type});
    }
    std::sort(all.begin(), all.end(), [](const Listed& a, const Listed& b) { return a.ut < b.ut; });
    return all;
}

class SearchCatalogue : public SearchFixture, public ::testing::WithParamInterface<SearchTarget> {};

TEST_P(SearchCatalogue, ChainedNextAndPreviousGiveTheCatalogueList)
{
    const SearchTarget target = GetParam();
    static const std::vector<Listed> catalogue = Catalogue();
    ASSERT_EQ(catalogue.size(), 1180u + 1210u);
    std::vector<Listed> expected;
    for (const Listed& e : catalogue) {
        if (EclipseTypeMatchesTarget(target, e.type))
            expected.push_back(e);
    }

    for (const bool previous : {false, true}) {
        At(previous ? kSpanEnd : kSpanStart);
        std::vector<SearchResult> found;
        for (;;) {
            const SearchResult r = Run(target, previous);
            ASSERT_EQ(r.status, SearchStatus::Found) << r.message;
            if (previous ? r.ajd < kSpanStart : r.ajd >= kSpanEnd)
                break;
            found.push_back(r);
            ASSERT_LE(found.size(), expected.size() + 1) << "more eclipses than the catalogue lists";
        }
        if (previous)
            std::reverse(found.begin(), found.end());
        ASSERT_EQ(found.size(), expected.size()) << (previous ? "previous" : "next");
        double worst = 0;
        size_t worstAt = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            const double err = std::fabs(found[i].ajd - expected[i].ut) * 86400.0;
            if (err > worst) {
                worst = err;
                worstAt = i;
            }
            ASSERT_LE(err, kMaxErrorSec) << "eclipse " << i << " at JD " << expected[i].ut;
            ASSERT_EQ(found[i].saros, expected[i].saros) << "eclipse " << i << " at JD " << expected[i].ut;
            ASSERT_TRUE(EclipseTypeMatchesTarget(target, found[i].eclipseType));
            // The same family of kinds: lunar or solar, total, annular, umbral.
            ASSERT_EQ(found[i].eclipseType > 7, expected[i].type > 7);
            ASSERT_EQ(EclipseTypeMatchesTarget(SearchTarget::TotalLunarEclipse, found[i].eclipseType), expected[i].type == 10);
            ASSERT_EQ(EclipseTypeMatchesTarget(SearchTarget::UmbralLunarEclipse, found[i].eclipseType), expected[i].type >= 9);
            ASSERT_EQ(EclipseTypeMatchesTarget(SearchTarget::TotalSolarEclipse, found[i].eclipseType),
                      expected[i].type == 3 || expected[i].type == 6);
            ASSERT_EQ(EclipseTypeMatchesTarget(SearchTarget::AnnularSolarEclipse, found[i].eclipseType),
                      expected[i].type == 2 || expected[i].type == 6);
        }
        std::cout << SearchHeading(target, previous) << " 1701-2200: " << found.size()
                  << " eclipses as listed; largest greatest-eclipse difference " << worst << " s (JD "
                  << std::fixed << expected[worstAt].ut << std::defaultfloat << ")\n";
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(EclipseTargets, SearchCatalogue, ::testing::ValuesIn(kEclipseKinds));

// A series walked both ways from one of its members: solar 117 ends in
// 2054, lunar 148 begins in 1973, solar 145 runs through all five
// centuries.
struct Series {
    bool lunar;
    int saros;
    int startMember;       // index among its catalogue members
    bool endsInside;       // its last eclipse lies in 1701-2200
    bool beginsInside;     // its first eclipse lies in 1701-2200
};

class SearchSameSaros : public SearchFixture, public ::testing::WithParamInterface<Series> {};

TEST_P(SearchSameSaros, WalksTheSeriesToItsEnds)
{
    const Series series = GetParam();
    std::vector<Listed> members;
    for (const Listed& e : Catalogue()) {
        if ((e.type > 7) == series.lunar && e.saros == series.saros)
            members.push_back(e);
    }
    ASSERT_GT(members.size(), static_cast<size_t>(series.startMember));
    const SearchTarget kindTarget = series.lunar ? SearchTarget::LunarEclipse : SearchTarget::SolarEclipse;
    double worst = 0;

    for (const bool previous : {false, true}) {
        SCOPED_TRACE(previous ? "previous" : "next");
        // The start: the member found by the search for its kind of eclipse.
        const Listed& start = members[static_cast<size_t>(series.startMember)];
        At(start.ut - 1.0);
        session.search = SearchMemory{};
        ASSERT_EQ(Run(kindTarget, false).saros, series.saros);
        int i = series.startMember;
        for (;;) {
            const SearchResult r = Run(SearchTarget::SameSaros, previous);
            i += previous ? -1 : 1;
            if (i < 0 || i >= static_cast<int>(members.size())) {
                // Past the last (first) member of the catalogue: outside
                // 1701-2200, or the end of the series with its message.
                const bool ends = previous ? series.beginsInside : series.endsInside;
                if (!ends) {
                    ASSERT_EQ(r.status, SearchStatus::Found);
                    EXPECT_TRUE(previous ? r.ajd < kSpanStart : r.ajd >= kSpanEnd);
                    EXPECT_EQ(r.saros, series.saros);
                    break;
                }
                const double shown = session.instant.jd;
                EXPECT_EQ(r.status, SearchStatus::SarosEnd);
                EXPECT_EQ(r.message, SarosEndMessage(series.lunar, series.saros, previous));
                ASSERT_NE(dialogs.last(), nullptr);
                EXPECT_EQ(dialogs.last()->text, r.message);
                EXPECT_EQ(session.instant.jd, shown);
                EXPECT_FALSE(view.eclipseReport.empty());   // the eclipse stays shown
                EXPECT_EQ(session.Target, SearchTarget::SameSaros);
                std::cout << r.message << "\n";
                break;
            }
            ASSERT_EQ(r.status, SearchStatus::Found) << r.message;
            const Listed& m = members[static_cast<size_t>(i)];
            const double err = std::fabs(r.ajd - m.ut) * 86400.0;
            worst = std::max(worst, err);
            ASSERT_LE(err, kMaxErrorSec) << "member " << i << " at JD " << m.ut;
            ASSERT_EQ(r.saros, series.saros);
            ASSERT_EQ(r.eclipseType > 7, series.lunar);
            ASSERT_EQ(session.Target, SearchTarget::SameSaros);
        }
    }
    std::cout << (series.lunar ? "lunar" : "solar") << " saros " << series.saros << ": " << members.size()
              << " members walked both ways, largest difference " << worst << " s\n";
}

INSTANTIATE_TEST_SUITE_P(ThreeSeries, SearchSameSaros,
                         ::testing::Values(Series{false, 117, 10, true, false}, Series{true, 148, 5, false, true},
                                           Series{false, 145, 12, false, false}),
                         [](const ::testing::TestParamInfo<Series>& info) {
                             return std::string(info.param.lunar ? "Lunar" : "Solar") + std::to_string(info.param.saros);
                         });

} // namespace
} // namespace lunavex::testing
