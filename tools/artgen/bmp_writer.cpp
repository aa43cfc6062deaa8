/*
 * Encodes pictures as BMP files with 24, 8 or 32 bits per pixel, and as PNG through cairo. Each
 * BMP is built completely in a Bytes buffer, in the order file header, info header, colour table
 * or masks, pixel rows from the bottom up, and then saved in one go. Colour reduction counts the
 * distinct colours, cuts them down to a palette if there are too many, and maps each to its
 * nearest entry; the 8-bit writer and the reduced pictures share that path. A failed write ends in
 * an exception.
 */
#include "bmp_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

class Bytes {
public:
    void u8(unsigned v) { data.push_back(static_cast<char>(v & 255)); }
    // Low byte first, whatever the byte order of the host; u32 builds on this, so 0x00FF0000 is
    // stored as 00 00 FF 00. The mask in u8 drops the higher bits.
    void u16(unsigned v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void startRow() { rowStart = data.size(); }
    // Padding is counted from the start of the row and not of the buffer, because the headers
    // before it take 54 bytes, which is no multiple of four.
    void endRow() {
        while ((data.size() - rowStart) % 4) u8(0);
    }
    std::size_t rowStart = 0;
    std::vector<char> data;
};

void save(const Bytes& b, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out.write(b.data.data(), static_cast<std::streamsize>(b.data.size()));
    // A stream that could not be opened stays in its failed state, so this check covers opening as
    // well as writing.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// words, 16 bytes. It must agree with the padding from endRow, since the header sizes are computed
// from it.
int rowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

void fileHeader(Bytes& b, std::uint32_t fileSize, std::uint32_t pixelOffset) {
    b.u8('B');
    b.u8('M');
    b.u32(fileSize);
    b.u32(0);
    b.u32(pixelOffset);
}

// Writes 40 bytes whatever size says. A caller that announces a longer header must append the rest
// itself, as writeBmp32 does with 84 more bytes for its 124.
void infoHeader(Bytes& b, const Image& img, int bits, std::uint32_t compression, std::uint32_t colours,
                std::uint32_t size) {
    b.u32(size);
    b.u32(static_cast<std::uint32_t>(img.width()));
    b.u32(static_cast<std::uint32_t>(img.height()));  // positive: rows stored bottom-up
    b.u16(1);
    b.u16(static_cast<unsigned>(bits));
    b.u32(compression);
    b.u32(static_cast<std::uint32_t>(rowBytes(img.width(), bits) * img.height()));
    b.u32(2835);  // 72 dpi
    b.u32(2835);
    b.u32(colours);
    b.u32(colours);
}

Pixel opaque(const Image& img, int x, int y) {
    Pixel p = img.get(x, y);
    if (p.a != 255) {  // laid over black, as an opaque file can only hold
        // Scales by alpha and truncates: 200 at alpha 128 becomes 25600 / 255 = 100.
        p.r = static_cast<std::uint8_t>(p.r * p.a / 255);
        p.g = static_cast<std::uint8_t>(p.g * p.a / 255);
        p.b = static_cast<std::uint8_t>(p.b * p.a / 255);
        p.a = 255;
    }
    return p;
}

using Colour = std::array<int, 3>;
struct Counted {
    Colour c;
    long n;
};

// Median cut: split the box with the widest spread at its weighted median until there are 256.
std::vector<Colour> palette(const std::vector<Counted>& colours, std::size_t count) {
    std::vector<std::vector<Counted>> boxes{colours};
    // Returns the largest channel range in the box and sets axis to that channel. Starting at -1
    // means axis is set even when every range is 0; on a tie the earlier channel wins.
    auto spread = [](const std::vector<Counted>& box, int& axis) {
        int best = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (const auto& e : box) {
                lo = std::min(lo, e.c[k]);
                hi = std::max(hi, e.c[k]);
            }
            if (hi - lo > best) {
                best = hi - lo;
                axis = k;
            }
        }
        return best;
    };
    while (boxes.size() < count) {
        int pick = -1, axis = 0, widest = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int a = 0;
            // A box with a single colour counts as 0 and is never picked, so every split has at
            // least two entries to share out.
            const int s = boxes[i].size() > 1 ? spread(boxes[i], a) : 0;
            if (s > widest) {
                widest = s;
                pick = static_cast<int>(i);
                axis = a;
            }
        }
        if (pick < 0) break;
        auto box = std::move(boxes[static_cast<std::size_t>(pick)]);
        std::sort(box.begin(), box.end(), [axis](const Counted& a, const Counted& b) { return a.c[axis] < b.c[axis]; });
        long total = 0;
        for (const auto& e : box) total += e.n;
        long run = 0;
        std::size_t cut = 1;
        // Stops before the last entry so that neither half is empty. With counts 1, 1, 8 the run
        // reaches only 2 of 10, and the cut falls at 2: two rare colours on one side, the common
        // one on the other.
        for (std::size_t i = 0; i + 1 < box.size(); ++i) {
            run += box[i].n;
            cut = i + 1;
            if (run * 2 >= total) break;
        }
        boxes[static_cast<std::size_t>(pick)] = {box.begin(), box.begin() + static_cast<std::ptrdiff_t>(cut)};
        boxes.emplace_back(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
    }
    std::vector<Colour> out;
    for (const auto& box : boxes) {
        double s[3] = {0, 0, 0};
        long n = 0;
        for (const auto& e : box) {
            for (int k = 0; k < 3; ++k) s[k] += e.c[k] * static_cast<double>(e.n);
            n += e.n;
        }
        // The mean is weighted by pixel count, so common colours pull the entry towards
        // themselves; adding 0.5 rounds to the nearest integer.
        out.push_back(
            {static_cast<int>(s[0] / n + 0.5), static_cast<int>(s[1] / n + 0.5), static_cast<int>(s[2] / n + 0.5)});
    }
    return out;
}

struct Indexed {
    std::vector<Colour> colours;
    std::vector<std::uint8_t> index;  // row-major, top row first
};

// The count must not exceed 256, because palette positions are stored in one byte.
Indexed indexed(const Image& img, std::size_t count = 256) {
    std::map<Colour, long> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Pixel p = opaque(img, x, y);
            ++counts[{p.r, p.g, p.b}];
        }
    std::vector<Counted> all;
    for (const auto& [c, n] : counts) all.push_back({c, n});
    Indexed out;
    // With few enough colours the palette is exact: each colour finds itself at distance 0 and the
    // picture is unchanged.
    if (all.size() <= count) {
        for (const auto& e : all) out.colours.push_back(e.c);
    } else {
        out.colours = palette(all, count);
    }
    // Searched once per distinct colour instead of once per pixel, which then needs only a lookup.
    std::map<Colour, std::uint8_t> nearest;
    for (const auto& [c, n] : counts) {
        int best = 0;
        long bestDistance = -1;
        for (std::size_t i = 0; i < out.colours.size(); ++i) {
            const auto& q = out.colours[i];
            // Squared distance with green weighted most and blue least: a difference of 10 costs
            // 400 in green, 300 in red and 200 in blue.
            const long d = 3L * (c[0] - q[0]) * (c[0] - q[0]) + 4L * (c[1] - q[1]) * (c[1] - q[1]) +
                           2L * (c[2] - q[2]) * (c[2] - q[2]);
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        nearest[c] = static_cast<std::uint8_t>(best);
    }
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Pixel p = opaque(img, x, y);
            out.index.push_back(nearest[{p.r, p.g, p.b}]);
        }
    return out;
}

}  // namespace

