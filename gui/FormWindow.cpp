#include "gui/FormWindow.h"

#include "gui/Adapters.h"
#include "gui/QtConvert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/Frame.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace lunavex::gui {

FormWindow::FormWindow(ui::Form& form, QWidget* parent) : QWidget(parent), form_(&form)
{
    if (!parent) setAttribute(Qt::WA_DeleteOnClose, false);
    changedId_ = form.changed.subscribe([this] { syncFromModel(); });
    surfaceId_ = form.surface().changed.subscribe([this] { update(); });
    refreshId_ = form.refreshRequested.subscribe([this] {
        if (isVisible()) repaint();
    });
    raiseId_ = form.raiseRequested.subscribe([this] { bringToFront(); });
    destroyedId_ = form.destroyed.subscribe([this] {
        form_ = nullptr;
        widgets_.clear();
    });
    syncFromModel();
}

FormWindow::~FormWindow()
{
    // Child widgets (and their adapters) go first; then let go of the form.
    const auto kids = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : kids) delete w;
    if (form_) {
        form_->changed.unsubscribe(changedId_);
        form_->surface().changed.unsubscribe(surfaceId_);
        form_->refreshRequested.unsubscribe(refreshId_);
        form_->raiseRequested.unsubscribe(raiseId_);
        form_->destroyed.unsubscribe(destroyedId_);
    }
}

int FormWindow::toPixels(int scaleUnits) const
{
    return form_ ? form_->toPixels(scaleUnits) : scaleUnits;
}

int FormWindow::fromPixels(int pixels) const
{
    if (!form_ || form_->scaleMode() == ui::ScaleMode::Pixels) return pixels;
    return pixels * form_->app().twipsPerPixel();
}

int FormWindow::twipsToPixels(int twips) const
{
    return form_ ? twips / form_->app().twipsPerPixel() : twips / 15;
}

QWidget* FormWindow::widgetFor(const ui::Control& c) const
{
    const auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FormWindow::parentFor(const ui::Control& c) const
{
    if (c.container()) {
        if (QWidget* w = widgetFor(*c.container())) return w;
    }
    return const_cast<FormWindow*>(this);
}

void FormWindow::registerWidget(const ui::Control& c, QWidget* w)
{
    widgets_[&c] = w;
}

void FormWindow::forgetWidget(const ui::Control& c)
{
    widgets_.erase(&c);
}

bool FormWindow::darkBackground() const
{
    const QColor bg = form_ ? toQColor(form_->backColour()) : palette().color(QPalette::Window);
    return bg.lightness() < 128;
}

QColor FormWindow::defaultCaptionColour() const
{
    return darkBackground() ? QColor(200, 200, 200) : QColor(0, 0, 0);
}

void FormWindow::syncFromModel()
{
    if (!form_ || syncing_) return;
    syncing_ = true;
    const ui::Form& f = *form_;
    const QString title = toQString(f.caption());
    if (windowTitle() != title) setWindowTitle(title);

    QPalette p = palette();
    const QColor bg = toQColor(f.backColour());
    if (p.color(QPalette::Window) != bg) {
        p.setColor(QPalette::Window, bg);
        setPalette(p);
        setAutoFillBackground(true);
    }

    const QPoint pos(twipsToPixels(f.left()), twipsToPixels(f.top()));
    const QSize size(std::max(twipsToPixels(f.width()), 1), std::max(twipsToPixels(f.height()), 1));
    if (this->size() != size) resize(size);
    // Once per change of the model's place: the window manager's frame
    // (known only after the first show) must not move the window again.
    if (isWindow() && pos != placed_) {
        placed_ = pos;
        move(pos);
    }

    // The modality changes only while the window is hidden: Qt keeps a shown
    // window in its list of modal windows by the modality it was shown with,
    // and one changed while shown stays on that list after the window is gone.
    const Qt::WindowModality modality = f.modal() ? Qt::ApplicationModal : Qt::NonModal;
    if (!isVisible() && windowModality() != modality) setWindowModality(modality);
    Qt::WindowStates state = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (f.windowState() == ui::WindowState::Minimized) state |= Qt::WindowMinimized;
    if (f.windowState() == ui::WindowState::Maximized) state |= Qt::WindowMaximized;
    if (windowState() != state) setWindowState(state);

    if (f.visible() && !isVisible() && !f.showing()) {
        show();
        if (isWindow()) {
            raise();
            activateWindow();
        }
    } else if (!f.visible() && isVisible()) {
        hide();
        if (windowModality() != modality) setWindowModality(modality);
    }
    syncFocus();
    syncing_ = false;
}

QPoint FormWindow::FrameOnScreen(const QRect& frame, const QRect& available)
{
    return QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

void FormWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!isWindow() || titleBarWatched_) return;
    titleBarWatched_ = true;
    // The window manager frames a new window some time after it is shown
    // (and some place the window's inside, not its frame, at the position
    // asked for): look a few times within the first second.
    for (const int ms : {0, 100, 300, 700})
        QTimer::singleShot(ms, this, [this] { keepTitleBarOnScreen(); });
}

