/*
 * Builds a smaller preset list for a font in memory and serves the result as if it were one
 * complete file. Subset::of() finds the "pdta" list, views it as two Levels (presets and
 * instruments), and checks both with sound() before following any index. It then gathers the
 * instruments the kept presets name, copies both levels with new indices, and wraps them in fresh
 * chunks. Subset::read() later joins the new header, the untouched middle of the font file and the
 * rebuilt list, so sample data is never held in memory.
 */
#include "audio_device/soundfont_subset.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>

namespace audio::soundfont {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Span = std::span<const std::uint8_t>;

constexpr std::size_t presetHeaderSize = 38, instrumentHeaderSize = 22, bagSize = 4, modSize = 10, genSize = 4;
// Byte offsets within a header record. The index of the first zone sits at a different place in
// preset and instrument headers, which is why Level carries bagAt.
constexpr std::size_t presetProgramAt = 20, presetBagAt = 24, instrumentBagAt = 20;
constexpr std::uint16_t instrumentGen = 41;  // the generator by which a preset zone names its instrument

// Assembles the value byte by byte, low byte first, so neither the host's byte order nor the
// alignment of p matters: 0x34 0x12 gives 0x1234.
std::uint16_t get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t get32(const std::uint8_t* p) { return get16(p) | static_cast<std::uint32_t>(get16(p + 2)) << 16; }
// Keeps only the low 16 bits of v; 32-bit sizes are written as two calls, low half first.
void put16(std::uint8_t* p, std::size_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void append(Bytes& out, Span bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
void appendChunk(Bytes& out, const char* id, Span data) {
    out.insert(out.end(), id, id + 4);
    std::array<std::uint8_t, 4> size{};
    put16(size.data(), data.size() & 0xFFFFu);
    put16(size.data() + 2, data.size() >> 16);
    append(out, size);
    append(out, data);
}

// One level of the preset data: the preset headers with their zones (bags), each zone's modulators
// and generators; or the same for the instruments. The last header and bag of each list only end it.
struct Level {
    // Views into the loaded list, not copies: the buffer must outlive the Level.
    Span headers, bags, mods, gens;
    std::size_t headerSize, bagAt;

    // Leaves out the closing header. With an empty list the subtraction would wrap, so sound()
    // tests the list's size before calling this.
    std::size_t count() const { return headers.size() / headerSize - 1; }
    const std::uint8_t* header(std::size_t i) const { return headers.data() + i * headerSize; }
    std::size_t firstBag(std::size_t i) const { return get16(header(i) + bagAt); }
    std::size_t firstGen(std::size_t bag) const { return get16(bags.data() + bag * bagSize); }
    std::size_t firstMod(std::size_t bag) const { return get16(bags.data() + bag * bagSize + 2); }

    // Every index points forward and within its list, so a copy cannot read past one.
    bool sound() const {
        // The modulator and generator lists may be empty; the headers and bags need at least their
        // closing record. A sub-chunk missing from the font arrives here as an empty span and
        // fails or passes by the same rule.
        if (headers.size() % headerSize || headers.size() < headerSize || bags.size() % bagSize ||
            bags.size() < bagSize || mods.size() % modSize || gens.size() % genSize)
            return false;
        const std::size_t bagCount = bags.size() / bagSize - 1;
        // For the last header, i + 1 is the closing one, so each header's zones run from its own
        // first bag up to the next header's.
        for (std::size_t i = 0; i < count(); ++i)
            if (firstBag(i) > firstBag(i + 1)) return false;
        // Since the indices never decrease, bounding the last one bounds them all; the same holds
        // for the generator and modulator indices below.
        if (firstBag(count()) > bagCount) return false;
        for (std::size_t b = 0; b < bagCount; ++b)
            if (firstGen(b) > firstGen(b + 1) || firstMod(b) > firstMod(b + 1)) return false;
        return firstGen(bagCount) <= gens.size() / genSize && firstMod(bagCount) <= mods.size() / modSize;
    }
};

// Owns its bytes, unlike Level, whose record layout it shares.
struct Written {
    Bytes headers, bags, mods, gens;
};

// The headers `keep` of a level with their zones, renumbered, and the closing records. `gen` may
// rewrite a generator as it is copied.
template <class Gen>
Written copy(const Level& level, const std::vector<std::size_t>& keep, Gen gen) {
    Written w;
    // Appends a bag holding the current generator and modulator counts. That marks the end of the
    // previous zone and the start of the next, so it must run before the new zone's records are
    // appended.
    const auto closeZone = [&w] {
        std::array<std::uint8_t, bagSize> bag{};
        put16(bag.data(), w.gens.size() / genSize);
        put16(bag.data() + 2, w.mods.size() / modSize);
        append(w.bags, bag);
    };
    // Copies a header and overwrites its bag index with the number of bags written so far, so it
    // must run before the header's own zones. The new indices fit 16 bits because the copy never
    // holds more records than the original.
    const auto header = [&](std::size_t i) {
        append(w.headers, Span(level.header(i), level.headerSize));
        put16(w.headers.data() + w.headers.size() - level.headerSize + level.bagAt, w.bags.size() / bagSize);
    };
    for (const std::size_t i : keep) {
        header(i);
        for (std::size_t b = level.firstBag(i); b < level.firstBag(i + 1); ++b) {
            closeZone();
            append(w.mods, level.mods.subspan(level.firstMod(b) * modSize,
                                              (level.firstMod(b + 1) - level.firstMod(b)) * modSize));
            for (std::size_t g = level.firstGen(b); g < level.firstGen(b + 1); ++g) {
                std::array<std::uint8_t, genSize> record{};
                // The record is copied out first because the level is read-only; gen changes only
                // this copy.
                std::memcpy(record.data(), level.gens.data() + g * genSize, genSize);
                gen(record.data());
                append(w.gens, record);
            }
        }
    }
    // The closing header points at the closing bag, which in turn points at the zeroed modulator
    // and generator added after it. With nothing in `keep`, these closing records are all that is
    // written.
    header(level.count());
    closeZone();
    w.mods.resize(w.mods.size() + modSize);
    w.gens.resize(w.gens.size() + genSize);
    return w;
}

// The sub-chunks of a "pdta" list by their names; an odd-sized one is padded to an even size.
std::map<std::string, Span> subChunks(Span list) {
    std::map<std::string, Span> chunks;
    for (std::size_t at = 4; list.size() - at >= 8;) {
        const std::size_t size = get32(list.data() + at + 4);
        // A size that runs past the list ends the scan, keeping the chunks found so far; a
        // required one that is then absent makes the caller give up.
        if (size > list.size() - at - 8) break;
        chunks[std::string(reinterpret_cast<const char*>(list.data() + at), 4)] = list.subspan(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return chunks;
}

// Where the "pdta" list starts and how long it is, when it is the font's last chunk.
std::optional<std::pair<std::uint64_t, std::uint32_t>> findPresetData(std::ifstream& in, std::uint64_t fileSize) {
    std::array<std::uint8_t, 12> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    if (!in || std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "sfbk", 4) != 0) return {};
    // Walks the top-level chunks from just after the 12-byte RIFF header. Each step reads 12
    // bytes: the chunk's name, its size and, for a list, its type.
    for (std::uint64_t at = 12; at + 12 <= fileSize;) {
        in.seekg(static_cast<std::streamoff>(at));
        in.read(reinterpret_cast<char*>(head.data()), head.size());
        if (!in) return {};
        const std::uint32_t size = get32(head.data() + 4);
        // The size excludes the 8 bytes of name and size, and an odd size is followed by a pad
        // byte: a chunk at 12 of size 5 ends at 12 + 8 + 5 + 1 = 26.
        const std::uint64_t end = at + 8 + size + (size & 1);
        if (std::memcmp(head.data(), "LIST", 4) == 0 && std::memcmp(head.data() + 8, "pdta", 4) == 0) {
            if (end < fileSize || at + 8 + size > fileSize) return {};  // something follows it
            return std::pair{at, size};
        }
        at = end;
    }
    return {};
}

}  // namespace

std::optional<Subset> Subset::of(const std::filesystem::path& font, const midi::Programs& programs) {
    std::ifstream in(font, std::ios::binary);
    std::error_code error;
    const std::uint64_t fileSize = std::filesystem::file_size(font, error);
    if (!in || error) return {};
    const auto where = findPresetData(in, fileSize);
    if (!where) return {};
    // The size counts the list's type, so the buffer begins with "pdta" and the sub-chunks start
    // at byte 4.
    Bytes list(where->second);
    in.seekg(static_cast<std::streamoff>(where->first + 8));
    in.read(reinterpret_cast<char*>(list.data()), static_cast<std::streamsize>(list.size()));
    if (!in) return {};
    auto chunks = subChunks(list);
    const Level presets{chunks["phdr"], chunks["pbag"], chunks["pmod"], chunks["pgen"], presetHeaderSize, presetBagAt};
    const Level instruments{chunks["inst"], chunks["ibag"],       chunks["imod"],
                            chunks["igen"], instrumentHeaderSize, instrumentBagAt};
    // Must come before any index is followed below. Looking up an absent name yields an empty
    // span, so a missing "shdr" is caught here too.
    if (!presets.sound() || !instruments.sound() || chunks["shdr"].empty()) return {};

    std::vector<std::size_t> keptPresets;
    std::set<std::size_t> played;
    for (std::size_t i = 0; i < presets.count(); ++i) {
        const std::size_t program = get16(presets.header(i) + presetProgramAt);
        if (program >= programs.size() || !programs.test(program)) continue;
        keptPresets.push_back(i);
        // A preset's zones lie one after another, so one run from its first generator to the next
        // preset's first covers them all.
        for (std::size_t g = presets.firstGen(presets.firstBag(i)); g < presets.firstGen(presets.firstBag(i + 1));
             ++g) {
            const std::uint8_t* gen = presets.gens.data() + g * genSize;
            if (get16(gen) != instrumentGen) continue;
            // An instrument index beyond the list rejects the whole font: with 5 instruments only
            // 0 to 4 pass.
            if (get16(gen + 2) >= instruments.count()) return {};
            played.insert(get16(gen + 2));
        }
    }
    // The set gives each instrument once and in ascending order, which the binary search below
    // relies on.
    const std::vector<std::size_t> keptInstruments(played.begin(), played.end());
    // Instrument generators need no change: the sample headers are kept whole, so sample numbers
    // still hold.
    const Written i = copy(instruments, keptInstruments, [](std::uint8_t*) {});
    const Written p = copy(presets, keptPresets, [&keptInstruments](std::uint8_t* gen) {
        if (get16(gen) != instrumentGen) return;
        // The new number is the position among the kept ones: with 3, 7 and 12 kept, instrument 7
        // becomes 1. The search always finds it, because the same generators filled the set.
        const auto at = std::lower_bound(keptInstruments.begin(), keptInstruments.end(), get16(gen + 2));
        put16(gen + 2, static_cast<std::size_t>(at - keptInstruments.begin()));
    });

    // The sub-chunks in the order the format has them.
    const std::pair<const char*, Span> parts[] = {{"phdr", p.headers}, {"pbag", p.bags},    {"pmod", p.mods},
                                                  {"pgen", p.gens},    {"inst", i.headers}, {"ibag", i.bags},
                                                  {"imod", i.mods},    {"igen", i.gens},    {"shdr", chunks["shdr"]}};
    Bytes data{'p', 'd', 't', 'a'};
    for (const auto& [id, bytes] : parts) appendChunk(data, id, bytes);
    Subset s;
    s.font_ = font;
    s.cut_ = where->first;
    appendChunk(s.presets_, "LIST", data);
    s.header_ = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 's', 'f', 'b', 'k'};
    // Needs cut_ and presets_ already set, as size() adds them. A RIFF size leaves out the first 8
    // bytes, the name and the size field itself.
    const std::uint64_t riffSize = s.size() - 8;
    put16(s.header_.data() + 4, riffSize & 0xFFFFu);
    put16(s.header_.data() + 6, riffSize >> 16);
    return s;
}

bool Subset::read(std::ifstream& file, std::uint64_t offset, char* out, std::uint64_t count) const {
    // Comparing count with what remains, rather than adding it to offset, avoids overflow. A range
    // reaching past the end is refused whole, not shortened.
    if (offset > size() || count > size() - offset) return false;
    // Each pass copies from one region up to its border. With cut_ at 1000, 100 bytes from offset
    // 950 take 50 from the font file and 50 from presets_.
    for (const std::uint64_t end = offset + count; offset < end;) {
        std::uint64_t n = 0;
        if (offset < header_.size()) {
            n = std::min<std::uint64_t>(end, header_.size()) - offset;
            std::memcpy(out, header_.data() + offset, n);
        } else if (offset < cut_) {
            n = std::min(end, cut_) - offset;
            // Offsets before cut_ are the same in the subset and the font, because the new header
            // is as long as the one it replaces. On failure `out` may already be partly filled.
            file.seekg(static_cast<std::streamoff>(offset));
            if (!file.read(out, static_cast<std::streamsize>(n))) return false;
        } else {
            n = end - offset;
            std::memcpy(out, presets_.data() + (offset - cut_), n);
        }
        out += n;
        offset += n;
    }
    return true;
}

}  // namespace audio::soundfont
