/*
 * Adds a menu bar and a status line to the main window and keeps them in step with the model form.
 * Most menu entries click the form's model buttons and store the button in the action, so one
 * routine, syncEnabled, can enable each entry as its button accepts input. That routine runs when
 * a menu opens and whenever a watched button changes. The status line shows the searching label's
 * caption and short notes from the dialog service. The constructor grows the model form's height
 * to make room, and the destructor removes every subscription and the note hook.
 */
#include "gui/MainMenu.h"

#include "gui/ExportDialog.h"

#include "gui/FormWindow.h"
#include "gui/QtServices.h"
#include "main/frmMain.h"
#include "platform/base/Product.h"
#include "web/frmHelp.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace lunavex::gui {

namespace {

constexpr int kFrameHeight = 48;   // room kept for the title bar and the frame

// A menu entry that clicks a model button (as the user would: nothing
// happens while the button is unusable). Its key, when given, works in the
// main window; Ctrl+Q and F1 are the window's own keys already and are
// only shown.
QAction* ButtonAction(QMenu* menu, const QString& text, ui::CommandButton& button, QKeySequence key = {},
                      bool keyShownOnly = false)
{
    QAction* a = menu->addAction(text);
    a->setShortcut(key);
    // WidgetShortcut keeps the action's key from acting as a second shortcut beside the window's
    // own one for the same key, which Qt would treat as ambiguous.
    if (keyShownOnly)
        a->setShortcutContext(Qt::WidgetShortcut);   // the menu shows it; the window's key acts
    QObject::connect(a, &QAction::triggered, a, [&button] { button.userClick(); });
    // syncEnabled reads the button's address from the action's data. Entries without one are not
    // enabled or disabled by the buttons.
    a->setData(QVariant::fromValue(static_cast<void*>(&button)));
    return a;
}

QString AboutText()
{
    return QStringLiteral("<p><b>%1</b></p><p>One instant in nine date systems, with the state of the Moon.</p>"
                          "<p><a href=\"%2\">%2</a></p>")
        .arg(QString::fromStdString(WindowTitleText()),
             QString::fromUtf8(ProjectHomePage.data(), static_cast<qsizetype>(ProjectHomePage.size())));
}

} // namespace

