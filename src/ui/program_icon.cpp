/*
 * Turns the embedded PNG icons into the number sequence of the _NET_WM_ICON window property.
 * netWmIcon() goes through the sizes in ascending order; putIcon() decodes one image completely
 * and passes on its dimensions, then its pixels in parts. The receiver has to append the parts in
 * the order they arrive.
 */
#include "program_icon_internal.h"

#include <png.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "resources/resources.h"

namespace ui {

namespace {

// The edge is the number after the last dash of the name and serves only for sorting; the
// dimensions handed over come from the PNG itself.
struct IconSize {
    int edge;
    std::string name;
};

// The embedded sizes ("zelmo-32", "zelmo-48", ...), smallest first.
std::vector<IconSize> iconSizes() {
    std::vector<IconSize> sizes;
    for (const std::string& name : resources::names(resources::Kind::icon)) {
        const auto dash = name.rfind('-');
        if (dash == std::string::npos) continue;
        // std::stoi throws when no number follows the dash or it is too large; such a name is
        // skipped.
        try {
            sizes.push_back({std::stoi(name.substr(dash + 1)), name});
        } catch (const std::exception&) {
        }
    }
    std::ranges::sort(sizes, {}, &IconSize::edge);
    return sizes;
}

// One size in _NET_WM_ICON's layout, handed to `put` a few rows at a time; a file that does not
// decode hands over nothing.
void putIcon(const std::string& name, const std::function<void(std::span<const long>)>& put) {
    const auto bytes = resources::find(resources::Kind::icon, name);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return;
    image.format = PNG_FORMAT_ARGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return;
    }
    const long size[] = {static_cast<long>(image.width), static_cast<long>(image.height)};
    put(size);
    constexpr std::size_t rowsAtOnce = 32;
    // A 48 x 48 icon has 2304 pixels and goes out as one part of 1536 values and a last one of
    // 768.
    const std::size_t partLength = rowsAtOnce * image.width;
    std::vector<long> part;
    part.reserve(partLength);
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned long argb = 0;
        // The bytes lie in the order alpha, red, green, blue, so FF 10 20 30 becomes 0xFF102030.
        for (std::size_t k = 0; k < 4; ++k) argb = argb << 8 | pixels[i + k];
        part.push_back(static_cast<long>(argb));
        if (part.size() == partLength || i + 4 >= pixels.size()) {
            // The span is valid only during the call, as the buffer is reused for the next part.
            put(part);
            part.clear();
        }
    }
}

}  // namespace

void netWmIcon(const std::function<void(std::span<const long>)>& put) {
    for (const IconSize& size : iconSizes()) putIcon(size.name, put);
}

}  // namespace ui
