/*
 * Keeps the tree links, bounds and visibility of controls and turns their changes into repaint
 * requests. Parent links lead up to the root, which must be a Form before anything is marked dirty
 * or gets the focus; child lists lead down for painting. Changes of place mark the area before and
 * after, so both the uncovered and the newly covered part are composed again. A control that is
 * hidden, moved to another parent or destroyed is first reported to its form through
 * forgetControl.
 */
#include "control.h"

#include <algorithm>

#include "form.h"
#include "picture.h"
#include "picture_internal.h"

namespace ui {

Control::Control(Control* parent) {
    if (parent) setParent(parent);
}

Control::~Control() {
    // Must run while parent_ is still set, because form() finds the form by walking up. For a root
    // being destroyed it yields null: the object is no longer a Form by the time this base
    // destructor runs.
    if (Form* f = form(); f && f != this) f->forgetControl(this);
    // Children are owned elsewhere (they are members of the window's control groups); they just
    // lose their parent.
    for (Control* c : children_) c->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
}

void Control::setParent(Control* parent) {
    // The new parent must not be this control or one of its descendants: the walks to the root
    // would then never end.
    if (parent == parent_) return;
    if (parent_) {
        // Both calls need the old parent link, to reach the old form and to mark the place being
        // left; they have to stay ahead of the unlinking.
        if (Form* f = form(); f && f != this) f->forgetControl(this);
        invalidate();
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    invalidate();
}

// Null while the topmost ancestor is not a Form, as with a control not yet attached; callers have
// to check.
Form* Control::form() {
    Control* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Form*>(root);
}

void Control::bringToFront() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.push_back(this);
    invalidate();
}

void Control::sendToBack() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin(), this);
    invalidate();
}

void Control::setLeft(int x) { setPosition(x, bounds_.top); }

void Control::setTop(int y) { setPosition(bounds_.left, y); }

void Control::setPosition(int x, int y) {
    if (x == bounds_.left && y == bounds_.top) return;
    invalidate();
    // The size is read from the old bounds before they are replaced: left 10, right 30 moved to x
    // = 50 gives right 70.
    bounds_ = Rect{x, y, x + bounds_.width(), y + bounds_.height()};
    invalidate();
    positionChanged();
}

void Control::setSize(int width, int height) {
    if (width == bounds_.width() && height == bounds_.height()) return;
    invalidate();
    bounds_.right = bounds_.left + width;
    bounds_.bottom = bounds_.top + height;
    invalidate();
}

// Goes through both setters, so an overridden setSize still runs; positionChanged comes while the
// old size is in force.
void Control::setBounds(int left, int top, int width, int height) {
    setPosition(left, top);
    setSize(width, height);
}

void Control::setVisible(bool on) {
    if (on == visible_) return;
    // Marked while still visible, so hiding repaints the place the control leaves.
    if (!on) invalidate();
    visible_ = on;
    if (on) invalidate();
    if (Form* f = form(); !on && f && f != this) f->forgetControl(this);
}

// The loop stops at the root, whose own flag and type are tested last: a visible tree without a
// form does not count as showing.
bool Control::showing() const {
    const Control* c = this;
    for (; c->parent_; c = c->parent_)
        if (!c->visible_) return false;
    return c->visible_ && dynamic_cast<const Form*>(c) != nullptr;
}

int Control::effectiveCursor() const {
    for (const Control* c = this; c; c = c->parent_)
        if (c->cursor != cursor::inherit) return c->cursor;
    return cursor::inherit;
}

// Adds up the offsets on the way to the root: (1, 2) in a control at (5, 6) on a panel at (100,
// 50) becomes (106, 58).
Point Control::toForm(Point p) const {
    // The form's own position is on the screen, so it is left out.
    for (const Control* c = this; c->parent_; c = c->parent_) {
        p.x += c->bounds_.left;
        p.y += c->bounds_.top;
    }
    return p;
}

Point Control::fromForm(Point p) const {
    const Point origin = toForm(Point{0, 0});
    return Point{p.x - origin.x, p.y - origin.y};
}

bool Control::hitTest(int, int) const { return true; }

void Control::paint(Canvas& target, int x, int y) { paintChildren(target, x, y); }

// Each level narrows the clip it finds in the canvas, so a grandchild cannot draw outside its
// grandparent either. With a clip ending at 100, a child from 90 to 110 paints only 90 to 100. The
// outer clip is put back at the end for whatever the caller draws next.
void Control::paintChildren(Canvas& target, int x, int y) {
    const Rect outer = target.clipRect();
    for (Control* child : children_) {
        if (!child->visible_) continue;
        const int cx = x + child->left(), cy = y + child->top();
        const Rect clip = intersect(outer, Rect{cx, cy, cx + child->width(), cy + child->height()});
        if (isEmpty(clip)) continue;
        target.setClipRect(clip);
        child->paint(target, cx, cy);
    }
    target.setClipRect(outer);
}

void Control::invalidate() { invalidate(Rect{0, 0, width(), height()}); }

void Control::invalidate(Rect area) {
    // A change inside a hidden branch shows nowhere.
    const Control* c = this;
    // Stops before the root, so the form's own visible flag does not hold back the marking.
    for (; c->parent_; c = c->parent_)
        if (!c->visible_) return;
    Form* f = form();
    if (!f) return;
    // Clipped in own coordinates first, then shifted into the form's: 0 to 50 in a control 20 wide
    // at form x = 100 marks 100 to 120.
    const Rect inside = intersect(area, Rect{0, 0, width(), height()});
    const Point at = toForm(Point{0, 0});
    f->markDirty(Rect{at.x + inside.left, at.y + inside.top, at.x + inside.right, at.y + inside.bottom});
}

bool Control::focused() const {
    Form* f = const_cast<Control*>(this)->form();
    return f && f->focusedControl() == this;
}

void Control::setFocus() {
    if (Form* f = form()) f->focus(this);
}

// The handler edits this call's own copy of the text; an override that wants the result has to
// call the handler itself, as EditBox does.
void Control::handleKeyPress(std::string text) {
    if (onKeyPress) onKeyPress(text);
}

void Control::handleKeyDown(int& key, ShiftState shift) {
    if (onKeyDown) onKeyDown(key, shift);
}

}  // namespace ui
