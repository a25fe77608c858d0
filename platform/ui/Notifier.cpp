#include "platform/ui/Notifier.h"

#include <algorithm>

namespace lunavex::ui {

Notifier::Id Notifier::subscribe(std::function<void()> listener)
{
    const Id id = nextId_++;
    entries_.push_back({id, std::move(listener)});
    return id;
}

void Notifier::unsubscribe(Id id)
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id != id || id == 0) continue;
        if (depth_ > 0) {
            // A listener may be running right now: keep its function alive
            // and mark the entry dead; notify() compacts afterwards.
            entries_[i].id = 0;
            hasRemoved_ = true;
        } else {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void Notifier::notify() const
{
    if (entries_.empty()) return;
    auto& self = const_cast<Notifier&>(*this);
    ++depth_;
    const std::size_t n = entries_.size();   // listeners added meanwhile wait for the next change
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        if (entries_[i].id == 0) continue;
        // Copy: the listener may subscribe others and so move the vector.
        auto fn = entries_[i].fn;
        if (fn) fn();
    }
    --depth_;
    if (depth_ == 0 && self.hasRemoved_) {
        std::erase_if(self.entries_, [](const Entry& e) { return e.id == 0; });
        self.hasRemoved_ = false;
    }
}

bool Notifier::empty() const
{
    return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.id != 0; });
}

} // namespace lunavex::ui
