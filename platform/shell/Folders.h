#pragma once
// Folders of the user and the program.
//
// SpecialFolderPath(26) is the per-user application data folder:
// $XDG_CONFIG_HOME, else $HOME/.config; empty when neither is set (an
// empty or relative value counts as not set). Other folder numbers give the
// empty text. Nothing is created. FirstFixedDrive is the user's home folder
// ($HOME) when it is an existing directory, else empty. The environment is
// read through an EnvLookup so tests can point these at a temporary folder.
// Paths come without a trailing "/".
#include <functional>
#include <optional>
#include <string>

namespace lunavex::shell {

using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Reads the process environment (getenv).
EnvLookup systemEnvironment();

inline constexpr int kAppDataFolder = 26;

std::string SpecialFolderPath(int folderNumber, const EnvLookup& env = systemEnvironment());
// True when path names an existing directory (a link to one counts); the
// path is used as given (callers trim blanks).
bool PathIsDirectory(const std::string& path);
std::string FirstFixedDrive(const EnvLookup& env = systemEnvironment());
// The folder holding the running program (empty when unknown).
std::string ProgramFolder();
// The folder of the program's data files (pictures): programFolder itself
// when it holds the file probe (the build tree), else
// programFolder/installedRelative when that holds it (an installed tree,
// e.g. "../share/lunavex" beside "bin"), else programFolder.
std::string DataFolderOf(const std::string& programFolder, const std::string& installedRelative,
                         const std::string& probe);

} // namespace lunavex::shell
