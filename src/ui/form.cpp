// The form's control tree side: input dispatch, focus, capture, the modal loop and composition.
// Its SDL window side is form_window.cpp.
#include "form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "application.h"
#include "picture_internal.h"
#include "screen.h"
#include "window_internal.h"

namespace ui {

namespace {

// Forms in a modal loop, innermost last.
std::vector<Form*> modalForms;

// The topmost visible, enabled control under (x, y), given in the coordinates of `c`.
Control* hitIn(Control& c, int x, int y) {
    const auto& children = c.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Control& child = **it;
        if (!child.visible() || !child.enabled || !child.bounds().contains(x, y)) continue;
        if (Control* hit = hitIn(child, x - child.left(), y - child.top())) return hit;
    }
    return c.hitTest(x, y) ? &c : nullptr;
}

Rect unite(Rect a, Rect b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

bool within(const Control* c, const Control* branch) {
    for (; c; c = c->parent())
        if (c == branch) return true;
    return false;
}

}  // namespace

Form* modalForm() { return modalForms.empty() ? nullptr : modalForms.back(); }

Form::Form() : native_(std::make_unique<Native>()) {
    // A form starts hidden; show() opens it.
    Control::setVisible(false);
    app().addForm(this);
}

Form::~Form() {
    for (Form* f : app().forms())
        if (f->owner == this) f->owner = nullptr;
    destroyWindow(*this);
    std::erase(modalForms, this);
    app().removeForm(this);
}

void Form::showModal() {
    modalForms.push_back(this);
    modal_ = true;
    struct LeaveModal {
        Form& form;
        ~LeaveModal() {
            form.modal_ = false;
            std::erase(modalForms, &form);
        }
    } leave{*this};
    show();
    while (modal_ && visible() && !app().terminated()) app().handleMessage();
    if (visible()) hide();
}

void Form::close() {
    if (onClose) onClose();
    hide();
    modal_ = false;
    if (app().mainForm == this) app().terminate();
}

void Form::beginDrag() {
    releaseCapture();
    dragging_ = true;
    dragGrip_ = lastPointer_;
}

void Form::focus(Control* c) {
    if (c == this) c = nullptr;
    if (c == focused_ || (c && c->form() != this)) return;
    Control* old = focused_;
    focused_ = c;
    if (old) old->invalidate();
    if (c) {
        c->invalidate();
        if (c->onEnter) c->onEnter();
    }
}

void Form::mouseDown(MouseButton b, ShiftState s, int x, int y) {
    lastPointer_ = Point{x, y};
    updatePointer(x, y);
    Control* target = capture_;
    if (!target) {
        target = controlAt(x, y);
        capture_ = target;
        captureButton_ = b;
        clickArmed_ = !(s & shiftDouble);
    }
    if (target->focusable()) focus(target);
    if (target->onMouseDown) {
        const Point p = target->fromForm(Point{x, y});
        target->onMouseDown(b, s, p.x, p.y);
    }
}

void Form::mouseMove(ShiftState s, int x, int y) {
    lastPointer_ = Point{x, y};
    if (dragging_) {
        // On a display the window moves under the pointer, so its screen position is the truth.
        const Point pointer =
            native_->window ? Point{screen().cursorX(), screen().cursorY()} : Point{left() + x, top() + y};
        setPosition(pointer.x - dragGrip_.x, pointer.y - dragGrip_.y);
        return;
    }
    updatePointer(x, y);
    Control* target = capture_ ? capture_ : controlAt(x, y);
    if (target->onMouseMove) {
        const Point p = target->fromForm(Point{x, y});
        target->onMouseMove(s, p.x, p.y);
    }
}

void Form::mouseUp(MouseButton b, ShiftState s, int x, int y) {
    lastPointer_ = Point{x, y};
    if (dragging_) {
        // The drag swallows its release, as a window manager's move would.
        if (b == MouseButton::left) dragging_ = false;
        return;
    }
    Control* target = capture_ ? capture_ : controlAt(x, y);
    const bool endsCapture = capture_ && b == captureButton_;
    const Point p = target->fromForm(Point{x, y});
    const bool click = endsCapture && clickArmed_ && b == MouseButton::left && p.x >= 0 && p.y >= 0 &&
                       p.x < target->width() && p.y < target->height();
    if (endsCapture) capture_ = nullptr;
    // The click comes before the release, as the game's handlers were written for.
    if (click && target->onClick) target->onClick();
    if (target->onMouseUp) target->onMouseUp(b, s, p.x, p.y);
    updatePointer(x, y);
}

void Form::mouseWheel(int delta, ShiftState s, int x, int y) {
    for (Control* c = controlAt(x, y); c; c = c->parent()) {
        if (!c->onMouseWheel) continue;
        const Point p = c->fromForm(Point{x, y});
        if (c->onMouseWheel(delta, s, p.x, p.y)) return;
    }
}

void Form::mouseLeave() {
    Control* old = std::exchange(hover_, nullptr);
    if (old && old->onMouseLeave) old->onMouseLeave();
}

void Form::refreshPointer() {
    if (!hover_ || !visible()) return;
    const Control* shown = capture_ ? capture_ : controlAt(lastPointer_.x, lastPointer_.y);
    screen().applyCursor(shown->effectiveCursor());
}

void Form::keyDown(int key, ShiftState s) {
    if (keyPreview && onKeyDown) {
        onKeyDown(key, s);
        if (key == 0) return;
    }
    if (focused_ && focused_->showing() && focused_->enabled)
        focused_->handleKeyDown(key, s);
    else if (!keyPreview)
        handleKeyDown(key, s);
}

void Form::keyUp(int key, ShiftState s) {
    if (keyPreview && onKeyUp) {
        onKeyUp(key, s);
        if (key == 0) return;
    }
    if (focused_ && focused_->showing() && focused_->enabled) {
        if (focused_->onKeyUp) focused_->onKeyUp(key, s);
    } else if (!keyPreview && onKeyUp) {
        onKeyUp(key, s);
    }
}

void Form::textInput(std::string utf8) {
    if (keyPreview && onKeyPress) {
        onKeyPress(utf8);
        if (utf8.empty()) return;
    }
    if (focused_ && focused_->showing() && focused_->enabled)
        focused_->handleKeyPress(std::move(utf8));
    else if (!keyPreview)
        handleKeyPress(std::move(utf8));
}

Control* Form::controlAt(int x, int y) {
    Control* hit = hitIn(*this, x, y);
    return hit ? hit : this;
}

void Form::releaseCapture() { capture_ = nullptr; }

void Form::setCapture(Control* c) {
    capture_ = c;
    captureButton_ = MouseButton::left;
    clickArmed_ = false;
}

void Form::forgetControl(Control* c) {
    if (within(capture_, c)) capture_ = nullptr;
    if (within(hover_, c)) hover_ = nullptr;
    if (within(focused_, c)) focused_ = nullptr;
}

void Form::updatePointer(int x, int y) {
    Control* now = controlAt(x, y);
    if (now != hover_) {
        Control* old = hover_;
        hover_ = now;
        if (old && old->onMouseLeave) old->onMouseLeave();
        if (now->onMouseEnter) now->onMouseEnter();
    }
    // While a control holds the mouse its pointer stays, wherever the pointer goes.
    const Control* shown = capture_ ? capture_ : now;
    screen().applyCursor(shown->effectiveCursor());
}

const Picture& Form::render() {
    if (composesIntoWindow()) {
        // The window holds what is shown; a picture of all of it is made only when asked for.
        backBuffer_.setSize(width(), height());
        Canvas& canvas = backBuffer_.canvas();
        canvas.setClipRect(backBuffer_.bounds());
        paint(canvas, 0, 0);
        canvas.resetClipRect();
        return backBuffer_;
    }
    if (backBuffer_.width() != width() || backBuffer_.height() != height()) {
        backBuffer_.setSize(width(), height());
        dirtyAreas_.assign(1, Rect{0, 0, width(), height()});
    }
    takeDirtyAreas();
    // Only the marked areas are painted again; the rest of the picture is still right.
    Canvas& canvas = backBuffer_.canvas();
    for (Rect area : presentAreas_) {
        canvas.setClipRect(area);
        paint(canvas, 0, 0);
    }
    canvas.resetClipRect();
    return backBuffer_;
}

void Form::takeDirtyAreas() {
    // Taken first: a paint that fails must not make every later pass fail again.
    presentAreas_.clear();
    for (Rect area : dirtyAreas_)
        if (const Rect inside = intersect(area, Rect{0, 0, width(), height()}); !isEmpty(inside))
            presentAreas_.push_back(inside);
    dirtyAreas_.clear();
    dirty_ = false;
}

bool Form::composesIntoWindow() const { return native_->window && !native_->shaped; }

void Form::markDirty() { markDirty(Rect{0, 0, width(), height()}); }

namespace {

long long surface(Rect r) { return static_cast<long long>(r.width()) * r.height(); }

// How much the box around two areas covers beyond them: the nearer they lie, the less.
long long waste(Rect a, Rect b) { return surface(unite(a, b)) - surface(a) - surface(b); }

}  // namespace

void Form::markDirty(Rect area) {
    if (isEmpty(area)) return;
    dirty_ = true;
    addDirtyArea(area);
    // Beyond a handful of areas the two nearest become one, so that a few stones set far apart
    // never repaint the whole board between them.
    constexpr std::size_t separateAreas = 8;
    while (dirtyAreas_.size() > separateAreas) {
        std::size_t first = 0, second = 1;
        for (std::size_t i = 0; i < dirtyAreas_.size(); ++i)
            for (std::size_t j = i + 1; j < dirtyAreas_.size(); ++j)
                if (waste(dirtyAreas_[i], dirtyAreas_[j]) < waste(dirtyAreas_[first], dirtyAreas_[second])) {
                    first = i;
                    second = j;
                }
        const Rect joined = unite(dirtyAreas_[first], dirtyAreas_[second]);
        dirtyAreas_.erase(dirtyAreas_.begin() + static_cast<std::ptrdiff_t>(second));
        dirtyAreas_.erase(dirtyAreas_.begin() + static_cast<std::ptrdiff_t>(first));
        addDirtyArea(joined);
    }
}

// Areas that overlap or touch become one.
void Form::addDirtyArea(Rect area) {
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = dirtyAreas_.begin(); it != dirtyAreas_.end(); ++it) {
            const Rect grown{it->left - 1, it->top - 1, it->right + 1, it->bottom + 1};
            if (isEmpty(intersect(grown, area))) continue;
            area = unite(*it, area);
            dirtyAreas_.erase(it);
            merged = true;
            break;
        }
    }
    dirtyAreas_.push_back(area);
}

