#include "gui/Desktop.h"

#include "gui/frmCalendarLayout.h"
#include "gui/frmLogLayout.h"
#include "gui/frmMainLayout.h"
#include "main/frmMain.h"

#include <QKeySequence>
#include <QShortcut>

namespace lunavex::gui {

namespace {

// A window's own key that clicks a model button.
void KeyClicks(QWidget& window, QKeySequence key, ui::CommandButton& button)
{
    auto* shortcut = new QShortcut(key, &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&button] { button.userClick(); });
}

// Laid out before the menu: the main window's layout is complete when the
// menu bar and status line join it.
FormWindow& LaidOutMain(FormWindow& window, frmMain& form)
{
    LayoutMainWindow(window, form);
    return window;
}

} // namespace

Desktop::Desktop(frmMain& f, HelpWindows& h, QtDialogs* dialogs)
    : form(f), help(h), main(f), logPreferences(f.LogPreferencesWindow()), log(f.LogWindow()),
      loading(f.LoadingWindow()), calendar(f.CalendarWindow()),
      menu(LaidOutMain(main, f), f, h.form, dialogs)
{
    // The log windows stand beside the main window, each with its own title bar.
    LayoutLogPreferencesWindow(logPreferences, f.LogPreferencesWindow());
    LayoutLogWindow(log, f.LogWindow());
    // The lunation page and its waiting window.
    LayoutLoadingWindow(loading, f.LoadingWindow());
    LayoutCalendarWindow(calendar, f.CalendarWindow());

    // Ctrl+Q in every window (the main window has its own).
    for (QWidget* w : {static_cast<QWidget*>(&logPreferences), static_cast<QWidget*>(&log),
                       static_cast<QWidget*>(&calendar), static_cast<QWidget*>(&help.helpWindow),
                       static_cast<QWidget*>(&help.creditsWindow)})
        KeyClicks(*w, QKeySequence(Qt::CTRL | Qt::Key_Q), f.cmdQuit);
    // Escape closes a window as its Close button does.
    KeyClicks(log, QKeySequence(Qt::Key_Escape), f.LogWindow().cmdClose);
    KeyClicks(logPreferences, QKeySequence(Qt::Key_Escape), f.LogPreferencesWindow().cmdClose);
    KeyClicks(calendar, QKeySequence(Qt::Key_Escape), f.CalendarWindow().cmdClose);
}

} // namespace lunavex::gui
