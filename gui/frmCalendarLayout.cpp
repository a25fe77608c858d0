/*
 * Builds the Qt side of the lunation calendar window and draws its page for printing or as a PNG.
 * LayoutCalendarWindow records the primary screen's usable size in the model and binds the Moon
 * pictures, title lines and buttons through a FormBinder. It then adds a Print button that a
 * KeepAtTopRight filter keeps at the window's top right; clicking it runs OpenPrintDialog, which
 * paints the page on a high-resolution printer once the dialog is accepted. EncodeCalendarPng
 * renders the same model into a window that is never shown, making an offscreen QApplication when
 * none runs, and SaveCalendarPng writes those bytes through the atomic writer.
 */
#include "gui/frmCalendarLayout.h"

#include "gui/FormBinder.h"
#include "gui/FormWindow.h"
#include "gui/LunationPng.h"
#include "gui/QtServices.h"
#include "lunation/frmCalendar.h"
#include "platform/shell/AtomicFile.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace lunavex::gui {

namespace {

// Keeps a button at the top right corner of its window.
class KeepAtTopRight : public QObject {
public:
    // The filter is parented to the window, so it is deleted with it; placing the button here puts
    // it right before the first resize event arrives.
    KeepAtTopRight(QWidget* button, QWidget* window) : QObject(window), button_(button)
    {
        place(window->width());
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only resize events move the button; passing every event on to the base filter lets the
        // window handle resizes as usual.
        if (event->type() == QEvent::Resize)
            place(static_cast<QResizeEvent*>(event)->size().width());
        return QObject::eventFilter(watched, event);
    }

private:
    void place(int width)
    {
        // The button's right edge sits 10 pixels in from the window's, clamped at x 0 for a window
        // narrower than the button; a 500-pixel window and an 80-pixel button give x 410. raise()
        // keeps it above the widgets bound before it.
        button_->move(std::max(0, width - button_->width() - 10), 10);
        button_->raise();
    }
    QWidget* button_;
};

} // namespace

void LayoutCalendarWindow(FormWindow& window, frmCalendar& f)
{
    // With no primary screen the model keeps the screen size it already had.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect usable = screen->availableGeometry();
        f.ScreenWidthPixels = usable.width();
        f.ScreenHeightPixels = usable.height();
    }
    FormBinder b(window);
    for (int i = 0; i < f.imgMoon.count(); ++i)
        b.image(f.imgMoon[i]);
    b.label(f.lblTitle);
    b.label(f.lblYearAndMonth);
    b.button(f.cmdShowPreviousOrNext[0]);
    b.button(f.cmdShowPreviousOrNext[1]);
    b.button(f.cmdClose);
    b.bindRest();
    b.applyTabOrder();

    // "Print…" at the top right, kept there as the window is sized.
    auto* print = new QPushButton(QStringLiteral("&Print…"), &window);
    print->setObjectName(QStringLiteral("cmdPrint"));
    print->setToolTip(QStringLiteral("Print this lunation page"));
    print->adjustSize();
    // The lambda holds window and form by reference, so both must outlive the button.
    QObject::connect(print, &QPushButton::clicked, &window, [&window, &f] { OpenPrintDialog(window, f); });
    window.installEventFilter(new KeepAtTopRight(print, &window));
}

QPrintDialog* OpenPrintDialog(FormWindow& window, frmCalendar& form)
{
    // The printer has no Qt parent and outlives this call; it is freed only when the self-deleting
    // dialog is destroyed.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(QString::fromStdString(form.page().title));
    auto* dialog = new QPrintDialog(printer, &window);
    dialog->setObjectName(QStringLiteral("PrintDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    QObject::connect(dialog, &QDialog::accepted, &window, [&window, &form, printer] {
        std::string error;
        // On failure the message box shows the reason PaintLunationPage put in error.
        if (!PaintLunationPage(*printer, form.page(), form.strPicPath, &error))
            form.app().msgBox("The page was not printed: " + error + ".", "Print", ui::MsgBoxButtons::OK,
                              ui::MsgBoxIcon::Exclamation);
    });
    // open() shows the dialog window-modal and returns at once; printing happens later, in the
    // accepted handler.
    dialog->open();
    return dialog;
}

void LayoutLoadingWindow(FormWindow& window, frmMsgNowLoading& f)
{
    // Over the main window, without blocking it; the label at its model place.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    (void)f;
    FormBinder b(window);
    b.bindRest();
}

bool EncodeCalendarPng(frmCalendar& form, double scale, std::string& bytes, std::string* error)
{
    // Without a running program: an application of our own for this one
    // drawing, on the offscreen platform, with the platform's chatter kept
    // off the command line's stderr.
    static int argc = 1;
    // argc and argv are static because QApplication keeps references to them for as long as it
    // lives.
    static char name[] = "lunavex-cli";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication> ownApp;
    QtMessageHandler previousHandler = nullptr;
    if (!QApplication::instance()) {
        // A platform already chosen through QT_QPA_PLATFORM is kept; offscreen is set only when
        // the variable is unset.
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // The empty handler silences Qt only when this call makes the application; RestoreHandler
        // puts the previous handler back on every return path.
        previousHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        ownApp = std::make_unique<QApplication>(argc, argv);
        applyLook(*ownApp);
    }
    struct RestoreHandler {
        bool own;
        QtMessageHandler previous;
        ~RestoreHandler()
        {
            if (own) qInstallMessageHandler(previous);
        }
    } restore{ownApp != nullptr, previousHandler};
    // The window mirrors the model as it stands: drawn but never shown.
    FormWindow window(form);
    FormBinder b(window);
    for (int i = 0; i < form.imgMoon.count(); ++i)
        b.image(form.imgMoon[i]);
    b.bindRest();
    window.setAttribute(Qt::WA_DontShowOnScreen);
    // The model's size is in twips; the window takes the same size in pixels.
    window.resize(window.twipsToPixels(form.width()), window.twipsToPixels(form.height()));
    window.ensurePolished();
    // A scale of 2 or more renders at ratio 2, and any other value, 1.5 or 0 included, at 1; a 600
    // by 400 window at ratio 2 gives a 1200 by 800 image.
    const qreal ratio = scale >= 2 ? 2.0 : 1.0;
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    {
        // The painter lives in its own block so that painting ends before the image is encoded.
        QPainter painter(&image);
        window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // error may be null; the reason is written only when a place for it is given.
    if (!image.save(&buffer, "PNG")) {
        if (error)
            *error = "cannot encode the picture";
        return false;
    }
    bytes.assign(png.constData(), static_cast<size_t>(png.size()));
    return true;
}

bool SaveCalendarPng(frmCalendar& form, const std::string& path, double scale, std::string* error)
{
    std::string png;
    if (!EncodeCalendarPng(form, scale, png, error))
        return false;
    std::string reason;
    // The atomic writer fills reason, which is wrapped with the path into *error.
    if (!shell::WriteFileAtomically(path, png, reason)) {
        if (error)
            *error = "cannot write " + path + " (" + reason + ")";
        return false;
    }
    return true;
}

} // namespace lunavex::gui
