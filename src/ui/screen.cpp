#include "screen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "application.h"
#include "display_scale.h"
#include "form.h"
#include "input.h"
#include "platform/translation.h"
#include "resources/resources.h"
#include "scaled_pixels.h"
#include "window_internal.h"

namespace ui {

namespace {

// What SDL's dummy display reports, so headless runs see the same screen with or without it.
constexpr int headlessWidth = 1024;
constexpr int headlessHeight = 768;

SDL_Rect displayBounds() {
    SDL_Rect r{0, 0, headlessWidth, headlessHeight};
    if (app().hasVideo()) SDL_GetDisplayBounds(0, &r);
    return r;
}

// SDL keeps the pointer's screen position from XInput's motion reports, which not every X server
// sends (Xvfb with synthetic input does not); the X server itself always knows.
bool queryX11Pointer(Point& p) {
    for (Form* f : app().forms()) {
        SDL_Window* w = f->native()->window;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) continue;
        Display* display = info.info.x11.display;
        ::Window root = 0, child = 0;
        int windowX = 0, windowY = 0;
        unsigned int mask = 0;
        return XQueryPointer(display, DefaultRootWindow(display), &root, &child, &p.x, &p.y, &windowX, &windowY, &mask);
    }
    return false;
}

Point pointerOnDisplay() {
    Point p;
    if (!app().hasVideo() || queryX11Pointer(p)) return p;
    SDL_GetGlobalMouseState(&p.x, &p.y);
    return p;
}

std::string_view chosenScale() {
    const char* chosen = std::getenv("ZELMO_SCALE");
    return chosen ? chosen : "";
}

// Every pointer of the game points with its top left pixel.
constexpr Point hotSpot{0, 0};

// The pointer as big as the rest of the game, its hot spot enlarged with it.
SDL_Cursor* makeCursor(SDL_Surface* image, int scale) {
    if (scale == 1) return SDL_CreateColorCursor(image, hotSpot.x, hotSpot.y);
    SDL_Surface* big = enlarged(image, scale);
    SDL_Cursor* cursor = SDL_CreateColorCursor(big, hotSpot.x * scale, hotSpot.y * scale);
    SDL_FreeSurface(big);
    return cursor;
}

}  // namespace

// A pointer of the table: its picture (kept, so the SDL cursor can be made whenever video is up)
// and the SDL cursor made from it.
struct Screen::Pointer {
    SDL_Surface* image = nullptr;  // nullptr for the system's own pointers
    SDL_Cursor* cursor = nullptr;
    ~Pointer() {
        if (image) SDL_FreeSurface(image);
    }
};

Screen::Screen() = default;
Screen::~Screen() = default;

Screen& Screen::instance() {
    static Screen screen;
    return screen;
}

int Screen::width() const { return (overrideW_ > 0 ? overrideW_ : displayBounds().w) / scale(); }

int Screen::height() const { return (overrideH_ > 0 ? overrideH_ : displayBounds().h) / scale(); }

int Screen::scale() const {
    if (scale_ != 0) return scale_;
    const SDL_Rect display = displayBounds();
    const int scale =
        displayScale(overrideW_ > 0 ? overrideW_ : display.w, overrideH_ > 0 ? overrideH_ : display.h, chosenScale());
    // Once the windows are laid out at a factor, it stays for the run; a display that is not open
    // yet has told nothing.
    if (app().hasVideo() || overrideW_ > 0) scale_ = scale;
    return scale;
}

void Screen::setSizeOverride(int width, int height) {
    overrideW_ = width;
    overrideH_ = height;
    scale_ = 0;
}

void Screen::clearSizeOverride() { setSizeOverride(0, 0); }

void Screen::registerCursor(int number, std::string_view resource) {
    const auto bytes = resources::find(resources::Kind::cursor, resource);
    SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded)
        throw std::runtime_error(
            platform::trFormat("Der Mauszeiger %s ist kein Bild: %s", std::string(resource).c_str(), SDL_GetError()));
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!image)
        throw std::runtime_error(platform::trFormat("Der Mauszeiger %s kann nicht umgewandelt werden: %s",
                                                    std::string(resource).c_str(), SDL_GetError()));
    auto pointer = std::make_unique<Pointer>();
    pointer->image = image;
    if (current_ == number) current_ = cursor::inherit;  // shown again from the new picture on next use
    pointers_[number] = std::move(pointer);
}

bool Screen::hasCursor(int number) const {
    const auto it = pointers_.find(number);
    return it != pointers_.end() && it->second->image;
}

void Screen::applyCursor(int number) {
    if (number == current_) return;
    current_ = number;
    if (!app().hasVideo()) return;
    if (number == cursor::none) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_Cursor* shown = SDL_GetDefaultCursor();
    if (number == cursor::hourglass) {
        auto& busy = pointers_[cursor::hourglass];
        if (!busy) busy = std::make_unique<Pointer>();
        if (!busy->cursor) busy->cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
        if (busy->cursor) shown = busy->cursor;
    } else if (auto it = pointers_.find(number); it != pointers_.end()) {
        Pointer& p = *it->second;
        if (!p.cursor) p.cursor = makeCursor(p.image, scale());
        if (p.cursor) shown = p.cursor;
    }
    SDL_SetCursor(shown);
    SDL_ShowCursor(SDL_ENABLE);
}

int Screen::cursorX() const { return toGamePixels(pointerOnDisplay().x, scale()); }

int Screen::cursorY() const { return toGamePixels(pointerOnDisplay().y, scale()); }

void Screen::videoClosed() {
    // SDL frees its cursors itself when video closes.
    for (auto& [number, pointer] : pointers_) pointer->cursor = nullptr;
    current_ = cursor::inherit;
}

}  // namespace ui