void Form::present() {
    // Without a window there is nothing to show; render() composes on demand.
    if (!dirty_ || !native_->window) return;
    if (!composesIntoWindow()) {
        // A shaped window's shape is cut from the whole picture, which is kept for it.
        render();
        if (presentAreas_.empty()) return;
        shapeWindow(*this, backBuffer_);
        copyToWindow(*this, backBuffer_, presentAreas_);
        return;
    }
    takeDirtyAreas();
    if (presentAreas_.empty()) return;
    // Composed a band at a time straight into the window's own buffer, so no second picture of the
    // whole window is kept beside it: SDL's buffer already holds what is shown.
    const int rows = std::max(1, bandBytes / (3 * width()));
    if (band_.width() != width() || band_.height() != rows) band_.setSize(width(), rows);
    Canvas& canvas = band_.canvas();
    for (Rect area : presentAreas_) {
        for (int top = area.top; top < area.bottom; top += rows) {
            const Rect part{area.left, top, area.right, std::min(area.bottom, top + rows)};
            canvas.setClipRect(Rect{0, 0, part.width(), part.height()});
            paint(canvas, -part.left, -part.top);
            copyBandToWindow(*this, band_, part);
        }
    }
    canvas.resetClipRect();
    showInWindow(*this, presentAreas_);
}

void Form::paint(Canvas& target, int x, int y) {
    target.brush.color = color;
    target.brush.clear = false;
    target.fillRect(Rect{x, y, x + width(), y + height()});
    paintChildren(target, x, y);
}

}  // namespace ui
