#pragma once
// The display and the table of mouse pointers by number.
#include <map>
#include <memory>
#include <string_view>

namespace ui {

// On a big display the whole game is enlarged by a whole factor (see display_scale.h): width() and
// height() are the size the game lays itself out on, in its own pixels, and every position the
// toolkit hands to the game is in those pixels too.
class Screen {
public:
    static Screen& instance();
    int width() const;
    int height() const;
    // How many display pixels a side one pixel of the game takes, decided once per display size.
    int scale() const;
    // Headless runs and tests may pretend a display size (in display pixels).
    void setSizeOverride(int width, int height);
    void clearSizeOverride();

    // Registers the pointer resource `resource` (a 32 x 32 picture with its hot spot at (0, 0))
    // under `number`; controls name their pointer by that number.
    void registerCursor(int number, std::string_view resource);
    bool hasCursor(int number) const;
    // Shows pointer `number` now (cursor::none hides it).
    void applyCursor(int number);
    int currentCursor() const { return current_; }
    // Pointer position on the screen, in the game's pixels.
    int cursorX() const;
    int cursorY() const;

    // Toolkit internals: SDL video is closing, so its cursors are gone (they are made again on use).
    void videoClosed();

private:
    Screen();
    ~Screen();
    struct Pointer;
    int overrideW_ = 0, overrideH_ = 0;
    mutable int scale_ = 0;  // 0 until first asked for the present display
    int current_ = 0;
    std::map<int, std::unique_ptr<Pointer>> pointers_;
};

inline Screen& screen() { return Screen::instance(); }

}  // namespace ui
