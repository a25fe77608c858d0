// lunavex: the desktop program. The main window's model runs on the Qt
// event loop with the real message boxes, timers, clipboard, clock, number
// settings and web-page opener.
//
// The program finds its pictures beside itself (the build tree) or in the
// data folder of its installed tree (LUNAVEX_INSTALLED_DATA: the path from
// the programs' folder to it, e.g. "../share/lunavex").
//
// For tests and measurements: with LUNAVEX_STARTUP_REPORT=FILE in the
// environment the program starts as usual, and once the first instant is
// shown and painted it writes FILE (the picture folder, whether the Moon
// picture was loaded, the milliseconds from main() to the first shown
// instant, the window's size, the number of sizes of its icon, the zone,
// scale, entry calendar and logging choice it started with), a screenshot
// FILE.png, and ends. It saves nothing.
#include "gui/Desktop.h"
#include "gui/FormWindow.h"
#include "gui/HelpWindows.h"
#include "gui/QtServices.h"
#include "main/frmMain.h"
#include "session/PlaceFile.h"
#include "session/SavedState.h"
#include "session/Session.h"
#include "platform/shell/AtomicFile.h"
#include "platform/shell/Clock.h"
#include "platform/shell/Folders.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QIcon>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#ifndef LUNAVEX_INSTALLED_DATA
#define LUNAVEX_INSTALLED_DATA "../share/lunavex"
#endif

namespace {

// The application icon: the desktop theme's, else the drawn sizes in the
// picture folder's icons/.
QIcon ApplicationIcon(const std::string& pictureFolder)
{
    QIcon drawn;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        drawn.addFile(QString::fromStdString(pictureFolder + "/icons/lunavex-" + std::to_string(size) + ".png"),
                      QSize(size, size));
    return QIcon::fromTheme(QStringLiteral("lunavex"), drawn);
}

} // namespace

int main(int argc, char** argv)
{
    const auto started = std::chrono::steady_clock::now();
    QApplication qapp(argc, argv);
    std::setlocale(LC_NUMERIC, "");   // the user's separators for the Julian date lines
    lunavex::gui::applyLook(qapp);
    QApplication::setApplicationName(QStringLiteral("lunavex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("lunavex"));

    lunavex::ui::Application app;
    lunavex::gui::QtServices qtServices(app);
    lunavex::shell::SystemClock clock;
    lunavex::shell::SystemNumberSettings numbers;
    lunavex::shell::SpawnLauncher launcher;

    const std::string pictures =
        lunavex::shell::DataFolderOf(lunavex::shell::ProgramFolder(), LUNAVEX_INSTALLED_DATA, "fullmoon.bmp");
    QApplication::setWindowIcon(ApplicationIcon(pictures));

    const char* report = std::getenv("LUNAVEX_STARTUP_REPORT");
    lunavex::gui::HelpWindows help(app);
    lunavex::Session session;
    lunavex::MainServices services{&clock, &numbers, &launcher, pictures};
    services.stateFilePath = lunavex::UserDataFilePath(&services.stateFilePathProblem);
    services.restoreSavedState = [path = services.stateFilePath](lunavex::Session& s,
                                                                  const lunavex::SessionServices& ops) {
        return lunavex::RestoreSavedState(s, ops, path);
    };
    services.showHelp = [&help] { help.form.ShowHelp(); };
    // The windows where the user had them (a file beside the state file).
    lunavex::gui::WindowPlaceKeeper places(lunavex::WindowPlacesFilePath());
    services.placeWindow = [&places](lunavex::ui::Form& f) { places.restore(lunavex::PlacedWindow::Main, f); };
    services.placeFilePath = lunavex::PlaceFilePath();
    lunavex::frmMain form(app, session, std::move(services));
    // Every window with its layout, the menu bar and status line, the
    // program-wide keys.
    lunavex::gui::Desktop desktop(form, help, &qtServices.dialogs, &places);
    lunavex::gui::FormWindow& window = desktop.main;
    form.load();   // start-up: shows the window at the present instant

    if (report) {
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();   // painted: the first instant is on the screen
        const auto ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::ostringstream out;
        out << "pictures " << form.strPicPath << "\n"
            << "moon_picture " << (form.picMoon.hasPicture() ? 1 : 0) << "\n"
            << "first_shown_ms " << ms << "\n"
            << "window " << window.width() << " " << window.height() << "\n"
            << "minimum " << window.minimumWidth() << " " << window.minimumHeight() << "\n"
            << "model " << form.width() / app.twipsPerPixel() << " " << form.height() / app.twipsPerPixel() << "\n"
            << "icon_sizes " << window.windowIcon().availableSizes().size() << "\n"
            << "zone_index " << session.TimeZoneIndex << "\n"
            << "greenwich " << (session.Greenwich ? 1 : 0) << "\n"
            << "entry_calendar " << session.EntryCalendarIndex << "\n"
            << "log_results " << (session.blnLogResults ? 1 : 0) << "\n";
        // Both files through the one writer: whole or not at all.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        shot.save(&buffer, "PNG");
        std::string error;
        const bool written = lunavex::shell::WriteFileAtomically(report, out.str(), error) &&
                             lunavex::shell::WriteFileAtomically(std::string(report) + ".png",
                                                                 std::string_view(png.constData(), static_cast<size_t>(png.size())),
                                                                 error);
        return written ? 0 : 1;
    }
    const int code = lunavex::gui::runEventLoop(app);
    desktop.savePlaces();   // kept for the next run (a failure loses only the places)
    return code;
}
