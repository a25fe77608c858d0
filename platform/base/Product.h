#pragma once
// The program's name, version and maker's home page: the window's title,
// lunavex-cli --version and the head of the log all show them.
#include <string>
#include <string_view>

namespace lunavex {

inline constexpr std::string_view ProductName = "Lunavex";
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 0;
inline constexpr std::string_view MakerHomePage = "https://quorin.example/";

// "Lunavex 1.02": name, major version, ".", minor version and the digit "2".
inline std::string WindowTitleText()
{
    return std::string(ProductName) + " " + std::to_string(VersionMajor) + "." + std::to_string(VersionMinor) + "2";
}

} // namespace lunavex
