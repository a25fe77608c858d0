#pragma once
// Control arrays: several controls of one kind sharing a name and a click
// handler that receives the element's index (0-based). Set the array's
// onClick, not the elements'. load() adds elements at run time.
//
//     ui::LabelArray lblCommonEraDate{fraDates, "lblCommonEraDate"};  // [0] heading, [1] value
//     lblCommonEraDate.onClick = [this](int i) { lblCommonEraDate_Click(i); };
#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace lunavex::ui {

template <class T>
class ControlArray {
public:
    ControlArray(Form& form, std::string name, int count) : form_(&form), name_(std::move(name))
    {
        for (int i = 0; i < count; ++i) load(i);
    }
    ControlArray(Frame& frame, std::string name, int count) : frame_(&frame), name_(std::move(name))
    {
        for (int i = 0; i < count; ++i) load(i);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const std::string& name() const { return name_; }
    int count() const { return static_cast<int>(elements_.size()); }
    // Element i; throws std::out_of_range for an element that does not exist
    // (a programming error).
    T& operator[](int i) { return *elements_.at(static_cast<std::size_t>(i)); }
    const T& operator[](int i) const { return *elements_.at(static_cast<std::size_t>(i)); }

    // Creates the elements up to index (existing ones are kept); returns it.
    T& load(int index)
    {
        while (count() <= index) {
            const int i = count();
            auto element = frame_ ? std::make_unique<T>(*frame_, name_) : std::make_unique<T>(*form_, name_);
            element->setArrayIndex(i);
            element->onClick = [this, i] {
                if (onClick) onClick(i);
            };
            elements_.push_back(std::move(element));
        }
        return (*this)[index];
    }

    std::function<void(int index)> onClick;

private:
    Form* form_ = nullptr;
    Frame* frame_ = nullptr;
    std::string name_;
    std::vector<std::unique_ptr<T>> elements_;
};

// A display line: element 0 the heading, element 1 the value.
class LabelArray : public ControlArray<Label> {
public:
    LabelArray(Form& form, std::string name, int count = 2) : ControlArray<Label>(form, std::move(name), count) {}
    LabelArray(Frame& frame, std::string name, int count = 2) : ControlArray<Label>(frame, std::move(name), count) {}
    Label& heading() { return (*this)[0]; }
    Label& value() { return (*this)[1]; }
};

using OptionButtonArray = ControlArray<OptionButton>;
using CommandButtonArray = ControlArray<CommandButton>;
using ImageArray = ControlArray<Image>;

} // namespace lunavex::ui
