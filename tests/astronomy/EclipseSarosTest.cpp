// Saros numbers: the known eclipses of the design notes, and the lattice
// (one saros = 223 lunations within a series, one inex = 358 lunations to
// the next series).
#include "astronomy/Eclipse.h"
#include "astronomy/syzyg.h"

#include <gtest/gtest.h>


namespace lunavex::eclipse {
namespace {

// sarosNumber works from the lunation number and phase alone, with no geometry. Lunation 0 at
// phase 2 is the full moon of 2000-01-21.
TEST(EclipseSaros, KnownEclipses)
{
    struct Case {
        const char* what;
        int32_t lunation;
        int phase;
        int32_t saros;
    };
    const Case cases[] = {
        {"total lunar 2000-01-21", 0, 2, 124},
        {"total solar 1999-08-11", -5, 0, 145},
        {"total solar 2017-08-21", 218, 0, 145},
        {"total solar 2024-04-08", 300, 0, 139},
        {"hybrid 2013-11-03", 171, 0, 143},
        {"annular 2012-05-20", 153, 0, 128},
        {"total lunar 2022-11-08", 282, 2, 136},
        {"total lunar 2025-03-14", 311, 2, 123},
    };
    // Lunations -5 and 218 lie 223 apart and share saros 145, in line with the lattice checked
    // below.
    for (const Case& c : cases)
        EXPECT_EQ(sarosNumber(c.lunation, c.phase), c.saros) << c.what;
}

TEST(EclipseSaros, KnownEclipsesThroughTheLibrary)
{
    struct Case {
        const char* what;
        int32_t lunation;
        int32_t phase;
        int32_t type;
        int32_t saros;
    };
    const Case cases[] = {
        {"total lunar 2000-01-21", 0, 2, kLunarTotal, 124},
        {"total solar 1999-08-11", -5, 0, kSolarCentralTotal, 145},
        {"total solar 2017-08-21", 218, 0, kSolarCentralTotal, 145},
        {"total solar 2024-04-08", 300, 0, kSolarCentralTotal, 139},
        {"hybrid 2013-11-03", 171, 0, kSolarCentralHybrid, 143},
        {"annular 2012-05-20", 153, 0, kSolarCentralAnnular, 128},
        {"total lunar 2022-11-08", 282, 2, kLunarTotal, 136},
        {"total lunar 2025-03-14", 311, 2, kLunarTotal, 123},
        {"no eclipse: first quarter", 311, 1, 0, 0},
        {"partial solar 2025-03-29", 312, 0, kSolarPartial, 149},
        {"no eclipse: new moon 2025-01-29", 310, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EclipseInfo info{};
        // Presetting saros to 999 shows that syzyg resets the record. The no-eclipse cases expect
        // 0.
        info.saros = 999;  // the library clears the record
        // Phase 1 is a quarter moon and must never give an eclipse.
        syzyg(c.lunation, c.phase, &info);
        EXPECT_EQ(info.lunation, c.lunation) << c.what;
        EXPECT_EQ(info.type, c.type) << c.what;
        EXPECT_EQ(info.saros, c.saros) << c.what;
        // maxEclipseTT is zero exactly when there is no eclipse, so 0 doubles as the no-eclipse
        // marker.
        EXPECT_EQ(info.maxEclipseTT == 0, c.type == 0) << c.what;
    }
}

// The saros-inex lattice: 223 lunations later gives the same series, and 358 later gives the next
// one.
TEST(EclipseSaros, SarosAndInexSteps)
{
    for (int phase : {0, 2}) {
        // Sample lunations on both sides of 0, including ones far from it, check the steps across
        // the range.
        for (int32_t n : {-60000, -20000, 0, 172, 30000, 49000}) {
            const int32_t s = sarosNumber(n, phase);
            EXPECT_EQ(sarosNumber(n + 223, phase), s) << n;
            EXPECT_EQ(sarosNumber(n + 358, phase), s + 1) << n;
        }
    }
}

} // namespace
} // namespace lunavex::eclipse
