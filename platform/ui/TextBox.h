#pragma once
// TextBox: editable text with a caret and a selection.
//
// Positions (selStart, selLength) count characters (Unicode code points of
// the UTF-8 text), not bytes. Setting the text from code puts the caret at
// 0 with an empty selection and runs onChange when the text differs.
// MaxLength (0 = no limit) only limits what the user types.
#include "platform/ui/Control.h"

#include <string_view>

namespace lunavex::ui {

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::TextBox) {}
    TextBox(Frame& frame, std::string name) : Control(frame, std::move(name), ControlKind::TextBox) {}

    const std::string& text() const { return *store_; }
    void setText(std::string text);
    // Number of characters of the text.
    int textLength() const { return length_; }

    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    // Clamped to 0..textLength(); moving the start empties the selection.
    void setSelStart(int pos);
    // Clamped to 0..textLength() - selStart().
    void setSelLength(int length);
    std::string selText() const;
    // Replaces the selection (or inserts at the caret); the caret ends after
    // the inserted text. Runs onChange when the text changes.
    void setSelText(const std::string& text);
    // Appends text at the end; the caret and selection stay where they are.
    // Costs the appended text's length, not the whole text's. Runs onChange
    // when text is not empty.
    void appendText(std::string_view text);
    // Counts the changes of the text; with appendedFrom() a view that has
    // shown revision textRevision() - 1 can add only the new end.
    unsigned textRevision() const { return revision_; }
    // Byte offset where the last change appended its text, or npos when the
    // last change was not an append.
    std::size_t appendedFrom() const { return appendedFrom_; }

    // A box that shows a text kept elsewhere (a long log) keeps no copy of
    // its own: from here on its text is *storage, which must outlive the
    // box. Whoever changes *storage tells the box at once: textAppended()
    // after it only grew at its end (the cost is the new end's), else
    // textReplaced(). The box's own setters and the user's edits change
    // *storage too; the box shows what *storage holds when bound.
    void bindText(std::string* storage);
    void textAppended(std::size_t fromByte);
    void textReplaced();

    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    bool verticalScrollBar() const { return vScroll_; }
    void setVerticalScrollBar(bool on);
    bool locked() const { return locked_; }     // read-only for the user
    void setLocked(bool on);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int chars);

    std::function<void()> onChange;

    // --- user actions ---
    // The user edited the text (ignored when locked or not accepting input;
    // cut to maxLength). Runs onChange when the text changed.
    void userSetText(std::string text);
    // The same with the caret/selection the widget shows after the edit, in
    // place before onChange runs.
    void userSetText(std::string text, int selStart, int selLength);
    // The user moved the caret or selection.
    void userSetSelection(int start, int length);

private:
    void recountWholeText();
    void assignText(std::string text);
    std::string text_;
    std::string* store_ = &text_;   // the text: text_, or the bound storage
    int length_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
    bool multiLine_ = false;
    bool vScroll_ = false;
    bool locked_ = false;
    int maxLength_ = 0;
    unsigned revision_ = 0;
    std::size_t appendedFrom_ = std::string::npos;
};

// Character helpers on UTF-8 text, shared with the binding.
int utf8Length(const std::string& text);
// Byte offset of character `chars` (clamped to the text).
std::size_t utf8Offset(const std::string& text, int chars);

} // namespace lunavex::ui
