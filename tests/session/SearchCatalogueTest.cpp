// Chained eclipse searches against NASA's catalogues 1701-2200
// (tests/data/astronomy-engine: "Eclipse Predictions by Fred Espenak and
// Jean Meeus (NASA's GSFC)" and "Eclipse Predictions by Fred Espenak,
// NASA's GSFC"). For every eclipse target, "next" repeated from 1701-01-01
// 0h UT gives exactly the catalogue's eclipses of the target's kinds, in
// order, none skipped and none twice, each at the catalogue's greatest
// eclipse (UT) within 60 s and with its saros number; "previous" repeated
// from the end of 2200-12-31 gives the same list reversed.
#include "tests/session/SearchFixture.h"
#include "tests/eclipse/EclipseRefData.h"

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

class SearchCatalogue : public SearchFixture, public ::testing::WithParamInterface<int16_t> {};

TEST_P(SearchCatalogue, ChainedNextAndPreviousGiveTheCatalogueList)
{
    const int16_t target = GetParam();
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
            ASSERT_EQ(EclipseTypeMatchesTarget(8, found[i].eclipseType), expected[i].type == 10);
            ASSERT_EQ(EclipseTypeMatchesTarget(9, found[i].eclipseType), expected[i].type >= 9);
            ASSERT_EQ(EclipseTypeMatchesTarget(11, found[i].eclipseType),
                      expected[i].type == 3 || expected[i].type == 6);
            ASSERT_EQ(EclipseTypeMatchesTarget(12, found[i].eclipseType),
                      expected[i].type == 2 || expected[i].type == 6);
        }
        std::cout << SearchHeading(target, previous) << " 1701-2200: " << found.size()
                  << " eclipses as listed; largest greatest-eclipse difference " << worst << " s (JD "
                  << std::fixed << expected[worstAt].ut << std::defaultfloat << ")\n";
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(EclipseTargets, SearchCatalogue, ::testing::Values(6, 7, 8, 9, 10, 11, 12));

} // namespace
} // namespace lunavex::testing
