#pragma once
// The control tree: every control has a place and size within its parent, a visibility, a pointer
// number, children in z-order (later children lie above earlier ones) and its events. A control that
// receives a press captures the mouse until the release. Hidden controls take no input.
#include <functional>
#include <string>
#include <vector>

#include "geometry.h"
#include "input.h"

namespace ui {

class Canvas;
class Form;

class Control {
public:
    explicit Control(Control* parent = nullptr);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string name;  // for finding controls by name and for failure messages

    Control* parent() const { return parent_; }
    // Moves the control to another parent, on top of its new siblings.
    void setParent(Control* parent);
    const std::vector<Control*>& children() const { return children_; }
    Form* form();
    void bringToFront();
    void sendToBack();

    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    Rect bounds() const { return bounds_; }
    void setLeft(int x);
    void setTop(int y);
    void setPosition(int x, int y);
    virtual void setSize(int width, int height);
    void setBounds(int left, int top, int width, int height);
    int right() const { return bounds_.right; }
    int bottom() const { return bounds_.bottom; }

    bool visible() const { return visible_; }
    virtual void setVisible(bool on);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Visible itself and every parent up to a shown form.
    bool showing() const;

    bool enabled = true;
    int cursor = cursor::inherit;
    // The pointer that applies over this control (its own or the nearest parent's).
    int effectiveCursor() const;

    // Position of a point of this control in the coordinates of its form, and back.
    Point toForm(Point p) const;
    Point fromForm(Point p) const;

    // Mouse coordinates are relative to the control.
    std::function<void(MouseButton, ShiftState, int x, int y)> onMouseDown;
    std::function<void(MouseButton, ShiftState, int x, int y)> onMouseUp;
    std::function<void(ShiftState, int x, int y)> onMouseMove;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseLeave;
    // A press and release of the left button on the control.
    std::function<void()> onClick;
    // Wheel: positive delta is a notch up. Return true when handled.
    std::function<bool(int delta, ShiftState, int x, int y)> onMouseWheel;

    // Whether this control itself takes the mouse at (x, y) in its own coordinates (children are
    // asked first). Labels and panels take it; images always do.
    virtual bool hitTest(int x, int y) const;

    // Paints the control into the form's surface with its top-left at (x, y).
    virtual void paint(Canvas& target, int x, int y);
    // Asks the form to compose this control's area again and present it. Changing a property
    // through a setter does this by itself; after changing a plain field (a colour, a flag), call it.
    void invalidate();
    // The same for only `area`, in the control's own coordinates.
    void invalidate(Rect area);

    // Keyboard, for controls that take the focus.
    virtual bool focusable() const { return false; }
    // Takes typed text (not only keys), so the input method must run while it has the focus.
    virtual bool takesText() const { return false; }
    bool focused() const;
    void setFocus();
    std::function<void(int& key, ShiftState)> onKeyDown;
    std::function<void(int& key, ShiftState)> onKeyUp;
    // A typed character as UTF-8 text; set it empty to swallow it.
    std::function<void(std::string& text)> onKeyPress;
    std::function<void()> onEnter;  // got the focus

    // Called by the form's input dispatch (and by scenario tests through the form).
    virtual void handleKeyPress(std::string text);
    virtual void handleKeyDown(int& key, ShiftState shift);

protected:
    // Paints the visible children in z-order, each clipped to its own bounds.
    void paintChildren(Canvas& target, int x, int y);
    // Called after the position changed (a form moves its window).
    virtual void positionChanged() {}

private:
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    Rect bounds_;
    bool visible_ = true;
};

}  // namespace ui
