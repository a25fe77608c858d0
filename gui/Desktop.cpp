#include "gui/Desktop.h"

#include "gui/frmCalendarLayout.h"
#include "gui/frmPlaceLayout.h"
#include "gui/frmLogLayout.h"
#include "gui/frmMainLayout.h"
#include "main/frmMain.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QShortcut>

namespace lunavex::gui {

namespace {

// Room kept for the title bar and the window frame.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

// A window's own key that clicks a model button.
void KeyClicks(QWidget& window, QKeySequence key, ui::CommandButton& button)
{
    auto* shortcut = new QShortcut(key, &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&button] { button.userClick(); });
}

// Keeps the scroll area at least as large as the groups need while the
// screen has room for them (their needs are known for sure only once the
// platform's fonts apply, and change with the repeated move's group).
class NoScrollWhileRoom : public QObject {
public:
    NoScrollWhileRoom(QScrollArea* scroll, QWidget* window) : QObject(scroll), scroll_(scroll), window_(window)
    {
        scroll->widget()->installEventFilter(this);
        update();
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)
            update();
        return false;
    }

private:
    void update()
    {
        QWidget* content = scroll_->widget();
        const QSize need = content->layout() ? content->layout()->totalMinimumSize() : content->minimumSizeHint();
        QSize room(100000, 100000);
        if (const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen())
            room = screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
        const int barAndLine = 2 * (window_->fontMetrics().height() + 10);
        // Each way on its own: a window too narrow for the groups still
        // shows their whole height (with the sideways scroll bar under them).
        const bool fitsWidth = need.width() <= room.width();
        const int scrollBar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int height = need.height() + (fitsWidth ? 0 : scrollBar);
        const bool fitsHeight = height <= room.height() - barAndLine;
        const QSize wanted(fitsWidth ? need.width() : 0, fitsHeight ? height : 0);
        if (scroll_->minimumSize() != wanted)
            scroll_->setMinimumSize(wanted);
        // The window grows to it (within the screen) at once.
        if (QLayout* l = window_->layout())
            l->activate();
        const QSize least = window_->minimumSizeHint().boundedTo(room);
        if (window_->width() < least.width() || window_->height() < least.height())
            window_->resize(window_->size().expandedTo(least));
    }
    QScrollArea* scroll_;
    QWidget* window_;
};

// The window's groups and links in a scroll area: on a screen smaller than
// the layout's minimum (1024 x 768, or 1280 x 800 at 1.5 times) the window
// fits the screen and its contents scroll, so no control is ever outside
// it; on a larger screen nothing changes.
void ScrollWhenSmall(FormWindow& window, frmMain& form)
{
    auto* top = qobject_cast<QBoxLayout*>(window.layout());
    if (!top)
        return;
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("mainContent"));
    content->setBackgroundRole(QPalette::Window);
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(top->contentsMargins());
    inner->setSpacing(top->spacing());
    // The items move with their stretch; their widgets follow the layout.
    while (top->count() > 0) {
        const int stretch = top->stretch(0);
        QLayoutItem* item = top->takeAt(0);
        if (QLayout* l = item->layout())
            inner->addLayout(l, stretch);
        else if (QWidget* w = item->widget())
            inner->addWidget(w, stretch);
        else
            inner->addItem(item);
    }
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("mainScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setBackgroundRole(QPalette::Window);
    scroll->setWidget(content);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(scroll, 1);
    top->activate();

    // What the groups need, with their fonts and styles applied.
    content->ensurePolished();
    for (QWidget* w : content->findChildren<QWidget*>())
        w->ensurePolished();
    inner->invalidate();
    inner->activate();
    const QSize need = inner->totalMinimumSize();
    // The room on the screen, less the frame, the menu bar and the status line.
    QSize room(100000, 100000);
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        room = screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
    const int barAndLine = 2 * (window.fontMetrics().height() + 10);
    // Where the groups fit, they never scroll: the window is at least their size.
    (void)barAndLine;
    new NoScrollWhileRoom(scroll, &window);
    top->activate();
    QSize size(window.twipsToPixels(form.width()), window.twipsToPixels(form.height()));
    size = size.expandedTo(need).boundedTo(room);
    // The layout's own minimum from now on (the scroll area's, with the bars).
    window.setMinimumSize(0, 0);
    const int twips = form.app().twipsPerPixel();
    form.move(form.left(), form.top(), size.width() * twips, size.height() * twips);
}

// Laid out before the menu: the main window's layout is complete when the
// menu bar and status line join it.
FormWindow& LaidOutMain(FormWindow& window, frmMain& form)
{
    LayoutMainWindow(window, form);
    ScrollWhenSmall(window, form);
    return window;
}

