/*
 * Finds the user's and the program's folders from environment values, read through an EnvLookup,
 * and from the file system. absoluteDir filters every environment value: only absolute ones count,
 * with trailing slashes cut, so SpecialFolderPath and FirstFixedDrive never return a relative or
 * slash-ended path.
 */
#include "platform/shell/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace lunavex::shell {

namespace fs = std::filesystem;

EnvLookup systemEnvironment()
{
    return [](const std::string& name) -> std::optional<std::string> {
        const char* v = std::getenv(name.c_str());
        if (!v) return std::nullopt;
        return std::string(v);
    };
}

namespace {
// An absolute folder from the environment, without trailing slashes.
std::optional<std::string> absoluteDir(const EnvLookup& env, const std::string& name)
{
    if (!env) return std::nullopt;
    auto v = env(name);
    // A lone "/" is kept so the root is not emptied: "/home/u//" becomes "/home/u", and "/" stays
    // "/".
    if (!v || v->empty() || (*v)[0] != '/') return std::nullopt;
    while (v->size() > 1 && v->back() == '/') v->pop_back();
    return v;
}
} // namespace

std::string SpecialFolderPath(int folderNumber, const EnvLookup& env)
{
    if (folderNumber != kAppDataFolder) return {};
    if (auto xdg = absoluteDir(env, "XDG_CONFIG_HOME")) return *xdg;
    // A home of "/" gives "/.config" rather than "//.config".
    if (auto home = absoluteDir(env, "HOME")) return *home == "/" ? "/.config" : *home + "/.config";
    return {};
}

bool PathIsDirectory(const std::string& path)
{
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_directory(fs::path(path), ec);
}

std::string FirstFixedDrive(const EnvLookup& env)
{
    auto home = absoluteDir(env, "HOME");
    if (home && PathIsDirectory(*home)) return *home;
    return {};
}

std::string ProgramFolder()
{
    std::error_code ec;
    // Linux's /proc/self/exe names the running program; errors come through ec, so a missing /proc
    // gives the empty text.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().string();
}

std::string DataFolderOf(const std::string& programFolder, const std::string& installedRelative,
                         const std::string& probe)
{
    std::error_code ec;
    const fs::path own(programFolder);
    if (fs::is_regular_file(own / probe, ec))
        return programFolder;
    if (!installedRelative.empty()) {
        // lexically_normal folds ".." without touching the disk: "/opt/x/bin" with
        // "../share/lunavex" gives "/opt/x/share/lunavex". A trailing slash it keeps is cut below.
        const fs::path installed = (own / installedRelative).lexically_normal();
        if (fs::is_regular_file(installed / probe, ec)) {
            std::string folder = installed.string();
            while (folder.size() > 1 && folder.back() == '/')
                folder.pop_back();
            return folder;
        }
    }
    return programFolder;
}

} // namespace lunavex::shell
