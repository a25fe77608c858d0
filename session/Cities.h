#pragma once
// Places to start from: a few dozen cities the place dialog offers, built
// into the program (no data file to lose or to find at run time).
// Coordinates are those of each city's centre, rounded to 0.01 degree
// (about a kilometre; rise and set move by a few seconds at most); height
// in metres above sea level, rounded. Latitude north positive, longitude
// east positive, as everywhere in the program (astronomy/Place.h). The
// list runs from north to south within each continent; the order is the
// dialog's.
#include <span>
#include <string_view>

namespace lunavex {

struct City {
    std::string_view name;
    double latDeg;
    double lonDeg;
    double heightM;
};

std::span<const City> Cities();

} // namespace lunavex
