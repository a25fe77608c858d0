#pragma once
// Where the user had the program's windows: the main window, the log, the
// lunation page and the help, each with its position (the window frame's
// top-left corner on the desktop, pixels) and size (the window's inside,
// pixels). Kept in a small file of its own beside the state file
// ("lunavex-windows.txt" in the same folder); the 27-item state file knows
// nothing of it.
//
// The file, one item a line ("\n"; a "\r" before it is taken too):
//   lunavex windows
//   main=X,Y,WIDTH,HEIGHT
//   log=X,Y,WIDTH,HEIGHT
//   lunation=X,Y,WIDTH,HEIGHT
//   help=X,Y,WIDTH,HEIGHT
// Whole decimal numbers; X and Y within -100000..100000, WIDTH and HEIGHT
// within 1..100000. Each window at most once, in any order; a window not
// named has no remembered place; empty lines are skipped. Reading checks
// everything before anything is used: a file that is not valid anywhere
// (or larger than kWindowPlacesFileMaxBytes) is ignored as a whole and the
// windows open where they always do. Only a regular file is read, opened
// without blocking; writing goes through the one atomic writer.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lunavex {

inline constexpr std::string_view WindowPlacesFileName = "lunavex-windows.txt";
inline constexpr std::size_t kWindowPlacesFileMaxBytes = 4096;

struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlace&) const = default;
};

enum class PlacedWindow { Main, Log, Lunation, Help };
inline constexpr std::array<std::string_view, 4> PlacedWindowKeys = {"main", "log", "lunation", "help"};

struct WindowPlaces {
    std::array<std::optional<WindowPlace>, 4> places;
    std::optional<WindowPlace>& operator[](PlacedWindow w) { return places[static_cast<std::size_t>(w)]; }
    const std::optional<WindowPlace>& operator[](PlacedWindow w) const
    {
        return places[static_cast<std::size_t>(w)];
    }
    bool operator==(const WindowPlaces&) const = default;
};

// True when every place's numbers are within the ranges above.
bool IsValidWindowPlace(const WindowPlace& place);

// The file's bytes for places whose numbers are valid.
std::string FormatWindowPlaces(const WindowPlaces& places);
// Reads and checks the whole text; false (out untouched) when anything fails.
bool ParseWindowPlaces(std::string_view bytes, WindowPlaces& out);

// The path of the file in the folder of the state file; "" when there is
// none (problem, when given, says why).
std::string WindowPlacesFilePath(std::string* problem = nullptr);

// The places in the file at path; nullopt when it is missing, no regular
// file, unreadable, too large or not valid.
std::optional<WindowPlaces> ReadWindowPlacesFile(const std::string& path);

// Writes the places atomically. False with error set when a place is not
// valid (nothing written) or the write fails (the old file stays).
bool WriteWindowPlacesFile(const std::string& path, const WindowPlaces& places, std::string& error);

} // namespace lunavex
