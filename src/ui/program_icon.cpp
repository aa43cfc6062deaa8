#include "program_icon_internal.h"

#include <png.h>

#include <algorithm>
#include <string>

#include "resources/resources.h"

namespace ui {

namespace {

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
        try {
            sizes.push_back({std::stoi(name.substr(dash + 1)), name});
        } catch (const std::exception&) {
        }
    }
    std::ranges::sort(sizes, {}, &IconSize::edge);
    return sizes;
}

// Appends one size in _NET_WM_ICON's layout; a file that does not decode adds nothing.
void appendIcon(std::vector<long>& out, const std::string& name) {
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
    out.push_back(static_cast<long>(image.width));
    out.push_back(static_cast<long>(image.height));
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned long argb = 0;
        for (std::size_t k = 0; k < 4; ++k) argb = argb << 8 | pixels[i + k];
        out.push_back(static_cast<long>(argb));
    }
}

std::vector<long> decodeIcons() {
    std::vector<long> icon;
    for (const IconSize& size : iconSizes()) appendIcon(icon, size.name);
    return icon;
}

}  // namespace

const std::vector<long>& netWmIcon() {
    static const std::vector<long> icon = decodeIcons();
    return icon;
}

}  // namespace ui
