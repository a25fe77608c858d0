/*
 * Keeps a text box's text in store_, which points at either the box's own string or storage bound
 * from outside. It also keeps a cached character count length_, a selection counted in UTF-8
 * characters, a revision counter, and appendedFrom_, the byte where the latest append began. Every
 * setter keeps selStart_ + selLength_ within length_ and then calls notifyChanged. setText,
 * setSelText and userSetText call onChange only when the text really differs. Code that writes to
 * bound storage directly must report it through textAppended or textReplaced so that the counts
 * stay right.
 */
#include "platform/ui/TextBox.h"

#include "platform/ui/Frame.h"

#include <algorithm>

namespace lunavex::ui {

int utf8Length(const std::string& text)
{
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;   // count every byte that starts a character
    return n;
}

std::size_t utf8Offset(const std::string& text, int chars)
{
    // Returns the byte index where character number chars begins. For "héllo", chars 2 gives byte
    // 3. Past the end the result is the string size.
    if (chars <= 0) return 0;
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == chars) return i;
            ++seen;
        }
    }
    return text.size();
}

void TextBox::assignText(std::string text)
{
    // The revision and appendedFrom_ change only when the content differs. npos marks the whole
    // text as new.
    if (text != *store_) {
        ++revision_;
        appendedFrom_ = std::string::npos;
    }
    *store_ = std::move(text);
    length_ = utf8Length(*store_);
}

void TextBox::appendText(std::string_view text)
{
    if (text.empty()) return;
    // Recorded before appending, so it points at the first new byte.
    appendedFrom_ = store_->size();
    ++revision_;
    store_->append(text);
    // Only the new bytes are counted, which avoids a full recount.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++length_;
    notifyChanged();
    if (onChange) onChange();
}

void TextBox::bindText(std::string* storage)
{
    // A null pointer or the storage already in use is ignored.
    if (!storage || storage == store_) return;
    // Swapping with an empty string releases the box's own buffer, which is no longer used.
    std::string().swap(text_);
    store_ = storage;
    recountWholeText();
    notifyChanged();
}

// The stored text changed as a whole: its length again, the selection held
// inside it.
void TextBox::recountWholeText()
{
    ++revision_;
    appendedFrom_ = std::string::npos;
    length_ = utf8Length(*store_);
    // The selection is held inside the new text. For example, start 10 and length 5 in a
    // 12-character text become start 10 and length 2.
    selStart_ = std::min(selStart_, length_);
    selLength_ = std::min(selLength_, length_ - selStart_);
}

void TextBox::textAppended(std::size_t fromByte)
{
    // When nothing was appended, no notification is sent.
    if (fromByte >= store_->size()) return;
    appendedFrom_ = fromByte;
    ++revision_;
    for (std::size_t i = fromByte; i < store_->size(); ++i)
        if ((static_cast<unsigned char>((*store_)[i]) & 0xC0) != 0x80) ++length_;
    notifyChanged();
    if (onChange) onChange();
}

void TextBox::textReplaced()
{
    recountWholeText();
    notifyChanged();
    if (onChange) onChange();
}

void TextBox::setText(std::string text)
{
    // The comparison happens before assignText, because assignText moves the string away.
    const bool differs = text != *store_;
    assignText(std::move(text));
    selStart_ = 0;
    selLength_ = 0;
    notifyChanged();
    if (differs && onChange) onChange();
}

void TextBox::setSelStart(int pos)
{
    pos = std::clamp(pos, 0, length_);
    // Setting the start collapses the selection. If the caret is already there, nothing is sent.
    if (pos == selStart_ && selLength_ == 0) return;
    selStart_ = pos;
    selLength_ = 0;
    notifyChanged();
}

void TextBox::setSelLength(int length)
{
    // The length is clamped against the current start.
    length = std::clamp(length, 0, length_ - selStart_);
    if (length == selLength_) return;
    selLength_ = length;
    notifyChanged();
}

std::string TextBox::selText() const
{
    const std::size_t a = utf8Offset(*store_, selStart_);
    const std::size_t b = utf8Offset(*store_, selStart_ + selLength_);
    return store_->substr(a, b - a);
}

void TextBox::setSelText(const std::string& text)
{
    const std::size_t a = utf8Offset(*store_, selStart_);
    const std::size_t b = utf8Offset(*store_, selStart_ + selLength_);
    std::string next = store_->substr(0, a) + text + store_->substr(b);
    const bool differs = next != *store_;
    // The caret goes after the inserted text, counted in characters before the text is replaced.
    const int caret = selStart_ + utf8Length(text);
    assignText(std::move(next));
    selStart_ = std::min(caret, length_);
    selLength_ = 0;
    notifyChanged();
    if (differs && onChange) onChange();
}

void TextBox::setMultiLine(bool on)
{
    setAndNotify(multiLine_, on);
}

void TextBox::setVerticalScrollBar(bool on)
{
    setAndNotify(vScroll_, on);
}

void TextBox::setLocked(bool on)
{
    setAndNotify(locked_, on);
}

void TextBox::setMaxLength(int chars)
{
    // Zero means no limit, because userSetText truncates only when maxLength_ > 0.
    chars = std::max(chars, 0);
    if (chars == maxLength_) return;
    maxLength_ = chars;
    notifyChanged();
}

void TextBox::userSetText(std::string text)
{
    userSetText(std::move(text), selStart_, selLength_);
}

void TextBox::userSetText(std::string text, int selStart, int selLength)
{
    // The text is refused, but the notification makes the widget show the model's text again.
    if (locked_ || !acceptsUserInput()) {
        notifyChanged();   // let the widget show the model's text again
        return;
    }
    // Truncation happens at a character boundary. For example, with maxLength 3, "héllo" is cut at
    // byte 4 to give "hél".
    if (maxLength_ > 0 && utf8Length(text) > maxLength_) text.resize(utf8Offset(text, maxLength_));
    const bool differs = text != *store_;
    assignText(std::move(text));
    selStart_ = std::clamp(selStart, 0, length_);
    // The length is clamped after the start, so the two together stay within the text.
    selLength_ = std::clamp(selLength, 0, length_ - selStart_);
    notifyChanged();
    if (differs && onChange) onChange();
}

void TextBox::userSetSelection(int start, int length)
{
    start = std::clamp(start, 0, length_);
    length = std::clamp(length, 0, length_ - start);
    // An unchanged selection sends no notification.
    if (start == selStart_ && length == selLength_) return;
    selStart_ = start;
    selLength_ = length;
    notifyChanged();
}

} // namespace lunavex::ui
