#include "gui/QtServices.h"

#include "gui/QtConvert.h"
#include "platform/ui/Timer.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMetaObject>
#include <QStyleFactory>
#include <QTimer>

namespace lunavex::gui {

ui::MsgBoxAnswer QtDialogs::msgBox(const std::string& text, const std::string& title, ui::MsgBoxButtons buttons,
                                   ui::MsgBoxIcon icon)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(toQString(title));
    QString body = toQString(text);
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
    switch (buttons) {
    case ui::MsgBoxButtons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case ui::MsgBoxButtons::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case ui::MsgBoxButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Cancel: return ui::MsgBoxAnswer::Cancel;
    case QMessageBox::Yes: return ui::MsgBoxAnswer::Yes;
    case QMessageBox::No: return ui::MsgBoxAnswer::No;
    case QMessageBox::Ok: return ui::MsgBoxAnswer::OK;
    default:
        return buttons == ui::MsgBoxButtons::OKCancel ? ui::MsgBoxAnswer::Cancel
               : buttons == ui::MsgBoxButtons::YesNo  ? ui::MsgBoxAnswer::No
                                                      : ui::MsgBoxAnswer::OK;
    }
}

QtScheduler::QtScheduler() = default;

QtScheduler::~QtScheduler()
{
    for (auto& [timer, qt] : timers_) delete qt;
}

void QtScheduler::timerChanged(ui::Timer& timer)
{
    auto it = timers_.find(&timer);
    if (!timer.running()) {
        if (it != timers_.end()) it->second->stop();
        return;
    }
    if (it == timers_.end()) {
        auto* qt = new QTimer();
        qt->setTimerType(Qt::CoarseTimer);
        ui::Timer* model = &timer;
        QObject::connect(qt, &QTimer::timeout, qt, [this, model, qt] {
            QTimer* outer = firing_;
            firing_ = qt;
            model->tick();
            firing_ = outer;
        });
        it = timers_.emplace(&timer, qt).first;
    }
    it->second->start(timer.interval());   // (re)starts the count
}

void QtScheduler::timerRemoved(ui::Timer& timer)
{
    const auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    QTimer* qt = it->second;
    timers_.erase(it);
    qt->stop();
    if (qt == firing_) qt->deleteLater();   // inside its own timeout
    else delete qt;
}

int QtScheduler::activeTimers() const
{
    int n = 0;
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
    app_.setDialogs(nullptr);
    app_.setScheduler(nullptr);
    app_.setClipboard(nullptr);
    app_.onEnd = nullptr;
}

void applyLook(QApplication& qapp)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) qapp.setStyle(fusion);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(kMinPointSize);
    qapp.setFont(font);
}

int runEventLoop(ui::Application& app)
{
    if (app.ended()) return 0;
    return QApplication::exec();
}

} // namespace lunavex::gui
