/*
 * Keeps a label as large as its caption while autoSize is on, and paints the caption line by line.
 * A new caption or font goes through fit(), which measures the text, and then asks for a repaint.
 * Painting splits the caption by the same rule as measuring, so the drawn lines fill exactly the
 * height that was fitted.
 */
#include <algorithm>
#include <vector>

#include "ui/controls.h"
#include "ui/paint_internal.h"

namespace ui {
namespace {

// "\r\n", "\r" and "\n" each end a line.
std::vector<std::string_view> splitLines(std::string_view text) {
    // The views point into the given text, so that text must outlive them. "a\r\nb" gives "a" and
    // "b"; an empty text still gives one empty line, and a line end at the very end adds an empty
    // last line.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

Label::Label(Control* parent) : Control(parent) { fit(); }

void Label::setCaption(std::string text) {
    if (text == caption_) return;
    caption_ = std::move(text);
    fit();
    invalidate();
}

void Label::setFont(Font f) {
    font_ = std::move(f);
    fontChanged();
}

// A change made through this reference neither refits the label nor asks for a repaint;
// fontChanged() does both.
Font& Label::editFont() { return font_; }

void Label::fontChanged() {
    fit();
    invalidate();
}

void Label::fit() {
    if (!autoSize) return;
    const Canvas& measure = measuringCanvas(font_);
    const auto lines = splitLines(caption_);
    int w = 0;
    for (std::string_view line : lines) w = std::max(w, measure.textWidth(line));
    const int h = measure.textHeight("") * static_cast<int>(lines.size());
    // A right-aligned label grows to the left: its right edge stays where it was laid out.
    if (alignment == Align::right) setLeft(right() - w);
    // The size is set after the move because right() still has to see the old width: a label from
    // 100 to 150 whose text becomes 70 wide moves to 80 and ends at 150 again.
    setSize(w, h);
}

void Label::paint(Canvas& target, int x, int y) {
    CanvasStateScope keep(target);
    if (!transparent) {
        target.brush = Brush{color, false};
        target.fillRect(Rect{x, y, x + width(), y + height()});
    }
    target.brush.clear = true;
    target.font = font_;
    const int lineHeight = target.textHeight("");
    int top = y;
    for (std::string_view line : splitLines(caption_)) {
        // Without autoSize a line can be wider than the label; free is then negative, and a
        // right-aligned or centred line starts left of x.
        const int free = width() - target.textWidth(line);
        const int left = alignment == Align::left ? x : alignment == Align::right ? x + free : x + free / 2;
        target.textOut(left, top, line);
        top += lineHeight;
    }
    paintChildren(target, x, y);
}

}  // namespace ui
