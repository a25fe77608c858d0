#pragma once
// ComboBox: a drop-down list of entries, each with a text and an integer
// item value (ItemData). listIndex is -1 when nothing is chosen.
//
// Setting listIndex from code to a valid entry (0..listCount-1) runs onClick
// at once, even when the entry was already chosen; setting -1 clears the
// choice without onClick; any other value is refused (returns false,
// nothing changes). Adding, removing and clearing entries never runs
// onClick; the chosen entry follows its entry when others are inserted or
// removed, and removing the chosen entry (or clear) leaves -1.
#include "platform/ui/Control.h"

#include <cstdint>
#include <vector>

namespace lunavex::ui {

struct ComboItem {
    std::string text;
    std::int32_t data = 0;
};

class ComboBox : public Control {
public:
    ComboBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::ComboBox) {}
    ComboBox(Frame& frame, std::string name) : Control(frame, std::move(name), ControlKind::ComboBox) {}

    // Inserts at index (-1 or out of range: at the end); item value 0.
    void addItem(std::string text, int index = -1);
    // Out-of-range indexes are ignored (false).
    bool removeItem(int index);
    void clear();

    int listCount() const { return static_cast<int>(items_.size()); }
    // Text / item value of entry i; empty text / 0 when out of range.
    std::string list(int i) const;
    std::int32_t itemData(int i) const;
    bool setList(int i, std::string text);
    bool setItemData(int i, std::int32_t data);
    // Index of the entry added last (-1 before any).
    int newIndex() const { return newIndex_; }
    const std::vector<ComboItem>& items() const { return items_; }
    // Increases whenever the entries (not the choice) change.
    unsigned itemsRevision() const { return itemsRevision_; }

    int listIndex() const { return listIndex_; }
    bool setListIndex(int index);
    // Text of the chosen entry, empty when none.
    std::string text() const;

    // --- user action: the user chose entry index (runs onClick) ---
    bool userSelect(int index);

private:
    std::vector<ComboItem> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    unsigned itemsRevision_ = 0;
};

} // namespace lunavex::ui
