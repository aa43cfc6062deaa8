#include "ui/font.h"
#include "ui/rendered_text_internal.h"

#include <cstdint>
#include <map>
#include <tuple>

namespace ui {
namespace {

class TextCache {
public:
    TextCache() = default;
    ~TextCache() { clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    SDL_Surface* get(TTF_Font* face, Color color, const std::string& utf8) {
        const Key key{face, color.r, color.g, color.b, utf8};
        if (const auto found = surfaces_.find(key); found != surfaces_.end()) return found->second;
        SDL_Surface* s = TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{color.r, color.g, color.b, 255});
        if (s == nullptr) return nullptr;
        // A window shows a bounded set of texts; when the counts and clock digits have cycled
        // through enough of them, start afresh rather than grow without end.
        const long long bytes = static_cast<long long>(s->pitch) * s->h;
        if (bytes_ + bytes > limitBytes) clear();
        bytes_ += bytes;
        surfaces_.emplace(key, s);
        return s;
    }

    // Every text rendered again from now on.
    void clear() {
        for (auto& [key, s] : surfaces_) SDL_FreeSurface(s);
        surfaces_.clear();
        bytes_ = 0;
    }

    long long bytes() const { return bytes_; }

private:
    using Key = std::tuple<TTF_Font*, std::uint8_t, std::uint8_t, std::uint8_t, std::string>;
    static constexpr long long limitBytes = 16 << 20;

    std::map<Key, SDL_Surface*> surfaces_;
    long long bytes_ = 0;
};

TextCache& textCache() {
    static TextCache cache;
    return cache;
}

}  // namespace

SDL_Surface* renderedText(TTF_Font* face, Color color, const std::string& utf8) {
    return textCache().get(face, color, utf8);
}

void forgetRenderedTexts() { textCache().clear(); }

long long renderedTextBytes() { return textCache().bytes(); }

}  // namespace ui
