#include "ui/font.h"
#include "ui/rendered_text_internal.h"

#include <cstdint>
#include <map>
#include <tuple>

namespace ui {
namespace {

// Only the alpha of a blended rendering is drawn with: it is kept alone, a quarter of the bytes.
SDL_Surface* coverage(SDL_Surface* blended) {
    if (blended == nullptr) return nullptr;
    SDL_Surface* alpha = SDL_CreateRGBSurfaceWithFormat(0, blended->w, blended->h, 8, SDL_PIXELFORMAT_INDEX8);
    if (alpha != nullptr) {
        const SDL_PixelFormat* f = blended->format;
        for (int y = 0; y < blended->h; ++y) {
            const auto* from =
                reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(blended->pixels) + y * blended->pitch);
            auto* to = static_cast<std::uint8_t*>(alpha->pixels) + y * alpha->pitch;
            for (int x = 0; x < blended->w; ++x) to[x] = static_cast<std::uint8_t>((from[x] & f->Amask) >> f->Ashift);
        }
    }
    SDL_FreeSurface(blended);
    return alpha;
}

class TextCache {
public:
    TextCache() = default;
    ~TextCache() { clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    SDL_Surface* get(TTF_Font* face, int size, const std::string& utf8) {
        const Key key{face, size, utf8};
        if (const auto found = surfaces_.find(key); found != surfaces_.end()) return found->second;
        SDL_Surface* s = coverage(TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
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
    using Key = std::tuple<TTF_Font*, int, std::string>;
    static constexpr long long limitBytes = 16 << 20;

    std::map<Key, SDL_Surface*> surfaces_;
    long long bytes_ = 0;
};

TextCache& textCache() {
    static TextCache cache;
    return cache;
}

}  // namespace

SDL_Surface* renderedText(TTF_Font* face, int size, const std::string& utf8) {
    return textCache().get(face, size, utf8);
}

void forgetRenderedTexts() { textCache().clear(); }

long long renderedTextBytes() { return textCache().bytes(); }

}  // namespace ui
