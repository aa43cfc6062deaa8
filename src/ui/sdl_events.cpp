// SDL's events turned into the form calls the game's handlers see.
#include <optional>

#include "application.h"
#include "display_scale.h"
#include "screen.h"
#include "window_internal.h"

namespace ui {

namespace {

ShiftState shiftState(Uint32 buttons, Uint16 mod = SDL_GetModState()) {
    ShiftState s = shiftNone;
    if (mod & KMOD_SHIFT) s |= shiftShift;
    if (mod & KMOD_ALT) s |= shiftAlt;
    if (mod & KMOD_CTRL) s |= shiftCtrl;
    if (buttons & SDL_BUTTON_LMASK) s |= shiftLeft;
    if (buttons & SDL_BUTTON_RMASK) s |= shiftRight;
    if (buttons & SDL_BUTTON_MMASK) s |= shiftMiddle;
    return s;
}

std::optional<MouseButton> mouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::left;
    case SDL_BUTTON_RIGHT: return MouseButton::right;
    case SDL_BUTTON_MIDDLE: return MouseButton::middle;
    default: return std::nullopt;
    }
}

// SDL reports positions in display pixels; the game works in its own.
int game(int displayPixels) { return toGamePixels(displayPixels, screen().scale()); }

const char* controlCharacter(int key) {
    switch (key) {
    case key::enter: return "\r";
    case key::escape: return "\x1b";
    case key::back: return "\b";
    default: return nullptr;
    }
}

// The form that takes input from this window: while a modal loop runs, only its form does.
Form* inputForm(Uint32 windowId) {
    Form* f = formOfWindow(windowId);
    Form* modal = modalForm();
    return modal && f != modal ? nullptr : f;
}

// The form that takes the keyboard: while a modal loop runs its form has it, whichever of our
// windows the window manager (or a missing one) gave the focus to; otherwise the window that shows
// on top, a dialog rather than the window it belongs to.
Form* keyForm(Uint32 windowId) {
    if (Form* modal = modalForm()) return modal;
    Form* f = formOfWindow(windowId);
    while (f && f->shownDialog()) f = f->shownDialog();
    return f;
}

// The form that takes the pointer: a form being dragged follows it wherever SDL thinks it is.
Form* pointerForm(Uint32 windowId) {
    for (Form* f : app().forms())
        if (f->dragging()) return f;
    return inputForm(windowId);
}

void dispatchWindowEvent(const SDL_WindowEvent& e) {
    Form* f = formOfWindow(e.windowID);
    if (!f) return;
    Application& a = app();
    switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
        // The window's buffer is still right (once pending changes are in); the screen only needs it again.
        if (!f->visible()) break;
        f->present();
        showInWindow(*f, {Rect{0, 0, f->width(), f->height()}});
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: f->markDirty(); break;
    case SDL_WINDOWEVENT_MOVED: f->setPosition(game(e.data1), game(e.data2)); break;
    case SDL_WINDOWEVENT_ENTER: {
        // A window that opens under a resting pointer shows the right pointer at once.
        int x = 0, y = 0;
        const Uint32 buttons = SDL_GetMouseState(&x, &y);
        if (f == pointerForm(e.windowID)) f->mouseMove(shiftState(buttons), game(x), game(y));
        break;
    }
    case SDL_WINDOWEVENT_LEAVE: f->mouseLeave(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // A window with a question open hands the keyboard on to it.
        f->raiseDialogs();
        a.focusChanged(f, true);
        if (f->onActivate) f->onActivate();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        a.focusChanged(f, false);
        if (f->onDeactivate) f->onDeactivate();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (f == a.mainForm) a.minimizedByWindowManager();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (f == a.mainForm && a.minimized()) a.restored();
        f->raiseDialogs();
        f->markDirty();
        break;
    case SDL_WINDOWEVENT_CLOSE: f->close(); break;
    default: break;
    }
}

}  // namespace

void dispatchSdlEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (Form* f = pointerForm(e.motion.windowID))
            f->mouseMove(shiftState(e.motion.state), game(e.motion.x), game(e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        Form* f = pointerForm(e.button.windowID);
        const auto b = mouseButton(e.button.button);
        if (!f || !b) break;
        // SDL's button state is that after every event pumped so far; the event itself tells
        // whether its own button is down.
        Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
        if (e.type == SDL_MOUSEBUTTONDOWN)
            buttons |= SDL_BUTTON(e.button.button);
        else
            buttons &= ~SDL_BUTTON(e.button.button);
        ShiftState s = shiftState(buttons);
        // Every second press of a quick series is a double click, as the game's handlers know it.
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.clicks >= 2 && e.button.clicks % 2 == 0) s |= shiftDouble;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // A click on a window keeps its dialogs above it, whatever the window manager did.
            f->raiseDialogs();
            f->mouseDown(*b, s, game(e.button.x), game(e.button.y));
        } else {
            f->mouseUp(*b, s, game(e.button.x), game(e.button.y));
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        Form* f = inputForm(e.wheel.windowID);
        const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (!f || notches == 0) break;
        int x = 0, y = 0;
        const Uint32 buttons = SDL_GetMouseState(&x, &y);
        f->mouseWheel(notches, shiftState(buttons), game(x), game(y));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        Form* f = keyForm(e.key.windowID);
        const int key = virtualKey(e.key.keysym.sym);
        if (!f || key == 0) break;
        ShiftState s = shiftState(SDL_GetMouseState(nullptr, nullptr), e.key.keysym.mod);
        if (e.key.keysym.scancode >= SDL_SCANCODE_KP_DIVIDE && e.key.keysym.scancode <= SDL_SCANCODE_KP_PERIOD)
            s |= shiftKeypad;
        if (e.type == SDL_KEYUP) {
            f->keyUp(key, s);
            break;
        }
        f->keyDown(key, s);
        // These keys type a character of their own, which SDL's text input leaves out; the game's
        // key-press handlers look for them.
        if (const char* typed = controlCharacter(key)) f->textInput(typed);
        break;
    }
    case SDL_TEXTINPUT:
        if (Form* f = keyForm(e.text.windowID)) f->textInput(e.text.text);
        break;
    case SDL_WINDOWEVENT: dispatchWindowEvent(e.window); break;
    case SDL_QUIT:
        if (app().mainForm)
            app().mainForm->close();
        else
            app().terminate();
        break;
    default: break;
    }
}

int virtualKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return key::f1 + (k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return key::numpad0 + 1 + (k - SDLK_KP_1);
    switch (k) {
    case SDLK_BACKSPACE: return key::back;
    case SDLK_TAB: return key::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::control;
    case SDLK_LALT:
    case SDLK_RALT: return key::alt;
    case SDLK_PAUSE: return key::pause;
    case SDLK_ESCAPE: return key::escape;
    case SDLK_SPACE: return key::space;
    case SDLK_PAGEUP: return key::pageUp;
    case SDLK_PAGEDOWN: return key::pageDown;
    case SDLK_END: return key::end;
    case SDLK_HOME: return key::home;
    case SDLK_LEFT: return key::left;
    case SDLK_UP: return key::up;
    case SDLK_RIGHT: return key::right;
    case SDLK_DOWN: return key::down;
    case SDLK_INSERT: return key::insert;
    case SDLK_DELETE: return key::del;
    case SDLK_KP_0: return key::numpad0;
    default: return 0;
    }
}

}  // namespace ui
