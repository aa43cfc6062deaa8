#include "ui/controls.h"
#include "ui/paint_internal.h"

namespace ui {
namespace {

constexpr Color highlight = rgb(255, 255, 255);
constexpr Color shadow = rgb(128, 128, 128);

// One bevel ring of `width` pixels just inside `box`: light top and left edges for raised, dark
// ones for lowered; returns the box inside it.
Rect bevel(Canvas& canvas, Rect box, int kind, int width) {
    if (kind != 1 && kind != 2) return box;
    const Color topLeft = kind == 1 ? highlight : shadow;
    const Color bottomRight = kind == 1 ? shadow : highlight;
    for (int i = 0; i < width && box.width() > 1 && box.height() > 1; ++i) {
        canvas.pen = Pen{topLeft, 1};
        canvas.moveTo(box.left, box.bottom - 1);
        canvas.lineTo(box.left, box.top);
        canvas.lineTo(box.right - 1, box.top);
        canvas.pen = Pen{bottomRight, 1};
        canvas.lineTo(box.right - 1, box.bottom - 1);
        canvas.lineTo(box.left, box.bottom - 1);
        box = Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    }
    return box;
}

}  // namespace

Panel::Panel(Control* parent) : Control(parent) {}

void Panel::paint(Canvas& target, int x, int y) {
    {
        CanvasStateScope keep(target);
        const Rect box{x, y, x + width(), y + height()};
        target.brush = Brush{color, false};
        target.fillRect(box);
        bevel(target, bevel(target, box, bevelOuter, bevelWidth), bevelInner, bevelWidth);
    }
    paintChildren(target, x, y);
}

}  // namespace ui
