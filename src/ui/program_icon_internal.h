#pragma once
// The program icon the desktop entry uses, decoded from the embedded PNG files once.
#include <vector>

namespace ui {

// Every size of the icon, smallest first, as _NET_WM_ICON wants it: width, height, then one ARGB
// value per pixel, row by row. Empty when no icon is embedded or none can be decoded.
const std::vector<long>& netWmIcon();

}  // namespace ui
