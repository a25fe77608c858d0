// The cities of the place dialog (Cities.h).
#include "session/Cities.h"

namespace lunavex {

namespace {

// The rows are name, latitude and longitude in degrees, and height in metres. Cities() hands them
// out in this order, so the dialog lists them as they stand here. Adding, removing or moving a row
// changes the list with no other edit.
constexpr City kCities[] = {
    // Europe
    {"Reykjavik", 64.15, -21.94, 20},
    {"Helsinki", 60.17, 24.94, 20},
    {"Oslo", 59.91, 10.75, 20},
    {"Stockholm", 59.33, 18.07, 20},
    {"Moscow", 55.76, 37.62, 150},
    {"Edinburgh", 55.95, -3.19, 50},
    {"Berlin", 52.52, 13.40, 35},
    {"Warsaw", 52.23, 21.01, 100},
    {"Amsterdam", 52.37, 4.90, 0},
    {"London", 51.51, -0.13, 20},
    {"Greenwich (Royal Observatory)", 51.48, 0.00, 46},
    {"Paris", 48.86, 2.35, 35},
    {"Vienna", 48.21, 16.37, 190},
    {"Zurich", 47.38, 8.54, 410},
    {"Madrid", 40.42, -3.70, 660},
    {"Rome", 41.90, 12.50, 20},
    {"Istanbul", 41.01, 28.98, 40},
    {"Athens", 37.98, 23.73, 70},
    // Africa
    {"Cairo", 30.04, 31.24, 23},
    {"Lagos", 6.52, 3.38, 40},
    {"Nairobi", -1.29, 36.82, 1795},
    {"Johannesburg", -26.20, 28.05, 1750},
    {"Cape Town", -33.92, 18.42, 20},
    // Asia
    {"Jerusalem", 31.77, 35.21, 754},
    {"Tehran", 35.69, 51.39, 1190},
    {"Delhi", 28.61, 77.21, 216},
    {"Mumbai", 19.08, 72.88, 14},
    {"Beijing", 39.90, 116.41, 44},
    {"Seoul", 37.57, 126.98, 38},
    {"Tokyo", 35.68, 139.69, 40},
    {"Shanghai", 31.23, 121.47, 4},
    {"Hong Kong", 22.32, 114.17, 30},
    {"Bangkok", 13.76, 100.50, 2},
    {"Singapore", 1.35, 103.82, 15},
    {"Jakarta", -6.21, 106.85, 8},
    // Oceania
    {"Sydney", -33.87, 151.21, 40},
    {"Melbourne", -37.81, 144.96, 30},
    {"Auckland", -36.85, 174.76, 30},
    {"Honolulu", 21.31, -157.86, 5},
    // The Americas
    {"Anchorage", 61.22, -149.90, 30},
    {"Vancouver", 49.28, -123.12, 70},
    {"Montreal", 45.50, -73.57, 50},
    {"Chicago", 41.88, -87.63, 180},
    {"New York", 40.71, -74.01, 10},
    {"Washington", 38.91, -77.04, 20},
    {"Denver", 39.74, -104.99, 1609},
    {"Los Angeles", 34.05, -118.24, 90},
    {"Mexico City", 19.43, -99.13, 2240},
    {"Bogota", 4.71, -74.07, 2640},
    {"Lima", -12.05, -77.04, 150},
    {"Sao Paulo", -23.55, -46.63, 760},
    {"Rio de Janeiro", -22.91, -43.17, 10},
    {"Santiago", -33.45, -70.67, 570},
    {"Buenos Aires", -34.60, -58.38, 25},
    // Polar
    {"Longyearbyen", 78.22, 15.65, 10},
    {"McMurdo Station", -77.85, 166.67, 10},
};

} // namespace

// Returns a read-only view of the whole table. The array is a namespace-scope constant with static
// storage, so the span stays valid for the whole run and needs no copying or freeing.
std::span<const City> Cities()
{
    // The array converts to the span directly, taking its length from the array, so the count
    // follows the table.
    return kCities;
}

} // namespace lunavex
