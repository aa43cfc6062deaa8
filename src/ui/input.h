#pragma once
// Mouse buttons, modifier state and key codes as the game's handlers receive them. Key codes are the
// classic virtual-key numbers: letters are their upper-case ASCII code, digits their ASCII code.

namespace ui {

enum class MouseButton { left, right, middle };

// Bit set of modifier keys and held mouse buttons.
enum Shift : unsigned {
    shiftNone = 0,
    shiftShift = 1,
    shiftAlt = 2,
    shiftCtrl = 4,
    shiftLeft = 8,
    shiftRight = 16,
    shiftMiddle = 32,
    shiftDouble = 64,   // the press is the second of a double click; its release is no click
    shiftKeypad = 128,  // the key is one of the numeric keypad's (its Enter has the same code as the other)
};
using ShiftState = unsigned;

namespace key {
constexpr int back = 8;
constexpr int tab = 9;
constexpr int enter = 13;
constexpr int shift = 16;
constexpr int control = 17;
constexpr int alt = 18;
constexpr int pause = 19;
constexpr int escape = 27;
constexpr int space = 32;
constexpr int pageUp = 33;
constexpr int pageDown = 34;
constexpr int end = 35;
constexpr int home = 36;
constexpr int left = 37;
constexpr int up = 38;
constexpr int right = 39;
constexpr int down = 40;
constexpr int insert = 45;
constexpr int del = 46;
constexpr int f1 = 112;  // f1 + n - 1 is Fn, up to F12
constexpr int f4 = 115;
constexpr int f12 = 123;
constexpr int numpad0 = 96;  // numpad0 + n is the keypad digit n
}  // namespace key

// Cursor numbers: the game registers its own pointers at positive numbers (Screen::registerCursor).
namespace cursor {
constexpr int inherit = 0;      // use the parent's pointer (the form's: the system arrow)
constexpr int none = -1;        // no pointer shown
constexpr int hourglass = -11;  // the system's busy pointer
}  // namespace cursor

}  // namespace ui
