/*
 * Edits and draws one line of UTF-8 text. The caret and the maximum length count code points while
 * the string is indexed in bytes, so helpers convert between the two before each insertion or
 * removal. Typing, deleting and setText all end in edit(), which clears the selection, places the
 * caret and reports real changes. A selection is a single flag covering the whole text, so there
 * is no range to keep in step.
 */
#include <algorithm>

#include "ui/controls.h"
#include "ui/paint_internal.h"

namespace ui {
namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character; skipping them leaves one byte to count
// for each code point.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int characterCount(std::string_view utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, [](char c) { return !continuationByte(c); }));
}

// Byte offset of the character at `index` (the end of the text when past it).
std::size_t byteOffset(std::string_view utf8, int index) {
    // In "aéb" the é takes two bytes, so index 2 gives byte offset 3.
    std::size_t i = 0;
    for (int n = 0; i < utf8.size(); ++i) {
        if (continuationByte(utf8[i])) continue;
        if (n++ == index) return i;
    }
    return utf8.size();
}

// Keeps the first `count` characters of typed text and drops control characters, which a
// single-line box does not take.
std::string typeable(std::string_view utf8, int count) {
    std::string out;
    int taken = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t next = i + 1;
        while (next < utf8.size() && continuationByte(utf8[next])) ++next;
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0x20 && lead != 0x7F) {
            // Tested only at a printable character, so dropped ones use up no room: "a", tab, "bc"
            // with a count of 2 gives "ab".
            if (taken == count) break;
            out.append(utf8.substr(i, next - i));
            ++taken;
        }
        i = next;
    }
    return out;
}

constexpr int margin = 2;
constexpr Color selectionBack = rgb(0, 0, 128);

}  // namespace

EditBox::EditBox(Control* parent) : Control(parent) {}

// Neither maxLength nor the control character filter applies here; they act on typed text only.
void EditBox::setText(std::string utf8) {
    const int end = characterCount(utf8);
    edit(std::move(utf8), end);
}

void EditBox::edit(std::string utf8, int caretAfter) {
    selected_ = false;
    caret_ = caretAfter;
    invalidate();
    // Setting the same text still moves the caret and drops the selection, but onChange stays
    // silent. The handler runs last and so sees the new text and caret; it may call setText, and
    // the nesting ends once the text no longer changes.
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    if (onChange) onChange();
}

void EditBox::setCaret(int pos) {
    caret_ = std::clamp(pos, 0, characterCount(text_));
    selected_ = false;
    invalidate();
}

void EditBox::selectAll() {
    selected_ = !text_.empty();
    caret_ = characterCount(text_);
    invalidate();
}

void EditBox::handleKeyPress(std::string text) {
    if (onKeyPress) onKeyPress(text);
    if (text.empty()) return;
    std::string edited = selected_ ? std::string() : text_;
    const int at = selected_ ? 0 : caret_;
    // Counted after the selection is taken out, so typing over a full box works. With maxLength 5
    // and "abc" present, typing "xyz" has room for 2 and adds "xy".
    const int room = maxLength > 0 ? std::max(0, maxLength - characterCount(edited)) : characterCount(text);
    const std::string typed = typeable(text, room);
    // Leaves text and selection untouched when nothing can be inserted.
    if (typed.empty()) return;
    edited.insert(byteOffset(edited, at), typed);
    edit(std::move(edited), at + characterCount(typed));
}

void EditBox::handleKeyDown(int& key, ShiftState shift) {
    Control::handleKeyDown(key, shift);  // the handler may swallow the key
    if (key == 0) return;
    const int length = characterCount(text_);
    if (selected_ && (key == key::back || key == key::del)) {
        edit("", 0);
        return;
    }
    switch (key) {
    case key::back:
        if (caret_ > 0) {
            std::string edited = text_;
            // The difference of two offsets covers all bytes of the character, so no partial UTF-8
            // sequence stays behind.
            const std::size_t from = byteOffset(edited, caret_ - 1);
            edited.erase(from, byteOffset(edited, caret_) - from);
            edit(std::move(edited), caret_ - 1);
        }
        break;
    case key::del:
        if (caret_ < length) {
            std::string edited = text_;
            const std::size_t from = byteOffset(edited, caret_);
            edited.erase(from, byteOffset(edited, caret_ + 1) - from);
            edit(std::move(edited), caret_);
        }
        break;
    // setCaret clamps, so the arrow keys need no check at either end; it also ends a selection.
    case key::left: setCaret(caret_ - 1); break;
    case key::right: setCaret(caret_ + 1); break;
    case key::home: setCaret(0); break;
    case key::end: setCaret(length); break;
    default: break;
    }
}

void EditBox::paint(Canvas& target, int x, int y) {
    CanvasStateScope keep(target);
    target.brush = Brush{color, false};
    target.fillRect(Rect{x, y, x + width(), y + height()});
    target.font = font;
    const int textTop = y + (height() - target.textHeight(text_)) / 2;
    const int caretX = target.textWidth(std::string_view(text_).substr(0, byteOffset(text_, caret_)));
    // Text wider than the box scrolls so that the caret stays in view.
    const int scroll = std::max(0, caretX - (width() - 2 * margin - 1));
    const int textLeft = x + margin - scroll;
    // Without the focus the selection is kept but not drawn.
    const bool showSelection = selected_ && focused();
    if (showSelection) {
        target.brush = Brush{selectionBack, false};
        target.font.color = colors::white;
    } else {
        target.brush.clear = true;
    }
    target.textOut(textLeft, textTop, text_);
    if (focused() && !showSelection) {
        target.pen = Pen{font.color, 1};
        target.moveTo(textLeft + caretX, textTop);
        target.lineTo(textLeft + caretX, textTop + target.textHeight(text_));
    }
    paintChildren(target, x, y);
}

}  // namespace ui