MainMenu::MainMenu(FormWindow& window, frmMain& form, frmHelp& help, QtDialogs* dialogs)
    : window_(window), form_(form), dialogs_(dialogs)
{
    // guard_ is the context object of the aboutToShow connections; as a child of the window, it
    // ends them with the window.
    guard_ = new QObject(&window);
    bar_ = new QMenuBar(&window);
    bar_->setObjectName(QStringLiteral("menuBar"));

    // The buttons use most letters for Alt+letter: the menus take free ones.
    QMenu* file = bar_->addMenu(QStringLiteral("&File"));
    ButtonAction(file, QStringLiteral("Save &state"), form.cmdSaveState);
    saveLog_ = file->addAction(QStringLiteral("Save &log as\u2026"));
    // Save log has no button behind it; syncEnabled enables it only while the session's log has
    // text.
    QObject::connect(saveLog_, &QAction::triggered, saveLog_, [&form] { form.LogWindow().SaveLogAs(); });
    export_ = file->addAction(QStringLiteral("&Export\u2026"));
    export_->setStatusTip(QStringLiteral("Write phases, eclipses and month starts to an iCalendar file"));
    QObject::connect(export_, &QAction::triggered, export_,
                     [&window, &form] { OpenExportDialog(&window, form.session(), form.services()); });
    file->setToolTipsVisible(true);
    file->addSeparator();
    ButtonAction(file, QStringLiteral("&Quit"), form.cmdQuit, QKeySequence(Qt::CTRL | Qt::Key_Q), true);

    QMenu* view = bar_->addMenu(QStringLiteral("V&iew"));
    ButtonAction(view, QStringLiteral("&Log"), form.cmdViewLog);
    ButtonAction(view, QStringLiteral("Lunation &page"), form.cmdDisplayCalendar);
    ButtonAction(view, QStringLiteral("Log p&references"), form.cmdLogPreferences);
    view->addSeparator();
    // The place the sky is seen from; Ctrl+L is the window's own key.
    QAction* place = view->addAction(QStringLiteral("Your pla&ce\u2026"));
    place->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    place->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(place, &QAction::triggered, place, [&form] { form.ShowPlaceDialog(); });

    QMenu* go = bar_->addMenu(QStringLiteral("G&o"));
    ButtonAction(go, QStringLiteral("&Now"), form.cmdNow, QKeySequence(Qt::CTRL | Qt::Key_N));
    ButtonAction(go, QStringLiteral("&Move"), form.cmdMove, QKeySequence(Qt::CTRL | Qt::Key_M));
    ButtonAction(go, QStringLiteral("&Search"), form.cmdSearch, QKeySequence(Qt::CTRL | Qt::Key_F));

    QMenu* helpMenu = bar_->addMenu(QStringLiteral("Help"));
    ButtonAction(helpMenu, QStringLiteral("&Help"), form.cmdHelp, QKeySequence(Qt::Key_F1), true);
    QAction* credits = helpMenu->addAction(QStringLiteral("&Credits"));
    QObject::connect(credits, &QAction::triggered, credits, [&help] { help.cmdCredits_Click(); });
    QAction* about = helpMenu->addAction(QStringLiteral("&About Lunavex"));
    QObject::connect(about, &QAction::triggered, about, [&window] {
        QMessageBox::about(&window, QStringLiteral("About Lunavex"), AboutText());
    });

    // Each entry usable as its button is, when its menu opens and before a
    // key acts.
    for (QMenu* menu : {file, view, go, helpMenu})
        QObject::connect(menu, &QMenu::aboutToShow, guard_, [this] { syncEnabled(); });
    // These nine are exactly the buttons behind ButtonAction entries. Each subscription is kept
    // with its control so that the destructor can remove it.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&form.cmdSaveState, &form.cmdQuit, &form.cmdViewLog,
                                                               &form.cmdDisplayCalendar, &form.cmdLogPreferences,
                                                               &form.cmdNow, &form.cmdMove, &form.cmdSearch,
                                                               &form.cmdHelp})
        watched_.emplace_back(c, c->changed.subscribe([this] { syncEnabled(); }));

    status_ = new QStatusBar(&window);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setSizeGripEnabled(false);
    // The message is cleared only while the line still shows the label's caption, so a later note
    // is not wiped when searching ends.
    searchingId_ = form.lblSearching.changed.subscribe([this] {
        if (form_.lblSearching.visible())
            status_->showMessage(QString::fromStdString(form_.lblSearching.caption()));
        else if (status_->currentMessage() == QString::fromStdString(form_.lblSearching.caption()))
            status_->clearMessage();
    });
    if (dialogs_) {
        // Notes appear in the status line only while the main window is active; otherwise false
        // hands the note back to the caller. Line breaks become two spaces so the note stays on
        // one line.
        dialogs_->note = [this](const std::string& text, const std::string&) {
            if (QApplication::activeWindow() != &window_)
                return false;
            QString shown = QString::fromStdString(text);
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
            status_->showMessage(shown, kNoteMilliseconds);
            return true;
        };
    }

    // The application's light look, not the navy window's.
    const QPalette light = QApplication::palette();
    QPalette own = light;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
                                     QPalette::Text, QPalette::Base, QPalette::Highlight, QPalette::HighlightedText})
        own.setColor(role, light.color(role));   // set, so the navy window's colours do not reach them
    for (QWidget* w : {static_cast<QWidget*>(bar_), static_cast<QWidget*>(status_)}) {
        w->setPalette(own);
        // Auto-fill paints each widget's own background from its palette, so the navy window
        // background does not show through the bar or the line.
        w->setAutoFillBackground(true);
    }

    // The one place the window's layout changes: the bar above, the line under.
    const QSize before(window.twipsToPixels(form.width()), window.twipsToPixels(form.height()));
    if (auto* top = qobject_cast<QBoxLayout*>(window.layout())) {
        top->setMenuBar(bar_);
        top->addWidget(status_);
        top->activate();
    }
    // A 500-pixel form with a 22-pixel bar and a 20-pixel line becomes 542 pixels high. That
    // height is then capped by the screen's usable height less the frame room, and raised to the
    // window's minimum.
    const int grow = bar_->sizeHint().height() + status_->sizeHint().height();
    int height = before.height() + grow;
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        height = std::min(height, screen->availableGeometry().height() - kFrameHeight);
    height = std::max(height, window.minimumSizeHint().height());
    const int twips = form.app().twipsPerPixel();
    // Written back to the model in twips; only the height changes.
    form.move(form.left(), form.top(), before.width() * twips, height * twips);
    // Sets each entry's first enabled state before any menu opens.
    syncEnabled();
}

MainMenu::~MainMenu()
{
    // The note hook captures this, so it is removed before the menu goes away.
    if (dialogs_)
        dialogs_->note = nullptr;
    for (const auto& [control, id] : watched_)
        control->changed.unsubscribe(id);
    form_.lblSearching.changed.unsubscribe(searchingId_);
}

void MainMenu::syncEnabled()
{
    // Walks the entries of each top-level menu; bar actions without a submenu are skipped.
    for (QAction* menuAction : bar_->actions()) {
        if (!menuAction->menu())
            continue;
        for (QAction* a : menuAction->menu()->actions()) {
            if (void* button = a->data().value<void*>())
                a->setEnabled(static_cast<ui::CommandButton*>(button)->acceptsUserInput());
        }
    }
    saveLog_->setEnabled(!form_.session().log.text.empty());
}

} // namespace lunavex::gui
