#include "ui/font.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/translation.h"
#include "resources/resources.h"
#include "ui/font_internal.h"

namespace ui {
namespace {

std::string lowerCase(std::string_view s) {
    std::string out(s);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The Windows families the game names, each standing for the embedded Liberation family of the same
// metrics; anything else is shown in the sans-serif face, as Windows falls back to its own.
std::string familyFile(const Font& font) {
    static const std::map<std::string, std::string> families = {
        {"arial", "LiberationSans"},   {"ms sans serif", "LiberationSans"},    {"tahoma", "LiberationSans"},
        {"verdana", "LiberationSans"}, {"times new roman", "LiberationSerif"}, {"courier new", "LiberationMono"},
    };
    const auto found = families.find(lowerCase(font.name));
    const std::string family = found == families.end() ? "LiberationSans" : found->second;
    return family + (font.bold ? "-Bold.ttf" : "-Regular.ttf");
}

// The faces opened so far, by file and pixel size; closed when the program ends.
class FaceCache {
public:
    FaceCache() {
        if (TTF_Init() != 0)
            throw std::runtime_error(platform::trFormat("Schriften nicht verfügbar: %s", TTF_GetError()));
    }
    ~FaceCache() {
        for (auto& [key, face] : faces_) TTF_CloseFont(face);
        TTF_Quit();
    }
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;

    TTF_Font* face(const std::string& file, int size) {
        const auto found = faces_.find({file, size});
        if (found != faces_.end()) return found->second;
        const auto bytes = resources::find(resources::Kind::font, file);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        TTF_Font* opened = TTF_OpenFontRW(rw, 1, size);
        if (opened == nullptr)
            throw std::runtime_error(
                platform::trFormat("Schrift %s kann nicht geöffnet werden: %s", file.c_str(), TTF_GetError()));
        faces_.emplace(std::pair{file, size}, opened);
        return opened;
    }

private:
    std::map<std::pair<std::string, int>, TTF_Font*> faces_;
};

}  // namespace

int Font::pointsToPixels(int points) {
    // Rounded like the classic MulDiv(points, 96, 72).
    return (points * 96 + 36) / 72;
}

Font Font::pixels(std::string name, int height, bool bold, Color color) {
    return Font{std::move(name), height, bold, color};
}

Font Font::points(std::string name, int points, bool bold, Color color) {
    return Font{std::move(name), pointsToPixels(points), bold, color};
}

TTF_Font* ttfFont(const Font& font) {
    static FaceCache cache;
    // SDL_ttf sizes at 72 dpi, so its point size is the em height in pixels.
    return cache.face(familyFile(font), std::max(1, font.height));
}

}  // namespace ui
