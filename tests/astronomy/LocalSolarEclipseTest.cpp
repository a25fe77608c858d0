// Local circumstances of solar eclipses against eclipsewise.com's published
// tables (tests/data/astronomy-engine/eclipsewise_local_solar_eclipse.txt:
// six places, 2017-2024, partial, total and annular, one ending after
// sunset): the kind seen, every contact within 10 s, the Sun's altitude at
// each within the table's rounding.
#include "astronomy/LocalEclipse.h"
#include "astronomy/Constants.h"
#include "EclipseRefData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lunavex::sky {
namespace {

using eclipse::testdata::dataPath;
using eclipse::testdata::isoToJd;

// One contact as the table gives it: a UT instant and the Sun's altitude, or nothing when the
// token is "-".
struct Contact {
    bool occurs = false;
    double jdUT = 0;
    double altDeg = 0;
    // A whole-degree altitude carries up to half a degree of rounding, so the test allows 0.55
    // degrees instead of 0.1.
    bool altInteger = false;  // given to the whole degree
};

struct Row {
    double lat = 0, lon = 0;
    char kind = 'P';
    // Five contacts in table order c1, c2, maximum, c3, c4, matched one for one with the program's
    // contacts in the test.
    Contact c[5];
};

// Reads whitespace-separated rows of latitude, longitude, kind letter, then five pairs of time and
// altitude; blank, '#' and short-headed lines are skipped, and an unreadable file gives no rows,
// which the row-count check then fails.
std::vector<Row> readEclipsewise()
{
    std::vector<Row> rows;
    std::ifstream in(dataPath("astronomy-engine/eclipsewise_local_solar_eclipse.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream ss(line);
        Row r;
        std::string kind;
        if (!(ss >> r.lat >> r.lon >> kind))
            continue;
        r.kind = kind[0];
        for (Contact& c : r.c) {
            std::string when, alt;
            // Two tokens are read for every contact, so a contact marked "-" still needs an
            // altitude column after it.
            ss >> when >> alt;
            c.occurs = when != "-";
            if (c.occurs) {
                c.jdUT = isoToJd(when);
                c.altDeg = std::stod(alt);
                c.altInteger = alt.find('.') == std::string::npos;
            }
        }
        rows.push_back(r);
    }
    return rows;
}

// Rounds the elapsed mean synodic months since lunation 0's mean new moon to the nearest lunation
// number.
int32_t lunationNear(double jd)
{
    return static_cast<int32_t>(std::lround((jd - kLunation0MeanNewMoonJde) / kMeanSynodicMonthDays));
}

// NotSeen and any other kind map to '-', which no table row uses, so a place that misses the
// eclipse fails the kind check.
char kindLetter(LocalSolarKind k)
{
    switch (k) {
    case LocalSolarKind::Partial:
        return 'P';
    case LocalSolarKind::Annular:
        return 'A';
    case LocalSolarKind::Total:
        return 'T';
    default:
        return '-';
    }
}

TEST(LocalSolarEclipse, AgreesWithEclipsewise)
{
    const std::vector<Row> rows = readEclipsewise();
    ASSERT_EQ(rows.size(), 6u);
    double worstS = 0, worstAlt = 0;
    for (const Row& r : rows) {
        const Place place{r.lat, r.lon, 0.0};
        LocalSolarEclipse e;
        // The lunation is taken from the table's instant of maximum, so every row must give a
        // maximum.
        ASSERT_EQ(localSolarEclipse(place, lunationNear(r.c[2].jdUT), e), SkyStatus::Ok);
        const std::string where = std::to_string(r.lat) + "," + std::to_string(r.lon);
        EXPECT_EQ(kindLetter(e.kind), r.kind) << where;
        const SolarContact* ours[5] = {&e.c1, &e.c2, &e.maximum, &e.c3, &e.c4};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(ours[i]->occurs, r.c[i].occurs) << where << " contact " << i;
            if (!ours[i]->occurs || !r.c[i].occurs)
                continue;
            const double ds = (ours[i]->jdUT - r.c[i].jdUT) * 86400.0;
            EXPECT_LE(std::fabs(ds), 10.0) << where << " contact " << i << " ours - table " << ds << " s";
            worstS = std::max(worstS, std::fabs(ds));
            const double da = ours[i]->sunAltitudeDeg - r.c[i].altDeg;
            EXPECT_LE(std::fabs(da), r.c[i].altInteger ? 0.55 : 0.1)
                << where << " contact " << i << " altitude ours " << ours[i]->sunAltitudeDeg;
            // The reported worst altitude leaves out whole-degree values so their rounding does
            // not hide the real difference.
            if (!r.c[i].altInteger)
                worstAlt = std::max(worstAlt, std::fabs(da));
        }
        EXPECT_TRUE(e.visible) << where;
        std::printf("%s %c: c1 %+.1f s, max %+.1f s, c4 %+.1f s, magnitude %.4f, obscuration %.4f%s\n", where.c_str(),
                    kindLetter(e.kind), (e.c1.jdUT - r.c[0].jdUT) * 86400, (e.maximum.jdUT - r.c[2].jdUT) * 86400,
                    (e.c4.jdUT - r.c[4].jdUT) * 86400, e.magnitude, e.obscuration,
                    e.underWayAtSunset ? ", under way at sunset" : "");
    }
    std::printf("Local solar eclipses against eclipsewise: largest contact difference %.1f s, largest Sun altitude "
                "difference %.2f deg\n",
                worstS, worstAlt);
}

} // namespace
} // namespace lunavex::sky
