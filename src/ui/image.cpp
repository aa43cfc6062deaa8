#include "ui/controls.h"

namespace ui {

Image::Image(Control* parent) : Control(parent) {
    picture_.onChange = [this] { pictureChanged(); };
}

void Image::pictureChanged() {
    if (autoSize && !stretch && (width() != picture_.width() || height() != picture_.height())) {
        setSize(picture_.width(), picture_.height());
    }
    // A stone drawn into the board repaints that stone's square, not the whole board; a scaled
    // picture, or one changed as a whole, repaints the control.
    const Rect area = picture_.changedArea();
    if (stretch || area == picture_.bounds())
        invalidate();
    else
        invalidate(area);
}

void Image::paint(Canvas& target, int x, int y) {
    const bool leaveOutKey = transparent || picture_.transparent;
    if (stretch) {
        target.stretchDraw(Rect{x, y, x + width(), y + height()}, picture_, leaveOutKey);
    } else {
        target.draw(x, y, picture_, leaveOutKey);
    }
    paintChildren(target, x, y);
}

bool Image::hitTest(int x, int y) const {
    // The whole rectangle takes the mouse, see-through pixels included: a click area may be a
    // picture that is all transparent.
    return x >= 0 && y >= 0 && x < width() && y < height();
}

}  // namespace ui
