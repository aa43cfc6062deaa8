#pragma once
// The TrueType face behind a Font, opened once per file and pixel size and kept for the whole run.
#include <SDL_ttf.h>

#include "font.h"

namespace ui {

// Never null: throws std::runtime_error when the face cannot be opened.
TTF_Font* ttfFont(const Font& font);

}  // namespace ui
