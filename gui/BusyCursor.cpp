/*
 * Shows the application-wide wait cursor while a model control is visible: a watcher parented to
 * the owner widget re-checks the control's visibility on each change and sets or restores one
 * override cursor.
 */
#include "gui/BusyCursor.h"

#include "platform/ui/Control.h"

#include <QApplication>
#include <QCursor>
#include <QObject>
#include <QWidget>

namespace lunavex::gui {

namespace {

// Follows the indicator's visibility; the wait cursor is set once and
// restored once, and never outlives this object.
class BusyCursorWatcher : public QObject {
public:
    BusyCursorWatcher(QWidget& owner, ui::Control& indicator) : QObject(&owner), indicator_(&indicator)
    {
        changedId_ = indicator.changed.subscribe([this] { follow(); });
        // The indicator's notifiers die with it, so this clears indicator_ to keep the destructor
        // from unsubscribing, and restores the cursor now.
        destroyedId_ = indicator.destroyed.subscribe([this] {
            indicator_ = nullptr;
            setBusy(false);
        });
        follow();
    }
    ~BusyCursorWatcher() override
    {
        setBusy(false);
        if (indicator_) {
            indicator_->changed.unsubscribe(changedId_);
            indicator_->destroyed.unsubscribe(destroyedId_);
        }
    }

private:
    void follow() { setBusy(indicator_ && indicator_->visible()); }
    void setBusy(bool busy)
    {
        // Keeps sets and restores paired, so the override cursor stack never holds more than one
        // entry from this watcher.
        if (busy == busy_)
            return;
        busy_ = busy;
        if (busy)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::restoreOverrideCursor();
    }

    ui::Control* indicator_;
    int changedId_ = 0;
    int destroyedId_ = 0;
    bool busy_ = false;
};

} // namespace

void ShowBusyCursorWhileVisible(QWidget& owner, ui::Control& indicator)
{
    // The owner widget deletes the watcher as its child.
    new BusyCursorWatcher(owner, indicator);
}

} // namespace lunavex::gui
