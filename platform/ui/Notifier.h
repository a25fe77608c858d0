#pragma once
// A list of listeners called whenever something changes. Each control and
// form has one (`changed`); the Qt binding subscribes to mirror the model in
// its widget and unsubscribes when the widget goes away. Listeners may
// subscribe or unsubscribe (themselves or others) while being notified.
#include <functional>
#include <vector>

namespace lunavex::ui {

class Notifier {
public:
    using Id = int;

    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    // Adds a listener; the id removes it again. Ids start at 1, never 0.
    Id subscribe(std::function<void()> listener);
    void unsubscribe(Id id);
    // Calls every listener in subscription order.
    void notify() const;
    bool empty() const;

private:
    struct Entry {
        Id id;
        std::function<void()> fn;
    };
    std::vector<Entry> entries_;
    Id nextId_ = 1;
    mutable int depth_ = 0;          // nesting of notify() calls
    bool hasRemoved_ = false;        // entries with empty fn awaiting removal
};

} // namespace lunavex::ui
