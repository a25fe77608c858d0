#pragma once
// The program's name, version and home page: the window's title,
// lunavex-cli --version and the head of the log all show them.
#include <string>
#include <string_view>

namespace lunavex {

inline constexpr std::string_view ProductName = "Lunavex";
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 0;
// The project's home on the web: the "Quorin Systems" link, the head of
// the log and the package's metadata name it; the manual lives under it.
inline constexpr std::string_view ProjectHomePage = "https://www.quorinsystems.com/lunavex/";
inline constexpr std::string_view MakerHomePage = ProjectHomePage;

// The manual opened by "Online documentation": a page under the home page.
inline std::string OnlineManualAddress()
{
    return std::string(ProjectHomePage) + "manual.html";
}

// "Lunavex 1.02": name, major version, ".", minor version and the digit "2".
inline std::string WindowTitleText()
{
    return std::string(ProductName) + " " + std::to_string(VersionMajor) + "." + std::to_string(VersionMinor) + "2";
}

} // namespace lunavex
