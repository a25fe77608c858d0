#pragma once
// The whole desktop program in a test: the fake clock, number settings and
// web opener, the window models and every Qt window as the program makes
// them (gui/Desktop.h: menu bar, status line, program-wide keys), loaded.
// Message boxes: the fake ones, or the real ones (QtServices) when
// `realBoxes` is set; helpers answer a real box from a timer.
#include "gui/Desktop.h"
#include "gui/HelpWindows.h"
#include "gui/QtServices.h"
#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace lunavex::gui::test {

struct DesktopHarness {
    ui::FakeDialogs dialogs;
    ui::FakeScheduler scheduler;
    shell::FakeClock clock{shell::LocalDateTime{2026, 12, 12, 18, 30, 15}};
    shell::FixedNumberSettings numbers;
    shell::FakeLauncher launcher;
    ui::Application app;
    Session session;
    std::unique_ptr<QtServices> qt;   // the real boxes, timers and clipboard
    std::unique_ptr<HelpWindows> help;
    std::unique_ptr<frmMain> form;
    std::unique_ptr<Desktop> desktop;
    // The remembered places: set placesPath before Open to use a file.
    std::string placesPath;
    std::unique_ptr<WindowPlaceKeeper> places;

    DesktopHarness() = default;
    DesktopHarness(const DesktopHarness&) = delete;
    DesktopHarness& operator=(const DesktopHarness&) = delete;
    ~DesktopHarness() { Close(); }

    // realBoxes: QMessageBox, QTimer and the system clipboard instead of the fakes.
    void Open(bool realBoxes = false, std::function<void(MainServices&)> change = {})
    {
        if (realBoxes) {
            qt = std::make_unique<QtServices>(app);
        } else {
            app.setDialogs(&dialogs);
            app.setScheduler(&scheduler);
        }
        help = std::make_unique<HelpWindows>(app);
        MainServices services{&clock, &numbers, &launcher, LUNAVEX_TEST_DATA "/../../assets"};
        services.showHelp = [this] { help->form.ShowHelp(); };
        if (!placesPath.empty()) {
            places = std::make_unique<WindowPlaceKeeper>(placesPath);
            services.placeWindow = [this](ui::Form& f) { places->restore(PlacedWindow::Main, f); };
        }
        if (change)
            change(services);
        form = std::make_unique<frmMain>(app, session, std::move(services));
        desktop = std::make_unique<Desktop>(*form, *help, qt ? &qt->dialogs : nullptr, places.get());
        form->load();
        desktop->main.activateWindow();
        QApplication::processEvents();
    }

    void Close()
    {
        desktop.reset();
        form.reset();
        help.reset();
        places.reset();
        qt.reset();
    }

    FormWindow& main() { return desktop->main; }
    QWidget* W(ui::Control& c) { return desktop->main.widgetFor(c); }
};

// Runs `answer` on the next modal message box once it is open (polling the
// event loop), e.g. to read it and press one of its buttons.
inline void WhenABoxOpens(std::function<void(QMessageBox&)> answer, int triesLeft = 200)
{
    QTimer::singleShot(10, [answer = std::move(answer), triesLeft] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (box->isVisible()) {
                answer(*box);
                return;
            }
        }
        if (triesLeft > 0)
            WhenABoxOpens(answer, triesLeft - 1);
    });
}

} // namespace lunavex::gui::test
