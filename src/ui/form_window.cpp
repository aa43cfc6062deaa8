// The form's SDL window: created when the form is first shown on a display, kept in step with the
// form's caption, place and size, and fed with the composed picture.
#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "application.h"
#include "form.h"
#include "picture_internal.h"
#include "platform/translation.h"
#include "scaled_pixels.h"
#include "screen.h"
#include "window_internal.h"
#include "x11_window_internal.h"

namespace ui {

namespace {

SDL_Window* windowOf(const Form& form) { return form.native()->window; }

// The window's place and size on the display: the form's enlarged by the display's factor.
int onDisplay(int gamePixels) { return gamePixels * screen().scale(); }

void openWindow(Form& form) {
    Form::Native& native = *form.native();
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (form.borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (form.alwaysOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (form.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (form.owner) flags |= SDL_WINDOW_SKIP_TASKBAR;  // a dialog is reached through its owner
    const int x = onDisplay(form.left()), y = onDisplay(form.top());
    const int w = onDisplay(std::max(1, form.width())), h = onDisplay(std::max(1, form.height()));
    if (form.colorKey) {
        // Not every display can cut windows to a shape; then the window stays rectangular.
        native.window =
            SDL_CreateShapedWindow(form.caption().c_str(), static_cast<unsigned>(x), static_cast<unsigned>(y),
                                   static_cast<unsigned>(w), static_cast<unsigned>(h), flags);
        native.shaped = native.window != nullptr;
    }
    if (!native.window) native.window = SDL_CreateWindow(form.caption().c_str(), x, y, w, h, flags);
    if (!native.window)
        throw std::runtime_error(platform::trFormat("Fenster kann nicht geöffnet werden: %s", SDL_GetError()));
    nameWindow(native.window, form.caption());
    giveProgramIcon(native.window);
}

// Copies `source` of the picture into the window's buffer with its top-left pixel at `at` (in the
// game's pixels, enlarged by the display's factor).
void copyInto(SDL_Surface* target, const Picture& picture, Rect source, Point at) {
    const int scale = screen().scale();
    if (scale == 1) {
        SDL_Rect from = toSdl(source), to{at.x, at.y, source.width(), source.height()};
        SDL_BlitSurface(picture.surface(), &from, target, &to);
    } else {
        copyEnlarged(picture.surface(), source, target, at, scale);
    }
}

}  // namespace

void destroyWindow(Form& form) {
    Form::Native& native = *form.native();
    if (!native.window) return;
    SDL_DestroyWindow(native.window);
    native.window = nullptr;
    native.shaped = false;
    native.placed = false;
}

void shapeWindow(Form& form, const Picture& picture) {
    Form::Native& native = *form.native();
    if (!native.shaped) return;
    SDL_WindowShapeMode mode{};
    mode.mode = ShapeModeColorKey;
    mode.parameters.colorKey = SDL_Color{form.colorKey->r, form.colorKey->g, form.colorKey->b, 255};
    const int scale = screen().scale();
    if (scale == 1) {
        SDL_SetWindowShape(native.window, picture.surface(), &mode);
    } else {
        // The shape is cut from the picture as the window shows it.
        SDL_Surface* shape = enlarged(picture.surface(), scale);
        SDL_SetWindowShape(native.window, shape, &mode);
        SDL_FreeSurface(shape);
    }
    // A shaped window is opened off the screen until it has its first shape.
    if (!native.placed) SDL_SetWindowPosition(native.window, onDisplay(form.left()), onDisplay(form.top()));
    native.placed = true;
}

void copyToWindow(Form& form, const Picture& picture, const std::vector<Rect>& areas) {
    SDL_Surface* target = SDL_GetWindowSurface(form.native()->window);
    if (!target) return;
    for (Rect area : areas) copyInto(target, picture, area, Point{area.left, area.top});
    showInWindow(form, areas);
}

void copyBandToWindow(Form& form, const Picture& band, Rect area) {
    SDL_Surface* target = SDL_GetWindowSurface(form.native()->window);
    if (!target) return;
    copyInto(target, band, Rect{0, 0, area.width(), area.height()}, Point{area.left, area.top});
}

void showInWindow(Form& form, const std::vector<Rect>& areas) {
    Form::Native& native = *form.native();
    const int scale = screen().scale();
    std::vector<SDL_Rect> rects;
    rects.reserve(areas.size());
    for (Rect area : areas)
        rects.push_back(SDL_Rect{area.left * scale, area.top * scale, area.width() * scale, area.height() * scale});
    SDL_UpdateWindowSurfaceRects(native.window, rects.data(), static_cast<int>(rects.size()));
    ++native.presents;
}

Form* formOfWindow(Uint32 windowId) {
    for (Form* f : app().forms())
        if (windowOf(*f) && SDL_GetWindowID(windowOf(*f)) == windowId) return f;
    return nullptr;
}

void Form::setCaption(std::string utf8) {
    caption_ = std::move(utf8);
    if (SDL_Window* w = windowOf(*this)) {
        SDL_SetWindowTitle(w, caption_.c_str());
        nameWindow(w, caption_);
    }
}

void Form::setVisible(bool on) {
    if (on == visible()) {
        if (on) raise();
        return;
    }
    if (!on) {
        releaseCapture();
        dragging_ = false;
        SDL_Window* w = windowOf(*this);
        const bool hadKeyboard = w && SDL_GetKeyboardFocus() == w;
        destroyWindow(*this);
        band_ = Picture();
        Control::setVisible(false);
        // A window manager would hand the keyboard back to the owner; without one it would go
        // nowhere, and the owner's keys would do nothing.
        if (hadKeyboard && owner && owner->visible()) owner->takeKeyboard();
        return;
    }
    Control::setVisible(true);
    if (app().hasVideo()) {
        if (!windowOf(*this)) openWindow(*this);
        if (owner && windowOf(*owner)) makeDialogOf(windowOf(*this), windowOf(*owner));
        SDL_ShowWindow(windowOf(*this));
        SDL_RaiseWindow(windowOf(*this));
    }
    minimized_ = false;
    markDirty();
    if (onShow) onShow();
}

void Form::setSize(int width, int height) {
    Control::setSize(width, height);
    if (SDL_Window* w = windowOf(*this))
        SDL_SetWindowSize(w, onDisplay(std::max(1, width)), onDisplay(std::max(1, height)));
}

void Form::positionChanged() {
    SDL_Window* w = windowOf(*this);
    if (!w) return;
    // The window manager's own moves come back here too; they need no second move.
    int x = 0, y = 0;
    SDL_GetWindowPosition(w, &x, &y);
    if (x != onDisplay(left()) || y != onDisplay(top())) SDL_SetWindowPosition(w, onDisplay(left()), onDisplay(top()));
}

void Form::raise() {
    minimized_ = false;
    SDL_Window* w = windowOf(*this);
    if (!w) return;
    if (SDL_GetWindowFlags(w) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(w);
    SDL_RaiseWindow(w);
    raiseDialogs();
}

void Form::takeKeyboard() {
    SDL_Window* w = windowOf(*this);
    if (!w) return;
    SDL_RaiseWindow(w);
    SDL_SetWindowInputFocus(w);
}

Form* Form::shownDialog() const {
    Form* last = nullptr;
    for (Form* f : app().forms())
        if (f->owner == this && f->visible()) last = f;
    return last;
}

void Form::raiseDialogs() {
    for (Form* f : app().forms())
        if (f->owner == this && f->visible()) f->raise();
}

void Form::minimize() {
    minimized_ = true;
    if (SDL_Window* w = windowOf(*this)) SDL_MinimizeWindow(w);
}

bool Form::minimized() const {
    SDL_Window* w = windowOf(*this);
    return w ? (SDL_GetWindowFlags(w) & SDL_WINDOW_MINIMIZED) != 0 : minimized_;
}

unsigned long Form::nativeWindowId() const {
    SDL_Window* w = windowOf(*this);
    if (!w) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info)) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return static_cast<unsigned long>(info.info.x11.window);
#endif
    return 0;
}

}  // namespace ui