void writeBmp24(const Image& img, const std::string& path) {
    const int stride = rowBytes(img.width(), 24);
    const std::uint32_t pixels = static_cast<std::uint32_t>(stride * img.height());
    Bytes b;
    fileHeader(b, 54 + pixels, 54);
    infoHeader(b, img, 24, 0, 0, 40);
    for (int y = img.height() - 1; y >= 0; --y) {
        b.startRow();
        for (int x = 0; x < img.width(); ++x) {
            const Pixel p = opaque(img, x, y);
            b.u8(p.b);
            b.u8(p.g);
            b.u8(p.r);
        }
        b.endRow();
    }
    save(b, path);
}

void writeBmp8(const Image& img, const std::string& path) {
    const Indexed ix = indexed(img);
    const int stride = rowBytes(img.width(), 8);
    // The table is always written with 256 entries of four bytes, so pixels start at 54 + 1024 =
    // 1078. Unused entries are filled with black below to keep that offset true.
    const std::uint32_t offset = 54 + 4 * 256;
    Bytes b;
    fileHeader(b, offset + static_cast<std::uint32_t>(stride * img.height()), offset);
    infoHeader(b, img, 8, 0, 256, 40);
    for (std::size_t i = 0; i < 256; ++i) {
        const Colour c = i < ix.colours.size() ? ix.colours[i] : Colour{0, 0, 0};
        b.u8(static_cast<unsigned>(c[2]));
        b.u8(static_cast<unsigned>(c[1]));
        b.u8(static_cast<unsigned>(c[0]));
        b.u8(0);
    }
    for (int y = img.height() - 1; y >= 0; --y) {
        b.startRow();
        for (int x = 0; x < img.width(); ++x) b.u8(ix.index[static_cast<std::size_t>(y * img.width() + x)]);
        b.endRow();
    }
    save(b, path);
}

