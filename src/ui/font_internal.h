#pragma once
// The TrueType face behind a Font, opened once per file and kept for the whole run, set to the
// font's pixel size: valid for that size until the next call.
#include <SDL_ttf.h>

#include "font.h"

namespace ui {

// Never null: throws std::runtime_error when the face cannot be opened.
TTF_Font* ttfFont(const Font& font);
// The pixel size ttfFont sets for the font.
int ttfSize(const Font& font);

}  // namespace ui
