/*
 * Keeps model controls in step with widgets that Qt layouts place, and gives link labels keyboard
 * clicks. Each helper attaches a small event-filter object parented to the widget, so the filter
 * lives exactly as long as the widget. Each filter also subscribes to its model control's
 * destroyed event, stops using the model once that fires, and unsubscribes only while the model
 * still exists.
 */
#include "gui/LayoutSync.h"

#include "gui/Adapters.h"
#include "gui/FormBinder.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace lunavex::gui {

namespace {

// Writes the widget's place into its model control after every move or
// resize that the layout makes.
class GeometryToModel : public QObject {
public:
    GeometryToModel(FormWindow& window, ui::Control& c, QWidget* w)
        : QObject(w), window_(&window), model_(&c), widget_(w)
    {
        destroyedId_ = c.destroyed.subscribe([this] { model_ = nullptr; });
        w->installEventFilter(this);
        watchHolders();
    }
    ~GeometryToModel() override
    {
        if (model_) model_->destroyed.unsubscribe(destroyedId_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // When the widget changes parent, filters are installed on the new chain of holders so
        // that their moves are reported too.
        if (watched == widget_ && e->type() == QEvent::ParentChange) watchHolders();
        // Holder moves reach here as well, because watchHolders installs this filter on them; each
        // move rewrites the widget's place, provided the window and its form still exist.
        if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && model_ && window_ && window_->form())
            write();
        return false;
    }

private:
    // A widget that a layout put into a holder widget moves with the holder.
    void watchHolders()
    {
        if (!window_ || !model_) return;
        QWidget* container = window_->parentFor(*model_);
        // Installs on every ancestor between the widget and its container widget, but not on the
        // container itself.
        for (QWidget* p = widget_->parentWidget(); p && p != container; p = p->parentWidget())
            p->installEventFilter(this);   // the holder may get its own parent later
    }
    void write()
    {
        QWidget* container = window_->parentFor(*model_);
        QPoint topLeft = widget_->pos();
        // Places are kept relative to the container: a widget at (5, 5) inside a holder at (10,
        // 20) in the container is written as (15, 25), then converted to model units.
        if (widget_->parentWidget() != container && container->isAncestorOf(widget_))
            topLeft = widget_->parentWidget()->mapTo(container, topLeft);
        const ui::Rect r{window_->fromPixels(topLeft.x()), window_->fromPixels(topLeft.y()),
                         window_->fromPixels(widget_->width()), window_->fromPixels(widget_->height())};
        // Writes only on a change, so a move that leaves the place as it was raises no model
        // change.
        if (model_->geometry() != r) model_->setGeometry(r);
    }
    QPointer<FormWindow> window_;
    ui::Control* model_;
    QWidget* widget_;
    int destroyedId_ = 0;
};

// Enter, Return and Space on a focused link label click it.
class KeyboardLink : public QObject {
public:
    KeyboardLink(ui::Label& label, QLabel* w) : QObject(w), model_(&label)
    {
        destroyedId_ = label.destroyed.subscribe([this] { model_ = nullptr; });
        w->installEventFilter(this);
    }
    ~KeyboardLink() override
    {
        if (model_) model_->destroyed.unsubscribe(destroyedId_);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Only Enter, Return and Space are consumed (true); every other key passes on to the
        // label.
        if (e->type() != QEvent::KeyPress || !model_) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
        model_->userClick();
        return true;
    }

private:
    ui::Label* model_;
    int destroyedId_ = 0;
};

} // namespace

QWidget* LaidOut(FormBinder& binder, ui::Control& c)
{
    QWidget* w = binder.window().widgetFor(c);
    if (!w) w = binder.bind(c);
    if (!w) return nullptr;
    // The property marks a widget that already has a follower, so repeated calls for one control
    // attach only one.
    if (!w->property(kLaidOutProperty).toBool()) {
        w->setProperty(kLaidOutProperty, true);
        new GeometryToModel(binder.window(), c, w);
    }
    return w;
}

void SetMnemonic(FormWindow& window, ui::Control& button, QChar letter)
{
    QWidget* w = window.widgetFor(button);
    if (!w) return;
    w->setProperty(kMnemonicProperty, QString(letter));
    if (ControlAdapter* a = ControlAdapter::of(w)) a->sync();
}

void MakeKeyboardLink(FormWindow& window, ui::Label& label)
{
    auto* w = qobject_cast<QLabel*>(window.widgetFor(label));
    if (!w) return;
    // StrongFocus lets Tab reach the label. The transparent border keeps the label's size the same
    // when the dotted focus border appears.
    w->setFocusPolicy(Qt::StrongFocus);
    w->setStyleSheet(QStringLiteral("QLabel { padding: 1px 3px; border: 1px solid transparent; }"
                                    "QLabel:focus { border: 1px dotted white; }"));
    new KeyboardLink(label, w);
}

} // namespace lunavex::gui
