#pragma once
// The windows' places between runs (session/WindowPlacesFile.h): read once
// at start, given to a window before it is first shown, and written at the
// end of the run. A remembered place is used only where a screen still
// shows the window's title bar (at least 64 pixels of it, its whole
// height); the size is kept within that screen. A window placed from the
// file keeps that place (ui::Form::keepsPlace).
//
//     gui::WindowPlaceKeeper places(WindowPlacesFilePath());
//     services.placeWindow = [&places](ui::Form& f) { places.restore(PlacedWindow::Main, f); };
//     ... gui::Desktop desktop(form, help, dialogs, &places);
//     ... run ...
//     desktop.savePlaces();
#include "session/WindowPlacesFile.h"

#include <string>

class QWidget;

namespace lunavex::ui {
class Form;
}

namespace lunavex::gui {

class WindowPlaceKeeper {
public:
    // Reads the file at path ("" for none); an invalid file counts as none.
    explicit WindowPlaceKeeper(std::string path);

    const std::string& path() const { return path_; }
    const WindowPlaces& places() const { return places_; }

    // Moves the form to its remembered place when there is one a screen
    // shows. True when it did.
    bool restore(PlacedWindow which, ui::Form& form) const;
    // The window's present place (frame position, inside size), when it
    // has been shown in this run.
    void remember(PlacedWindow which, const QWidget& window);
    // Writes the file; false with error set when that fails.
    bool save(std::string& error) const;

private:
    std::string path_;
    WindowPlaces places_;
};

// True when a screen shows enough of a window's title bar: the strip at
// the top of a frame at (x, y), width wide.
bool ScreenShowsTitleBar(int x, int y, int width);

} // namespace lunavex::gui
