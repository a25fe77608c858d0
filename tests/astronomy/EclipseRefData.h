#pragma once
// Readers for the eclipse reference tables of tests/data (NASA catalogues
// 1701-2200, DE431 eclipses at the ends of the range).
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lunavex::eclipse::testdata {

inline std::string dataPath(const std::string& relative) { return std::string(LUNAVEX_TEST_DATA) + "/" + relative; }

// Rows of a delimited table, header line skipped.
inline std::vector<std::vector<std::string>> readTable(const std::string& relative, char sep)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(dataPath(relative));
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, sep))
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Julian day number of a Gregorian date (proleptic).
inline int64_t gregorianJdn(int64_t y, int64_t m, int64_t d)
{
    const int64_t a = (14 - m) / 12;  // 1 for Jan/Feb
    const int64_t yy = y + 4800 - a;
    const int64_t mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// "YYYY-MM-DDTHH:MM[:SS]Z" (Gregorian) -> Julian date.
inline double isoToJd(const std::string& s)
{
    const int y = std::stoi(s.substr(0, 4)), mo = std::stoi(s.substr(5, 2)), d = std::stoi(s.substr(8, 2));
    const int h = std::stoi(s.substr(11, 2)), mi = std::stoi(s.substr(14, 2));
    const int sec = (s.size() > 17 && s[16] == ':') ? std::stoi(s.substr(17, 2)) : 0;
    return static_cast<double>(gregorianJdn(y, mo, d)) - 0.5 + (h * 3600 + mi * 60 + sec) / 86400.0;
}

// Decimal year of a Julian date (for delta T).
inline double decimalYear(double jd) { return 2000.0 + (jd - 2451544.5) / 365.2425; }

} // namespace lunavex::eclipse::testdata