Image reducedTo256Colours(const Image& img) { return reducedColours(img, 256); }

Image reducedColours(const Image& img, int colours) {
    Image opaqueCopy = img.copy();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Pixel p = img.get(x, y);
            // Colours are reduced as if solid; with the real alpha, indexed would darken them
            // towards black. The original alpha goes back in when the result is put together.
            p.a = 255;
            opaqueCopy.set(x, y, p);
        }
    const Indexed ix = indexed(opaqueCopy, static_cast<std::size_t>(colours));
    Image out(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Colour& c = ix.colours[ix.index[static_cast<std::size_t>(y * img.width() + x)]];
            out.set(x, y,
                    {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2]),
                     img.get(x, y).a});
        }
    return out;
}

void writeBmp32(const Image& img, const std::string& path) {
    const std::uint32_t header = 124;  // BITMAPV5HEADER: the masks say which byte is alpha
    const std::uint32_t offset = 14 + header;
    const std::uint32_t pixels = static_cast<std::uint32_t>(4 * img.width() * img.height());
    Bytes b;
    fileHeader(b, offset + pixels, offset);
    infoHeader(b, img, 32, 3, 0, header);
    // These masks match the byte order of the pixel loop: blue in the lowest byte, then green, red
    // and alpha.
    b.u32(0x00FF0000);
    b.u32(0x0000FF00);
    b.u32(0x000000FF);
    b.u32(0xFF000000);
    b.u32(0x73524742);                     // 'sRGB'
    for (int i = 0; i < 9; ++i) b.u32(0);  // end points, unused with sRGB
    b.u32(0);
    b.u32(0);
    b.u32(0);  // gamma
    b.u32(4);  // intent: perceptual
    b.u32(0);
    b.u32(0);
    b.u32(0);  // profile, reserved
    // Rows need no padding here, since four bytes per pixel always end on a multiple of four.
    for (int y = img.height() - 1; y >= 0; --y)
        for (int x = 0; x < img.width(); ++x) {
            Pixel p = img.get(x, y);
            if (p.a == 0) p = {255, 0, 255, 0};  // magenta under the clear parts, for loaders that key a colour
            b.u8(p.b);
            b.u8(p.g);
            b.u8(p.r);
            b.u8(p.a);
        }
    save(b, path);
}

void writePng(const Image& img, const std::string& path) {
    // Completes any pending drawing on the surface before its pixels are written out.
    cairo_surface_flush(img.surface());
    if (cairo_surface_write_to_png(img.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace art
