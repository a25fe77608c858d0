/*
 * Loads the reference rows for the VK and LLT calendar tests from a CSV file under the
 * LUNAVEX_TEST_DATA folder.
 */
#pragma once
// Reader of tests/data/vk_llt_dates.csv: day numbers with their VK and LLT dates.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lunavex::test {

struct VkLltRow {
    int32_t jdn;
    int32_t vkCycle, vkYear, vkMonth, vkDay, vkMonthsInYear, vkMonthLength;
    int32_t lltCycle, lltYear, lltMonth, lltTriday, lltDay, lltTridaysInMonth12;
};

inline std::vector<VkLltRow> readVkLltRows()
{
    std::vector<VkLltRow> rows;
    std::ifstream in(std::string(LUNAVEX_TEST_DATA) + "/vk_llt_dates.csv");
    std::string line;
    // The first line is skipped as a header, whatever it holds.
    std::getline(in, line);   // header
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        std::vector<int32_t> v;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ','))
            v.push_back(static_cast<int32_t>(std::stol(cell)));
        // Rows without exactly 13 cells are dropped silently, including a missing file, which
        // yields an empty vector.
        if (v.size() != 13)
            continue;   // the caller checks the row count
        rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12]});
    }
    return rows;
}

} // namespace lunavex::test
