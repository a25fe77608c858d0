/*
 * Implements the toolkit's message boxes, timers and clipboard on Qt and connects the
 * application's End to the Qt event loop. QtServices installs its three members into the
 * Application in its constructor and clears them in its destructor. QtDialogs may hand a plain
 * note to its note callback before any QMessageBox opens. QtScheduler keeps one QTimer per model
 * Timer and calls the model's tick from that QTimer's timeout. applyLook sets the style and font,
 * and runEventLoop starts the loop.
 */
#include "gui/QtServices.h"

#include "gui/QtConvert.h"
#include "platform/ui/Timer.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>

namespace lunavex::gui {

namespace {

// Wide enough for the title (with room for the title bar's buttons) and for
// each line of the text, as the screen allows.
void SizeToTitleAndLines(QMessageBox& box, const QString& body)
{
    // This is the object name QMessageBox gives its text label; without the label, Qt's own sizing
    // stays.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics text(label->font());
    int widest = 0;
    for (const QString& line : body.split(QChar('\n')))
        widest = std::max(widest, text.horizontalAdvance(line));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    // Three quarters of the screen's available width, or 800 when no screen is known.
    const int limit = screen ? screen->availableGeometry().width() * 3 / 4 : 800;
    constexpr int kTitleBarButtons = 160;   // close, minimise, maximise and the frame
    const int title = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    // The icon sits beside the label, so it already covers part of the title's width: a title
    // needing 360 pixels next to a 32-pixel icon leaves 304 for the label.
    const int iconRoom = box.iconPixmap().isNull() ? 0 : box.iconPixmap().width() + 24;
    label->setMinimumWidth(std::min(limit, std::max(widest + 4, title - iconRoom)));
}

} // namespace

ui::MsgBoxAnswer QtDialogs::msgBox(const std::string& text, const std::string& title, ui::MsgBoxButtons buttons,
                                   ui::MsgBoxIcon icon)
{
    if (note && buttons == ui::MsgBoxButtons::OK &&
        (icon == ui::MsgBoxIcon::None || icon == ui::MsgBoxIcon::Information) && note(text, title))
        return ui::MsgBoxAnswer::OK;
    // Modal over the active window, or without a parent when no window is active.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(toQString(title));
    QString body = toQString(text);
    // Line endings become single newlines, so the sizing split and the plain-text label count the
    // same lines.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(body);
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case ui::MsgBoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case ui::MsgBoxIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case ui::MsgBoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    case ui::MsgBoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case ui::MsgBoxIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    QPushButton* copy = nullptr;
    switch (buttons) {
    case ui::MsgBoxButtons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case ui::MsgBoxButtons::OKCancel:
        // A destructive question: Enter keeps things as they are.
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case ui::MsgBoxButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter answers Yes, and Escape answers No.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case ui::MsgBoxButtons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.button(QMessageBox::Save)->setText(QStringLiteral("&Save\u2026"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case ui::MsgBoxButtons::OKCopyAddress:
        box.setStandardButtons(QMessageBox::Ok);
        // exec's result for this custom button is not a standard code, so its click is recognised
        // through clickedButton before the switch.
        copy = box.addButton(QStringLiteral("&Copy address"), QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    SizeToTitleAndLines(box, body);
    const int result = box.exec();
    if (copy && box.clickedButton() == copy)
        return ui::MsgBoxAnswer::CopyAddress;
    switch (result) {
    case QMessageBox::Cancel: return ui::MsgBoxAnswer::Cancel;
    case QMessageBox::Yes: return ui::MsgBoxAnswer::Yes;
    case QMessageBox::No: return ui::MsgBoxAnswer::No;
    case QMessageBox::Ok: return ui::MsgBoxAnswer::OK;
    case QMessageBox::Save: return ui::MsgBoxAnswer::Save;
    case QMessageBox::Discard: return ui::MsgBoxAnswer::Discard;
    // Any other result, such as closing from the title bar, gives the box's cancel-like answer:
    // Cancel, No or OK by button set.
    default:
        return buttons == ui::MsgBoxButtons::OKCancel || buttons == ui::MsgBoxButtons::SaveDiscardCancel
                   ? ui::MsgBoxAnswer::Cancel
               : buttons == ui::MsgBoxButtons::YesNo ? ui::MsgBoxAnswer::No
                                                     : ui::MsgBoxAnswer::OK;
    }
}

QtScheduler::QtScheduler() = default;

QtScheduler::~QtScheduler()
{
    // The QTimers have no parent, so the scheduler deletes them itself.
    for (auto& [timer, qt] : timers_) delete qt;
}

void QtScheduler::timerChanged(ui::Timer& timer)
{
    auto it = timers_.find(&timer);
    // A stopped model timer keeps its QTimer for a later restart.
    if (!timer.running()) {
        if (it != timers_.end()) it->second->stop();
        return;
    }
    if (it == timers_.end()) {
        auto* qt = new QTimer();
        qt->setTimerType(Qt::CoarseTimer);
        ui::Timer* model = &timer;
        // firing_ is saved and restored around tick, so nested timeouts are handled and a tick
        // that removes its own timer is detected.
        QObject::connect(qt, &QTimer::timeout, qt, [this, model, qt] {
            QTimer* outer = firing_;
            firing_ = qt;
            model->tick();
            firing_ = outer;
        });
        it = timers_.emplace(&timer, qt).first;
    }
    // start restarts a running QTimer too, so a new interval counts from now.
    it->second->start(timer.interval());   // (re)starts the count
}

void QtScheduler::timerRemoved(ui::Timer& timer)
{
    const auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    QTimer* qt = it->second;
    timers_.erase(it);
    qt->stop();
    // Deleting the QTimer directly while its timeout lambda runs would destroy the running lambda,
    // so deletion is deferred.
    if (qt == firing_) qt->deleteLater();   // inside its own timeout
    else delete qt;
}

int QtScheduler::activeTimers() const
{
    int n = 0;
    // Only running QTimers count; stopped ones stay in the map.
    for (const auto& [timer, qt] : timers_) n += qt->isActive();
    return n;
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(toQString(text));
}

std::string QtClipboard::text() const
{
    return fromQString(QGuiApplication::clipboard()->text());
}

QtServices::QtServices(ui::Application& app) : app_(app)
{
    app.setDialogs(&dialogs);
    app.setScheduler(&scheduler);
    app.setClipboard(&clipboard);
    app.onEnd = [] {
        // Queued, so an End before the loop runs still ends it at once.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                                  Qt::QueuedConnection);
    };
}

QtServices::~QtServices()
{
    // Cleared so the application holds no pointers to members that are destroyed right after this
    // body.
    app_.setDialogs(nullptr);
    app_.setScheduler(nullptr);
    app_.setClipboard(nullptr);
    app_.onEnd = nullptr;
}

void applyLook(QApplication& qapp)
{
    // When Fusion is unavailable, Qt's current style stays.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) qapp.setStyle(fusion);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(kMinPointSize);
    qapp.setFont(font);
}

int runEventLoop(ui::Application& app)
{
    // After an End, returns 0 without entering the loop.
    if (app.ended()) return 0;
    return QApplication::exec();
}

} // namespace lunavex::gui
