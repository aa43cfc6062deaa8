#pragma once
// A top-level window: a real SDL window once shown (when a display is there), the control tree
// composed into its surface and presented only when something changed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control.h"
#include "picture.h"

namespace ui {

class Form : public Control {
public:
    Form();
    ~Form() override;

    void setCaption(std::string utf8);
    const std::string& caption() const { return caption_; }
    bool borderless = true;
    bool alwaysOnTop = false;
    // The window covers the whole display in the window manager's full-screen state, above every
    // panel and task bar; its size is then the display's. Set before show().
    bool fullScreen = false;
    // The form's background colour.
    Color color = colors::black;
    // Keys go to the form's handlers before the focused control's.
    bool keyPreview = false;
    // Every pixel of exactly this colour is fully transparent (a shaped window). Set before show().
    std::optional<Color> colorKey;
    // Makes this form a dialog of `owner`: out of the task bar, kept above its owner, raised and
    // given the keyboard again whenever the owner is raised, clicked or restored. Set before show().
    Form* owner = nullptr;

    void setVisible(bool on) override;
    void setSize(int width, int height) override;
    // Places the window at the top of the window order (of the topmost ones when alwaysOnTop), and
    // its shown dialogs above it.
    void raise();
    // Raises the window and gives it the keyboard focus of the display, also where no window
    // manager hands it over.
    void takeKeyboard();
    // The last shown dialog of this form, which takes its keys; nullptr when none shows.
    Form* shownDialog() const;
    // Raises the shown dialogs above this form; the last of them gets the keyboard.
    void raiseDialogs();
    void minimize();
    bool minimized() const;
    // Shows the form and runs a nested event loop until close() is called or the application ends.
    void showModal();
    bool modal() const { return modal_; }
    // Hides the form (and ends its modal loop).
    void close();

    // The window follows the pointer until the left button is released (drag by background).
    void beginDrag();
    bool dragging() const { return dragging_; }

    Control* focusedControl() const { return focused_; }
    void focus(Control* c);

    std::function<void()> onShow;
    std::function<void()> onClose;
    std::function<void()> onActivate;    // got the keyboard focus of the desktop
    std::function<void()> onDeactivate;  // lost it

    // Input, in form coordinates. The SDL event loop calls these; scenario tests call them directly.
    void mouseDown(MouseButton b, ShiftState s, int x, int y);
    void mouseMove(ShiftState s, int x, int y);
    void mouseUp(MouseButton b, ShiftState s, int x, int y);
    void mouseWheel(int delta, ShiftState s, int x, int y);
    // The pointer left the window.
    void mouseLeave();
    // Shows the pointer of the control under the mouse again: pointer numbers and visibility may
    // have changed since the mouse last moved. The application's loop calls it on every pass.
    void refreshPointer();
    void keyDown(int key, ShiftState s);
    void keyUp(int key, ShiftState s);
    void textInput(std::string utf8);
    // The control the mouse at (x, y) would reach (visible, topmost), or the form itself.
    Control* controlAt(int x, int y);
    Control* captured() const { return capture_; }
    void releaseCapture();
    void setCapture(Control* c);
    // Drops every reference to `c` and its children (capture, pointer, focus): it is going away,
    // being hidden or moved to another parent.
    void forgetControl(Control* c);

    // The composed picture of the whole form; tests read pixels here. Without a window it is the
    // back buffer brought up to date (the marked area composed again); with one, the window's
    // buffer holds what is shown and this composes a picture of all of it on demand.
    const Picture& render();
    bool dirty() const { return dirty_; }
    // Marks the whole form, or only `area` (form coordinates), to be composed again.
    void markDirty();
    void markDirty(Rect area);
    // Repaint areas the next composition covers, for tests.
    const std::vector<Rect>& dirtyAreas() const { return dirtyAreas_; }
    // Composes and presents when something changed; called by the application's loop.
    void present();

    // Platform handle of the window (X11 window id), 0 while not created.
    unsigned long nativeWindowId() const;
    struct Native;
    Native* native() const { return native_.get(); }

    void paint(Canvas& target, int x, int y) override;

private:
    void positionChanged() override;
    void updatePointer(int x, int y);
    MouseButton captureButton_ = MouseButton::left;
    bool clickArmed_ = false;  // the press that took the capture may end in a click
    bool dragging_ = false;
    Point dragGrip_;          // where the pointer holds the window while dragging, in form coordinates
    Point lastPointer_;       // the pointer's last position in form coordinates
    bool minimized_ = false;  // headless forms: no window manager keeps this for us
    std::string caption_;
    bool modal_ = false;
    bool dirty_ = true;
    // What the next composition repaints: a few separate rectangles, so that two stones far apart
    // on the board do not repaint everything between them (the whole form after markDirty()).
    std::vector<Rect> dirtyAreas_;
    void addDirtyArea(Rect area);
    std::vector<Rect> presentAreas_;  // what the last composition repainted, to be copied to the window
    // Moves the marked areas inside the form to presentAreas_.
    void takeDirtyAreas();
    // Whether the composition goes straight into the window's own buffer (a shaped window keeps a
    // picture of itself to cut its shape from).
    bool composesIntoWindow() const;
    // The band of rows composed at a time on its way into the window: about this many bytes.
    static constexpr int bandBytes = 256 * 1024;
    Picture band_;
    Control* capture_ = nullptr;
    Control* hover_ = nullptr;
    Control* focused_ = nullptr;
    Picture backBuffer_;
    std::unique_ptr<Native> native_;
};

}  // namespace ui