// What each button does, said when the pointer rests on it.
void SetButtonTips(frmMain& f, frmHelp& help)
{
    const std::pair<ui::CommandButton*, const char*> tips[] = {
        {&f.cmdNow, "Show the present moment and follow the clock (Ctrl+N)"},
        {&f.cmdCompute, "Show the date and time typed in the box (Enter)"},
        {&f.cmdClearDate, "Empty the date and day-count boxes"},
        {&f.cmdReset, "Set the window's choices back to the first start's"},
        {&f.cmdMove, "Move the shown moment by the chosen step (Ctrl+M)"},
        {&f.cmdStop, "Stop the repeated move"},
        {&f.cmdPauseResume, "Pause or resume the repeated move"},
        {&f.cmdSearch, "Search for the chosen event from the shown moment (Ctrl+F)"},
        {&f.cmdDisplayCalendar, "Show the whole lunation as a calendar page"},
        {&f.cmdLogPreferences, "Choose what a log entry holds"},
        {&f.cmdLogThisResult, "Add the shown result to the log"},
        {&f.cmdViewLog, "Open the log"},
        {&f.cmdSaveState, "Keep the window's choices and moment for the next start"},
        {&f.cmdHelp, "Open the help (F1)"},
        {&f.cmdQuit, "Quit Lunavex (Ctrl+Q)"},
        {&f.LogWindow().cmdCopyToClipboard, "Copy the whole log to the clipboard"},
        {&f.LogWindow().cmdClear, "Erase everything in the log"},
        {&f.LogWindow().cmdSaveAs, "Write the log to a text file"},
        {&f.LogWindow().cmdClose, "Close the log (Esc)"},
        {&f.LogPreferencesWindow().cmdSetALL, "Tick every item"},
        {&f.LogPreferencesWindow().cmdClearAll, "Untick every item"},
        {&f.LogPreferencesWindow().cmdClose, "Close the log preferences (Esc)"},
        {&f.CalendarWindow().cmdShowPreviousOrNext[0], "Show the lunation before this one"},
        {&f.CalendarWindow().cmdShowPreviousOrNext[1], "Show the lunation after this one"},
        {&f.CalendarWindow().cmdClose, "Close the lunation page (Esc)"},
        {&help.cmdCredits, "Show the credits"},
        {&help.cmdClose, "Close the help (Esc)"},
        {&help.CreditsWindow().cmdClose, "Close the credits (Esc)"},
    };
    for (const auto& [button, tip] : tips)
        button->setToolTip(tip);
}

} // namespace

Desktop::Desktop(frmMain& f, HelpWindows& h, QtDialogs* dialogs, WindowPlaceKeeper* places)
    : form(f), help(h), main(f), logPreferences(f.LogPreferencesWindow()), log(f.LogWindow()),
      loading(f.LoadingWindow()), calendar(f.CalendarWindow()), place(f.PlaceWindow()),
      menu(LaidOutMain(main, f), f, h.form, dialogs), places_(places)
{
    // The log windows stand beside the main window, each with its own title bar.
    LayoutLogPreferencesWindow(logPreferences, f.LogPreferencesWindow());
    LayoutLogWindow(log, f.LogWindow());
    // The lunation page and its waiting window.
    LayoutLoadingWindow(loading, f.LoadingWindow());
    LayoutCalendarWindow(calendar, f.CalendarWindow());
    // The place dialog.
    LayoutPlaceWindow(place, f.PlaceWindow());

    SetButtonTips(f, h.form);

    // Ctrl+Q in every window (the main window has its own).
    for (QWidget* w : {static_cast<QWidget*>(&logPreferences), static_cast<QWidget*>(&log),
                       static_cast<QWidget*>(&calendar), static_cast<QWidget*>(&help.helpWindow),
                       static_cast<QWidget*>(&help.creditsWindow)})
        KeyClicks(*w, QKeySequence(Qt::CTRL | Qt::Key_Q), f.cmdQuit);
    // Escape closes a window as its Close button does.
    KeyClicks(log, QKeySequence(Qt::Key_Escape), f.LogWindow().cmdClose);
    KeyClicks(logPreferences, QKeySequence(Qt::Key_Escape), f.LogPreferencesWindow().cmdClose);
    KeyClicks(calendar, QKeySequence(Qt::Key_Escape), f.CalendarWindow().cmdClose);

    // Where the user had them last time (after their layouts set their sizes).
    if (places_) {
        places_->restore(PlacedWindow::Log, f.LogWindow());
        places_->restore(PlacedWindow::Lunation, f.CalendarWindow());
        places_->restore(PlacedWindow::Help, h.form);
    }
}

bool Desktop::savePlaces()
{
    if (!places_)
        return false;
    places_->remember(PlacedWindow::Main, main);
    places_->remember(PlacedWindow::Log, log);
    places_->remember(PlacedWindow::Lunation, calendar);
    places_->remember(PlacedWindow::Help, help.helpWindow);
    std::string error;
    return places_->save(error);
}

} // namespace lunavex::gui
