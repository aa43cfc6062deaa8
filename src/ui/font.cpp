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

// One face for each file, opened when first asked for and set to the pixel size asked for each time:
// every face costs its own copy of the file's layout tables, and the game draws a family in a dozen
// sizes. Closed when the program ends.
class FaceCache {
public:
    FaceCache() {
        if (TTF_Init() != 0)
            throw std::runtime_error(platform::trFormat("Schriften nicht verfügbar: %s", TTF_GetError()));
    }
    ~FaceCache() {
        for (auto& [file, face] : faces_) TTF_CloseFont(face.font);
        TTF_Quit();
    }
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;

    TTF_Font* face(const std::string& file, int size) {
        auto found = faces_.find(file);
        if (found == faces_.end()) found = faces_.emplace(file, Face{open(file, size), size}).first;
        Face& face = found->second;
        if (face.size != size) {
            if (TTF_SetFontSize(face.font, size) != 0)
                throw std::runtime_error(
                    platform::trFormat("Schrift %s kann nicht geöffnet werden: %s", file.c_str(), TTF_GetError()));
            face.size = size;
        }
        return face.font;
    }

private:
    struct Face {
        TTF_Font* font;
        int size;
    };

    static TTF_Font* open(const std::string& file, int size) {
        const auto bytes = resources::find(resources::Kind::font, file);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        TTF_Font* opened = TTF_OpenFontRW(rw, 1, size);
        if (opened == nullptr)
            throw std::runtime_error(
                platform::trFormat("Schrift %s kann nicht geöffnet werden: %s", file.c_str(), TTF_GetError()));
        return opened;
    }

    std::map<std::string, Face> faces_;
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

// SDL_ttf sizes at 72 dpi, so its point size is the em height in pixels.
int ttfSize(const Font& font) { return std::max(1, font.height); }

TTF_Font* ttfFont(const Font& font) {
    static FaceCache cache;
    return cache.face(familyFile(font), ttfSize(font));
}

}  // namespace ui
