/*
 * Paints a list of text lines on a filled background, from a chosen top line down until the lines
 * or the height run out. setTopLine() keeps that start within the list.
 */
#include <algorithm>

#include "ui/controls.h"
#include "ui/paint_internal.h"

namespace ui {
namespace {

constexpr int margin = 2;

}  // namespace

Memo::Memo(Control* parent) : Control(parent) {}

void Memo::setTopLine(int line) {
    // An empty list gives 0, so the clamp below has a valid range.
    const int last = std::max(0, static_cast<int>(lines.size()) - 1);
    topLine_ = std::clamp(line, 0, last);
    invalidate();
}

int Memo::lineHeight() const { return measuringCanvas(font).textHeight(""); }

void Memo::paint(Canvas& target, int x, int y) {
    CanvasStateScope keep(target);
    target.brush = Brush{color, false};
    target.fillRect(Rect{x, y, x + width(), y + height()});
    target.brush.clear = true;
    target.font = font;
    const int step = lineHeight();
    int top = y + margin;
    // If the list has since shrunk to topLine_ or fewer lines, nothing is drawn.
    for (std::size_t i = static_cast<std::size_t>(topLine_); i < lines.size() && top < y + height(); ++i) {
        target.textOut(x + margin, top, lines[i]);
        top += step;
    }
    paintChildren(target, x, y);
}

}  // namespace ui
