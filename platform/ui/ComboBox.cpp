/*
 * Keeps a ComboBox's entry list and its chosen index consistent as entries are inserted, removed
 * or cleared. itemsRevision_ rises whenever the entries themselves change, so an observer can tell
 * an entry change from a choice change. Code sets the choice through setListIndex; the user does
 * through userSelect, which also takes the focus. Both run onClick for a valid entry.
 */
#include "platform/ui/ComboBox.h"

#include "platform/ui/Frame.h"

namespace lunavex::ui {

void ComboBox::addItem(std::string text, int index)
{
    if (index < 0 || index > listCount()) index = listCount();
    items_.insert(items_.begin() + index, ComboItem{std::move(text), 0});
    // An insert at or before the chosen entry shifts the choice so it stays on the same entry:
    // chosen 2, insert at 1, chosen becomes 3.
    if (listIndex_ >= index) ++listIndex_;
    newIndex_ = index;
    ++itemsRevision_;
    notifyChanged();
}

bool ComboBox::removeItem(int index)
{
    if (index < 0 || index >= listCount()) return false;
    items_.erase(items_.begin() + index);
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    ++itemsRevision_;
    notifyChanged();
    return true;
}

void ComboBox::clear()
{
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    ++itemsRevision_;
    notifyChanged();
}

std::string ComboBox::list(int i) const
{
    if (i < 0 || i >= listCount()) return {};
    return items_[static_cast<std::size_t>(i)].text;
}

std::int32_t ComboBox::itemData(int i) const
{
    if (i < 0 || i >= listCount()) return 0;
    return items_[static_cast<std::size_t>(i)].data;
}

bool ComboBox::setList(int i, std::string text)
{
    if (i < 0 || i >= listCount()) return false;
    items_[static_cast<std::size_t>(i)].text = std::move(text);
    ++itemsRevision_;
    notifyChanged();
    return true;
}

bool ComboBox::setItemData(int i, std::int32_t data)
{
    if (i < 0 || i >= listCount()) return false;
    items_[static_cast<std::size_t>(i)].data = data;
    return true;
}

bool ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= listCount()) return false;
    // Only the change notice depends on differs; onClick below runs even when the same entry is
    // chosen again.
    const bool differs = index != listIndex_;
    listIndex_ = index;
    if (differs) notifyChanged();
    if (index >= 0) fireClick();
    return true;
}

std::string ComboBox::text() const
{
    return list(listIndex_);
}

bool ComboBox::userSelect(int index)
{
    // Even a refused choice fires changed, so an observer mirroring the model sees that listIndex_
    // stayed as it was.
    if (!acceptsUserInput() || index < 0 || index >= listCount()) {
        notifyChanged();
        return false;
    }
    if (canTakeFocus()) setFocus();
    if (index != listIndex_) {
        listIndex_ = index;
        notifyChanged();
    }
    fireClick();
    return true;
}

} // namespace lunavex::ui
