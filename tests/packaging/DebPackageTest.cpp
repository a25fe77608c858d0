// The Debian package as a user gets it: cpack -G DEB of this build into a
// scratch folder, unpacked with dpkg -x into a scratch root. The installed
// lunavex-cli answers --version with the package's version, the installed
// window (offscreen, LUNAVEX_STARTUP_REPORT) finds its pictures and icon
// under the root's usr/share/lunavex, man renders both pages, the desktop
// file and the AppStream metainfo pass their validators, and the bash
// completion completes.
#include "tests/packaging/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include <unistd.h>

using namespace lunavex::packaging::test;
namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> ReadReport(const fs::path& p)
{
    std::map<std::string, std::string> out;
    std::istringstream in(FileText(p.string()));
    for (std::string line; std::getline(in, line);) {
        const size_t blank = line.find(' ');
        if (blank != std::string::npos)
            out[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return out;
}

std::string Trimmed(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

class DebPackage : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps", "man", "desktop-file-validate", "appstreamcli"}) {
            if (!HaveProgram(tool))
                GTEST_SKIP() << tool << " is not installed (tools/deps.sh installs it)";
        }
        scratch = fs::temp_directory_path() / ("lunavex_deb_" + std::to_string(::getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch / "out");
        root = scratch / "root";
    }
    void TearDown() override
    {
        if (!HasFailure() && !scratch.empty())
            fs::remove_all(scratch);
    }

    fs::path scratch, root;
};

} // namespace

