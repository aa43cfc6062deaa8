#pragma once
// The program icon the desktop entry uses, decoded from the embedded PNG files whenever a window
// is given it: the window system keeps the icon, so the program keeps none of it.
#include <functional>
#include <span>

namespace ui {

// Every size of the icon, smallest first, as _NET_WM_ICON wants it: width, height, then one ARGB
// value per pixel, row by row. It is handed to `put` in consecutive parts, so that no more than a
// few rows of it are held at a time; nothing when no icon is embedded or none can be decoded.
void netWmIcon(const std::function<void(std::span<const long>)>& put);

}  // namespace ui
