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

void Image::loadWhenShown(std::string resource, int w, int h) {
    picture_.setSize(0, 0);
    resource_ = resource;
    pendingResource_ = std::move(resource);
    setSize(w, h);
}

void Image::loadWhenShown(std::string resource) {
    const Point size = Picture::resourceSize(resource);
    loadWhenShown(std::move(resource), size.x, size.y);
}

void Image::unload() {
    if (resource_.empty() || !pendingResource_.empty()) return;
    loadWhenShown(resource_, width(), height());
}

Picture& Image::loaded() const {
    if (!pendingResource_.empty()) {
        const std::string resource = std::move(pendingResource_);
        pendingResource_.clear();
        picture_.loadFromResource(resource);
    }
    return picture_;
}

void Image::paint(Canvas& target, int x, int y) {
    const Picture& shown = loaded();
    const bool leaveOutKey = transparent || shown.transparent;
    if (stretch) {
        target.stretchDraw(Rect{x, y, x + width(), y + height()}, shown, leaveOutKey);
    } else {
        target.draw(x, y, shown, leaveOutKey);
    }
    paintChildren(target, x, y);
}

bool Image::hitTest(int x, int y) const {
    // The whole rectangle takes the mouse, see-through pixels included: a click area may be a
    // picture that is all transparent.
    return x >= 0 && y >= 0 && x < width() && y < height();
}

}  // namespace ui