TEST_F(DebPackage, BuildsInstallsAndRunsFromAScratchRoot)
{
    // The package, built as the README says.
    const auto cpack = RunProgram({LUNAVEX_CPACK, "-G", "DEB", "-B", (scratch / "out").string(), "--config",
                            std::string(LUNAVEX_BUILD_DIR) + "/CPackConfig.cmake"},
                           {}, LUNAVEX_BUILD_DIR);
    ASSERT_EQ(cpack.exitCode, 0) << cpack.out << cpack.err;
    std::vector<fs::path> debs;
    for (const auto& e : fs::directory_iterator(scratch / "out")) {
        if (e.path().extension() == ".deb")
            debs.push_back(e.path());
    }
    ASSERT_EQ(debs.size(), 1u);
    const std::string deb = debs[0].string();

    // Its control fields: the programs' version, the Qt 6 libraries found by
    // dpkg-shlibdeps.
    const std::string builtVersion = Trimmed(RunProgram({LUNAVEX_CLI, "--version"}).out);
    ASSERT_EQ(builtVersion.rfind("lunavex-cli ", 0), 0u) << builtVersion;
    const std::string version = builtVersion.substr(12);
    EXPECT_EQ(Trimmed(RunProgram({"dpkg-deb", "-f", deb, "Package"}).out), "lunavex");
    EXPECT_EQ(Trimmed(RunProgram({"dpkg-deb", "-f", deb, "Version"}).out), version);
    EXPECT_EQ(debs[0].filename().string(), "lunavex_" + version + "_amd64.deb");
    const std::string depends = RunProgram({"dpkg-deb", "-f", deb, "Depends"}).out;
    for (const char* lib : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "libstdc++6"})
        EXPECT_NE(depends.find(lib), std::string::npos) << lib << " missing from " << depends;

    // Everything under /usr, owned by root.
    const std::string listing = RunProgram({"dpkg-deb", "-c", deb}).out;
    std::istringstream lines(listing);
    int files = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_NE(line.find(" root/root "), std::string::npos) << line;
        EXPECT_NE(line.find(" ./usr/"), std::string::npos) << line;
        ++files;
    }
    EXPECT_GT(files, 50);

    const auto unpack = RunProgram({"dpkg", "-x", deb, root.string()});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
    const fs::path usr = root / "usr";
    const std::string metainfo = "share/metainfo/com.quorinsystems.lunavex.metainfo.xml";
    const std::string completion = "share/bash-completion/completions/lunavex-cli";
    for (const std::string& file : std::vector<std::string>
         {"bin/lunavex", "bin/lunavex-cli", "share/lunavex/fullmoon.bmp", "share/lunavex/day32.gif",
          "share/lunavex/icons/lunavex-256.png", "share/icons/hicolor/48x48/apps/lunavex.png",
          "share/applications/lunavex.desktop", "share/man/man1/lunavex.1.gz", "share/man/man1/lunavex-cli.1.gz",
          completion, metainfo, LUNAVEX_INSTALLED_PAINTER})
        EXPECT_TRUE(fs::is_regular_file(usr / file)) << file;
    // lunavex-cli itself loads no Qt library; the page painter it loads to
    // draw a lunation page (below) does.
    const std::string cliLibraries = RunProgram({"ldd", (usr / "bin/lunavex-cli").string()}).out;
    EXPECT_EQ(cliLibraries.find("libQt"), std::string::npos) << cliLibraries;
    EXPECT_NE(RunProgram({"ldd", (usr / LUNAVEX_INSTALLED_PAINTER).string()}).out.find("libQt6Gui"), std::string::npos);

    // The installed programs run from the scratch root.
    const auto cli = RunProgram({(usr / "bin/lunavex-cli").string(), "--version"});
    EXPECT_EQ(cli.exitCode, 0);
    EXPECT_EQ(Trimmed(cli.out), "lunavex-cli " + version);
    const auto show = RunProgram({(usr / "bin/lunavex-cli").string(), "show", "--ajd", "2451545", "--json"});
    EXPECT_EQ(show.exitCode, 0) << show.err;
    EXPECT_NE(show.out.find("2000-01-01 CE"), std::string::npos) << show.out;

    // The installed lunavex-cli draws with the packaged pictures: its Moon
    // picture and lunation page are those of the program in the build tree.
    const std::vector<std::pair<std::string, std::vector<std::string>>> drawings = {
        {"moon.png", {"show", "--ajd", "2451545", "--moon-picture"}},
        {"lunation.png", {"lunation", "--lunation", "0", "--png"}},
    };
    for (const auto& [name, args] : drawings) {
        std::string installedPng, builtPng;
        for (const auto& [program, folder] : {std::pair<std::string, std::string>{(usr / "bin/lunavex-cli").string(),
                                                                                    "installed"},
                                              {LUNAVEX_CLI, "built"}}) {
            fs::create_directories(scratch / folder);
            std::vector<std::string> argv{program};
            argv.insert(argv.end(), args.begin(), args.end());
            argv.push_back((scratch / folder / name).string());
            const auto drawn = RunProgram(argv, {{"QT_QPA_PLATFORM", "offscreen"}});
            EXPECT_EQ(drawn.exitCode, 0) << folder << " " << name << ": " << drawn.err;
            (folder == std::string("installed") ? installedPng : builtPng) = FileText((scratch / folder / name).string());
        }
        EXPECT_FALSE(builtPng.empty()) << name;
        EXPECT_TRUE(installedPng == builtPng) << name << ": the installed program drew without its pictures ("
                                              << installedPng.size() << " bytes against " << builtPng.size() << ")";
    }

    const fs::path report = scratch / "report.txt";
    const auto window = RunProgram({(usr / "bin/lunavex").string()},
                            {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CONFIG_HOME", (scratch / "config").string()},
                             {"LUNAVEX_STARTUP_REPORT", report.string()}},
                            scratch.string());
    ASSERT_EQ(window.exitCode, 0) << window.err;
    const auto values = ReadReport(report);
    ASSERT_TRUE(values.count("pictures")) << "no report";
    EXPECT_EQ(fs::path(values.at("pictures")).lexically_normal(), (usr / "share/lunavex/").lexically_normal());
    EXPECT_EQ(values.at("moon_picture"), "1");
    EXPECT_EQ(values.at("icon_sizes"), "7");
    EXPECT_TRUE(fs::is_regular_file(report.string() + ".png"));

    // Both manual pages render, without a warning, with their NAME lines.
    for (const auto& [page, name] : {std::pair<std::string, std::string>{"lunavex.1.gz", "lunavex - "},
                                     {"lunavex-cli.1.gz", "lunavex-cli - "}}) {
        const auto shown = RenderManPage((usr / "share/man/man1" / page).string());
        EXPECT_EQ(shown.exitCode, 0) << page;
        EXPECT_EQ(shown.err, "") << page;
        EXPECT_NE(shown.out.find(name), std::string::npos) << page;
        EXPECT_GT(std::count(shown.out.begin(), shown.out.end(), '\n'), 100) << page;
    }

    // The desktop file and the metainfo pass their validators without a
    // remark, and the metainfo names this release and the desktop file.
    const auto desktop = RunProgram({"desktop-file-validate", (usr / "share/applications/lunavex.desktop").string()});
    EXPECT_EQ(desktop.exitCode, 0);
    EXPECT_EQ(desktop.out + desktop.err, "");
    const auto appstream = RunProgram({"appstreamcli", "validate", "--no-net", "--pedantic", (usr / metainfo).string()});
    EXPECT_EQ(appstream.exitCode, 0) << appstream.out << appstream.err;
    for (const char* remark : {"E: ", "W: ", "I: ", "P: "})
        EXPECT_EQ(appstream.out.find(remark), std::string::npos) << appstream.out;
    const auto tree = RunProgram({"appstreamcli", "validate-tree", "--no-net", "--pedantic", root.string()});
    EXPECT_EQ(tree.exitCode, 0) << tree.out << tree.err;
    const std::string meta = FileText((usr / metainfo).string());
    const size_t newest = meta.find("<release ");
    ASSERT_NE(newest, std::string::npos) << "no release in the metainfo";
    EXPECT_EQ(meta.find("<release version=\"" + version + "\""), newest)
        << "the metainfo's newest (first) release is not " << version;
    EXPECT_NE(meta.find("<launchable type=\"desktop-id\">lunavex.desktop</launchable>"), std::string::npos);

    // The installed completion completes.
    const auto completed = Complete((usr / completion).string(), {"lunavex-cli", "sh"});
    EXPECT_EQ(completed.out, "show\n") << completed.err;
}