void FormWindow::keepTitleBarOnScreen()
{
    if (!isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect frame = frameGeometry();
    QScreen* s = screen();
    if (frame == geometry() || !s) return;   // not framed (yet): nothing to judge
    const QPoint corner = FrameOnScreen(frame, s->availableGeometry());
    if (corner != frame.topLeft()) move(corner);
}

void FormWindow::bringToFront()
{
    if (!isVisible() || !isWindow()) return;
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void FormWindow::syncFocus()
{
    if (!form_ || !form_->focused()) return;
    QWidget* w = widgetFor(*form_->focused());
    if (w && !w->hasFocus() && w->isEnabled() && w->isVisibleTo(this)) w->setFocus(Qt::OtherFocusReason);
}

namespace {

// Makes the font smaller until `text` is at most `width` pixels wide (a few
// steps: the width is about proportional to the size).
void ShrinkToWidth(QFont& font, const QString& text, int width)
{
    for (int step = 0; step < 4; ++step) {
        const int advance = QFontMetrics(font).horizontalAdvance(text);
        if (advance <= width || advance <= 0 || font.pointSizeF() <= 1.0) return;
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * width / advance * 0.98));
    }
}

} // namespace

void FormWindow::paintEvent(QPaintEvent*)
{
    if (!form_) return;
    QPainter painter(this);
    const ui::Surface& s = form_->surface();
    // A cleared surface shows its own background; the window's otherwise.
    if (s.background() != ui::kButtonFace) painter.fillRect(rect(), toQColor(s.background()));
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const auto& cmd : s.commands()) {
        if (const auto* t = std::get_if<ui::DrawText>(&cmd)) {
            QFont font = toQFont(t->style.font);
            const QString text = toQString(t->text);
            if (t->style.maxWidth > 0) ShrinkToWidth(font, text, toPixels(t->style.maxWidth));
            painter.setFont(font);
            const QFontMetrics fm(font);
            const QPoint topLeft(toPixels(t->x), toPixels(t->y));
            if (!t->style.transparent) {
                painter.fillRect(QRect(topLeft, QSize(fm.horizontalAdvance(text), fm.height())),
                                 toQColor(t->style.background));
            }
            painter.setPen(toQColor(t->style.colour));
            painter.drawText(topLeft + QPoint(0, fm.ascent()), text);
        } else if (const auto* r = std::get_if<ui::DrawRect>(&cmd)) {
            const QRect box = QRect(QPoint(toPixels(std::min(r->x1, r->x2)), toPixels(std::min(r->y1, r->y2))),
                                    QPoint(toPixels(std::max(r->x1, r->x2)), toPixels(std::max(r->y1, r->y2))));
            if (r->filled) painter.fillRect(box, toQColor(r->fillColour));
            painter.setPen(QPen(toQColor(r->colour), std::max(r->lineWidth, 1)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
        } else if (const auto* l = std::get_if<ui::DrawLine>(&cmd)) {
            painter.setPen(QPen(toQColor(l->colour), std::max(l->lineWidth, 1)));
            painter.drawLine(toPixels(l->x1), toPixels(l->y1), toPixels(l->x2), toPixels(l->y2));
        }
    }
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The model decides: unloading hides the window through syncFromModel.
    e->ignore();
    if (form_) form_->userClose();
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (syncing_ || !form_ || !isWindow()) return;
    // The model's own size, rounded to pixels, is no change.
    if (width() == twipsToPixels(form_->width()) && height() == twipsToPixels(form_->height())) return;
    const int tpp = form_->app().twipsPerPixel();
    form_->userResize(width() * tpp, height() * tpp);
}

void FormWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (syncing_ || !form_ || !isWindow()) return;
    placed_ = pos();
    if (x() == twipsToPixels(form_->left()) && y() == twipsToPixels(form_->top())) return;
    const int tpp = form_->app().twipsPerPixel();
    form_->userMove(x() * tpp, y() * tpp);
}

void FormWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (syncing_ || !form_) return;
    if (e->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates s = windowState();
        form_->userSetWindowState(s & Qt::WindowMinimized   ? ui::WindowState::Minimized
                                  : s & Qt::WindowMaximized ? ui::WindowState::Maximized
                                                            : ui::WindowState::Normal);
    } else if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The user came back to this window from another of the program's.
        if (form_->app().activeForm() != form_) form_->userActivate();
    }
}

} // namespace lunavex::gui
