#pragma once
// What the VK and LLT library tests share: the reader of
// tests/data/vk_llt_dates.csv (day numbers with their VK and LLT dates), the
// supported day range, and the texts thrown at the date parsers.
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace lunavex::test {

constexpr int32_t kFirstJdn = 552283;    // -3201-12-31
constexpr int32_t kLastJdn = 3912515;    // 6000-01-01
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The n-th random text for a parser: 0 to 39 characters, drawn from alphabet,
// except every fifth text, drawn from all bytes 1..255.
inline std::string randomText(std::mt19937& rng, int n, const std::string& alphabet)
{
    std::string text;
    const int length = static_cast<int>(rng() % 40);
    for (int i = 0; i < length; ++i)
        text += (n % 5 == 0) ? static_cast<char>(1 + rng() % 255) : alphabet[rng() % alphabet.size()];
    return text;
}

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
    std::getline(in, line);   // header
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        std::vector<int32_t> v;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ','))
            v.push_back(static_cast<int32_t>(std::stol(cell)));
        if (v.size() != 13)
            continue;   // the caller checks the row count
        rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12]});
    }
    return rows;
}

} // namespace lunavex::test
