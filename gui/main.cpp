// lunavex: the desktop program. The main window's model runs on the Qt
// event loop with the real message boxes, timers, clipboard, clock, number
// settings and web-page opener.
#include "gui/FormWindow.h"
#include "gui/QtServices.h"
#include "gui/frmCalendarLayout.h"
#include "gui/frmLogLayout.h"
#include "gui/frmMainLayout.h"
#include "main/frmMain.h"
#include "session/SavedState.h"
#include "session/Session.h"
#include "platform/shell/Clock.h"
#include "platform/shell/Folders.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Application.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    std::setlocale(LC_NUMERIC, "");   // the user's separators for the Julian date lines
    lunavex::gui::applyLook(qapp);

    lunavex::ui::Application app;
    lunavex::gui::QtServices qtServices(app);
    lunavex::shell::SystemClock clock;
    lunavex::shell::SystemNumberSettings numbers;
    lunavex::shell::SpawnLauncher launcher;

    lunavex::Session session;
    lunavex::MainServices services{&clock, &numbers, &launcher, lunavex::shell::ProgramFolder()};
    services.stateFilePath = lunavex::UserDataFilePath();
    services.restoreSavedState = [path = services.stateFilePath](lunavex::Session& s,
                                                                  const lunavex::SessionServices& ops) {
        return lunavex::RestoreSavedState(s, ops, path);
    };
    lunavex::frmMain form(app, session, std::move(services));
    lunavex::gui::FormWindow window(form);
    lunavex::gui::LayoutMainWindow(window, form);
    // The log windows stand beside the main window, each with its own title bar.
    lunavex::gui::FormWindow logPreferencesWindow(form.LogPreferencesWindow());
    lunavex::gui::LayoutLogPreferencesWindow(logPreferencesWindow, form.LogPreferencesWindow());
    lunavex::gui::FormWindow logWindow(form.LogWindow());
    lunavex::gui::LayoutLogWindow(logWindow, form.LogWindow());
    // The lunation calendar and its waiting window.
    lunavex::gui::FormWindow loadingWindow(form.LoadingWindow());
    lunavex::gui::LayoutLoadingWindow(loadingWindow, form.LoadingWindow());
    lunavex::gui::FormWindow calendarWindow(form.CalendarWindow());
    lunavex::gui::LayoutCalendarWindow(calendarWindow, form.CalendarWindow());
    form.load();   // start-up: shows the window at the present instant
    return lunavex::gui::runEventLoop(app);
}
