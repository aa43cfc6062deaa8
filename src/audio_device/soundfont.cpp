#include "audio_device/soundfont.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <span>
#include <string>

namespace audio::soundfont {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Span = std::span<const std::uint8_t>;

std::uint16_t get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t get32(const std::uint8_t* p) { return get16(p) | static_cast<std::uint32_t>(get16(p + 2)) << 16; }

// The defaults every zone starts from: whatever neither instrument nor preset sets.
std::array<std::int32_t, generatorCount> defaultGenerators() {
    std::array<std::int32_t, generatorCount> g{};
    g[initialFilterFc] = 13500;
    for (Generator t : {delayModLFO, delayVibLFO, delayModEnv, attackModEnv, holdModEnv, decayModEnv, releaseModEnv,
                        delayVolEnv, attackVolEnv, holdVolEnv, decayVolEnv, releaseVolEnv})
        g[t] = -12000;
    g[keyRange] = g[velRange] = 127 << 8;
    g[keynum] = g[velocity] = g[overridingRootKey] = -1;
    g[scaleTuning] = 100;
    return g;
}

// The synthesiser's own modulators, which every zone has unless its instrument replaces them: the
// General MIDI response to velocity, channel volume, expression, pan, the effects sends, the
// modulation wheel and the pitch wheel. Velocity changes the loudness alone, not the filter.
const std::array<Modulator, 9> defaultModulators{{
    {0x0502, initialAttenuation, 960, 0},  // velocity, concave, falling
    {0x000D, vibLfoToPitch, 50, 0},        // channel pressure
    {0x0081, vibLfoToPitch, 50, 0},        // modulation wheel
    {0x0587, initialAttenuation, 960, 0},  // channel volume, concave, falling
    {0x028A, pan, 500, 0},                 // pan, both ways
    {0x058B, initialAttenuation, 960, 0},  // expression, concave, falling
    {0x00DB, reverbEffectsSend, 200, 0},   // reverb depth
    {0x00DD, chorusEffectsSend, 200, 0},   // chorus depth
    {0x020E, pitch, 12700, 0x0010},        // pitch wheel, both ways, by its sensitivity
}};

// The generators a preset zone may change: neither the sample's addresses and modes nor what
// names a note, an instrument or a sample.
bool presetMayChange(std::uint16_t g) {
    switch (g) {
    case startAddrsOffset:
    case endAddrsOffset:
    case startloopAddrsOffset:
    case endloopAddrsOffset:
    case startAddrsCoarseOffset:
    case endAddrsCoarseOffset:
    case startloopAddrsCoarseOffset:
    case endloopAddrsCoarseOffset:
    case keynum:
    case velocity:
    case sampleModes:
    case exclusiveClass:
    case overridingRootKey:
    case instrument:
    case sampleID:
    case keyRange:
    case velRange: return false;
    default: return g < pitch;
    }
}

struct Gen {
    std::uint16_t type;
    std::uint16_t amount;
};

struct RawZone {
    std::vector<Gen> gens;
    std::vector<Modulator> mods;
    std::optional<std::uint16_t> target;  // its instrument or sample; none in a global zone

    std::optional<std::uint16_t> range(std::uint16_t type) const {
        for (const Gen& g : gens)
            if (g.type == type) return g.amount;
        return std::nullopt;
    }
};

// One level of the preset data: the headers with their zones, each zone's generators and
// modulators. `targetGen` is the generator that ends a zone of this level which is not global.
struct Level {
    // The zones of one header: its global zone (empty when it has none) and the others.
    struct Zones {
        RawZone global;
        std::vector<RawZone> zones;
    };

    Span headers, bags, mods, gens;
    std::size_t headerSize = 0, bagAt = 0;
    std::uint16_t targetGen = 0;

    static constexpr std::size_t bagSize = 4, modSize = 10, genSize = 4;
    std::size_t count() const { return headers.size() / headerSize - 1; }
    std::size_t firstBag(std::size_t h) const { return get16(headers.data() + h * headerSize + bagAt); }
    std::size_t firstGen(std::size_t b) const { return get16(bags.data() + b * bagSize); }
    std::size_t firstMod(std::size_t b) const { return get16(bags.data() + b * bagSize + 2); }

    // The zones of header `h`, read when asked for: a song needs those of a few presets and
    // instruments of the hundreds a General MIDI font has.
    Zones zonesOf(std::size_t h) const {
        Zones out;
        for (std::size_t b = firstBag(h); b < firstBag(h + 1); ++b) {
            RawZone z;
            for (std::size_t g = firstGen(b); g < firstGen(b + 1); ++g) {
                const std::uint8_t* p = gens.data() + g * genSize;
                const Gen gen{get16(p), get16(p + 2)};
                if (gen.type == targetGen) {
                    z.target = gen.amount;
                    break;  // generators after the target mean nothing
                }
                z.gens.push_back(gen);
            }
            for (std::size_t m = firstMod(b); m < firstMod(b + 1); ++m) {
                const std::uint8_t* p = mods.data() + m * modSize;
                const std::uint16_t dest = get16(p + 2), transform = get16(p + 8);
                if (dest >= generatorCount || transform != 0) continue;  // linked or unknown: left out
                z.mods.push_back(
                    {get16(p), static_cast<std::uint8_t>(dest), static_cast<std::int16_t>(get16(p + 4)), get16(p + 6)});
            }
            if (!z.target && b == firstBag(h)) {
                out.global = std::move(z);
            } else if (z.target) {
                out.zones.push_back(std::move(z));
            }
        }
        return out;
    }
};

// A level over its four lists; nothing when an index points backwards or outside its list.
std::optional<Level> readLevel(Span headers, std::size_t headerSize, std::size_t bagAt, Span bags, Span mods, Span gens,
                               std::uint16_t targetGen) {
    const Level level{headers, bags, mods, gens, headerSize, bagAt, targetGen};
    if (headers.size() % headerSize || headers.size() < headerSize || bags.size() % Level::bagSize ||
        bags.size() < Level::bagSize || mods.size() % Level::modSize || gens.size() % Level::genSize)
        return std::nullopt;
    const std::size_t count = level.count(), bagCount = bags.size() / Level::bagSize - 1;
    // Every index is checked before any is followed: a header's bags may only be read once the
    // next header's first bag is known to lie within the list.
    if (level.firstBag(count) > bagCount) return std::nullopt;
    for (std::size_t h = 0; h < count; ++h)
        if (level.firstBag(h) > level.firstBag(h + 1)) return std::nullopt;
    for (std::size_t b = 0; b < bagCount; ++b)
        if (level.firstGen(b) > level.firstGen(b + 1) || level.firstMod(b) > level.firstMod(b + 1)) return std::nullopt;
    if (level.firstGen(bagCount) > gens.size() / Level::genSize ||
        level.firstMod(bagCount) > mods.size() / Level::modSize)
        return std::nullopt;
    return level;
}

// A zone's modulators over the ones it starts from: one that matches a modulator already there
// replaces it (`add`: is added to it), any other is appended.
void applyModulators(std::vector<Modulator>& onto, const std::vector<Modulator>& mods, bool add) {
    for (const Modulator& m : mods) {
        const auto same = std::find_if(onto.begin(), onto.end(), [&m](const Modulator& o) { return o.sameAs(m); });
        if (same == onto.end()) {
            onto.push_back(m);
        } else if (add) {
            same->amount = static_cast<std::int16_t>(std::clamp(same->amount + m.amount, -32768, 32767));
        } else {
            same->amount = m.amount;
        }
    }
}

// Local over global: a modulator of the local zone replaces the matching global one.
std::vector<Modulator> zoneModulators(const RawZone& global, const RawZone& local) {
    std::vector<Modulator> mods = global.mods;
    applyModulators(mods, local.mods, false);
    return mods;
}

std::uint8_t low(std::uint16_t range) { return static_cast<std::uint8_t>(range & 0xFF); }
std::uint8_t high(std::uint16_t range) { return static_cast<std::uint8_t>(range >> 8); }

struct Font {
    Level presets, instruments;
    std::vector<int> presetNumbers;  // bank * 128 + program, by preset header; -1 for a program past 127
    Span sampleHeaders;
    std::uint64_t samplesAt = 0, sampleCount = 0;  // where the 16-bit sample data lies in the file
};

// The zones of preset `h`, each instrument zone with its preset zone's generators added.
std::vector<Zone> zonesOf(const Font& font, std::size_t h) {
    std::vector<Zone> out;
    const Level::Zones preset = font.presets.zonesOf(h);
    const RawZone& presetGlobal = preset.global;
    for (const RawZone& pz : preset.zones) {
        const std::size_t inst = *pz.target;
        if (inst >= font.instruments.count()) continue;
        std::array<std::int32_t, generatorCount> offsets{};
        for (const RawZone* z : {&presetGlobal, &pz})
            for (const Gen& g : z->gens)
                if (presetMayChange(g.type)) offsets[g.type] = static_cast<std::int16_t>(g.amount);
        // The zone's own range over the global one, even where it spans the whole keyboard.
        const auto presetRange = [&](std::uint16_t type) {
            constexpr std::uint16_t everything = 127 << 8;
            return pz.range(type).value_or(presetGlobal.range(type).value_or(everything));
        };
        const std::uint16_t pKeys = presetRange(keyRange), pVels = presetRange(velRange);
        const std::vector<Modulator> presetMods = zoneModulators(presetGlobal, pz);
        const Level::Zones instrument = font.instruments.zonesOf(inst);
        const RawZone& instGlobal = instrument.global;
        for (const RawZone& iz : instrument.zones) {
            Zone zone;
            zone.gen = defaultGenerators();
            for (const RawZone* z : {&instGlobal, &iz})
                for (const Gen& g : z->gens)
                    if (g.type < pitch)
                        zone.gen[g.type] =
                            g.type == keyRange || g.type == velRange ? g.amount : static_cast<std::int16_t>(g.amount);
            for (std::size_t g = 0; g < generatorCount; ++g) zone.gen[g] += offsets[g];
            const auto keys = static_cast<std::uint16_t>(zone.gen[keyRange]);
            const auto vels = static_cast<std::uint16_t>(zone.gen[velRange]);
            zone.keyLow = std::max(low(keys), low(pKeys));
            zone.keyHigh = std::min(high(keys), high(pKeys));
            zone.velLow = std::max(low(vels), low(pVels));
            zone.velHigh = std::min(high(vels), high(pVels));
            if (zone.keyLow > zone.keyHigh || zone.velLow > zone.velHigh) continue;
            zone.gen[sampleID] = *iz.target;
            zone.modulators.assign(defaultModulators.begin(), defaultModulators.end());
            applyModulators(zone.modulators, zoneModulators(instGlobal, iz), false);
            applyModulators(zone.modulators, presetMods, true);
            out.push_back(std::move(zone));
        }
    }
    return out;
}

// The preset a channel of this bank and program plays: its own, else its bank's program 0, else bank 0's.
std::optional<std::size_t> findPreset(const Font& font, int bank, int program) {
    for (const int wanted : {bank * 128 + program, bank * 128, program}) {
        const auto it = std::find(font.presetNumbers.begin(), font.presetNumbers.end(), wanted);
        if (it != font.presetNumbers.end()) return static_cast<std::size_t>(it - font.presetNumbers.begin());
    }
    return std::nullopt;
}

// The sub-chunks of a list chunk by their names.
std::map<std::string, Span> subChunks(Span list) {
    std::map<std::string, Span> chunks;
    for (std::size_t at = 4; list.size() >= at + 8;) {
        const std::size_t size = get32(list.data() + at + 4);
        if (size > list.size() - at - 8) break;
        chunks[std::string(reinterpret_cast<const char*>(list.data() + at), 4)] = list.subspan(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return chunks;
}

// Finds the sample data and reads the preset data ("pdta") of the file into `pdta`.
bool readStructure(std::ifstream& in, Bytes& pdta, Font& font) {
    std::array<std::uint8_t, 12> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    if (std::string(reinterpret_cast<char*>(head.data()), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head.data()) + 8, 4) != "sfbk")
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    if (fileSize < 0) return false;
    bool samples = false;
    for (std::uint64_t at = head.size();;) {
        std::array<std::uint8_t, 12> chunk{};
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) break;
        const std::string id(reinterpret_cast<char*>(chunk.data()), 4),
            kind(reinterpret_cast<char*>(chunk.data()) + 8, 4);
        const std::uint32_t size = get32(chunk.data() + 4);
        if (id == "LIST" && kind == "sdta") {
            // Its sub-chunks: "smpl" with the 16-bit data, and perhaps "sm24", which is left aside.
            for (std::uint64_t sub = at + 12; sub + 8 <= at + 8 + size;) {
                std::array<std::uint8_t, 8> subHead{};
                in.seekg(static_cast<std::streamoff>(sub));
                if (!in.read(reinterpret_cast<char*>(subHead.data()), subHead.size())) return false;
                const std::uint32_t subSize = get32(subHead.data() + 4);
                if (std::string(reinterpret_cast<char*>(subHead.data()), 4) == "smpl") {
                    font.samplesAt = sub + 8;
                    // As far as the file holds them: a sample within a longer claim would have its
                    // whole length allocated before its read failed, gigabytes for a broken font.
                    font.sampleCount =
                        std::min<std::uint64_t>(subSize, static_cast<std::uint64_t>(fileSize) - font.samplesAt) / 2;
                    samples = true;
                }
                // In 64 bits: a size of 2^32 - 8 would make a step of none, to this header again.
                sub += 8 + static_cast<std::uint64_t>(subSize) + (subSize & 1);
            }
        } else if (id == "LIST" && kind == "pdta") {
            if (size < 4 || size > (64u << 20)) return false;
            pdta.resize(size);
            in.seekg(static_cast<std::streamoff>(at + 8));
            if (!in.read(reinterpret_cast<char*>(pdta.data()), size)) return false;
        }
        at += 8 + static_cast<std::uint64_t>(size) + (size & 1);
    }
    in.clear();
    return samples && !pdta.empty();
}

std::optional<Font> readFont(std::ifstream& in, Bytes& pdta) {
    Font font;
    if (!readStructure(in, pdta, font)) return std::nullopt;
    const std::map<std::string, Span> c = subChunks(pdta);
    for (const char* name : {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"})
        if (!c.contains(name)) return std::nullopt;
    constexpr std::size_t presetHeaderSize = 38, instrumentHeaderSize = 22, sampleHeaderSize = 46;
    auto presets = readLevel(c.at("phdr"), presetHeaderSize, 24, c.at("pbag"), c.at("pmod"), c.at("pgen"), instrument);
    auto instruments =
        readLevel(c.at("inst"), instrumentHeaderSize, 20, c.at("ibag"), c.at("imod"), c.at("igen"), sampleID);
    if (!presets || !instruments || c.at("shdr").size() % sampleHeaderSize) return std::nullopt;
    font.presets = *presets;
    font.instruments = *instruments;
    const Span headers = c.at("phdr");
    for (std::size_t h = 0; h < font.presets.count(); ++h) {
        const std::uint8_t* p = headers.data() + h * presetHeaderSize;
        // Taken whole: a bank or program out of range is no other one, and no channel selects it.
        const int program = get16(p + 20), bankNumber = get16(p + 22);
        font.presetNumbers.push_back(program < 128 ? bankNumber * 128 + program : -1);
    }
    font.sampleHeaders = c.at("shdr");
    return font;
}

// Sample `index` of the font, read from the file; nothing when its header is out of order or it
// lies outside the sample data.
std::optional<Sample> readSample(std::ifstream& in, const Font& font, std::size_t index) {
    constexpr std::size_t sampleHeaderSize = 46;
    if ((index + 1) * sampleHeaderSize > font.sampleHeaders.size()) return std::nullopt;
    const std::uint8_t* h = font.sampleHeaders.data() + index * sampleHeaderSize;
    const std::uint32_t start = get32(h + 20), end = get32(h + 24), loopStart = get32(h + 28), loopEnd = get32(h + 32);
    const std::uint32_t rate = get32(h + 36);
    const std::uint16_t type = get16(h + 44);
    if (start >= end || end > font.sampleCount || rate == 0 || (type & 0x8000u)) return std::nullopt;  // ROM samples
    Sample s;
    s.data.resize(end - start);
    in.clear();  // a sample cut off by the file's end failed the stream: the others are still read
    in.seekg(static_cast<std::streamoff>(font.samplesAt + 2ull * start));
    if (!in.read(reinterpret_cast<char*>(s.data.data()), static_cast<std::streamsize>(s.data.size() * 2)))
        return std::nullopt;
    if constexpr (std::endian::native == std::endian::big)  // the file's samples are little-endian
        for (std::int16_t& v : s.data) v = static_cast<std::int16_t>(get16(reinterpret_cast<const std::uint8_t*>(&v)));
    s.loopStart = std::clamp(loopStart, start, end) - start;
    s.loopEnd = std::clamp(loopEnd, start, end) - start;
    s.rate = rate;
    s.rootKey = h[40] <= 127 ? h[40] : 60;
    s.correction = static_cast<std::int8_t>(h[41]);
    return s;
}

// The notes once each, by bank and program; sorted as numbers, which is several times as fast as
// sorting them field by field, with a song's thousands of notes on the game's thread.
std::vector<Note> distinctNotes(const std::vector<Note>& notes) {
    std::vector<std::uint32_t> packed;
    packed.reserve(notes.size());
    for (const Note& n : notes)
        packed.push_back(static_cast<std::uint32_t>(n.bank) << 24 | static_cast<std::uint32_t>(n.program) << 16 |
                         static_cast<std::uint32_t>(n.key) << 8 | n.velocity);
    std::sort(packed.begin(), packed.end());
    packed.erase(std::unique(packed.begin(), packed.end()), packed.end());
    std::vector<Note> distinct;
    distinct.reserve(packed.size());
    for (const std::uint32_t p : packed)
        distinct.push_back({static_cast<std::uint8_t>(p >> 24), static_cast<std::uint8_t>(p >> 16),
                            static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)});
    return distinct;
}

}  // namespace

std::optional<Bank> Bank::load(const std::filesystem::path& fontPath, const std::vector<Note>& notes) {
    std::ifstream in(fontPath, std::ios::binary);
    Bytes pdta;
    const std::optional<Font> font = readFont(in, pdta);
    if (!font) return std::nullopt;

    // The zones of each bank and program the song plays, keeping those a note of it sounds.
    Bank bank;
    std::map<std::size_t, std::size_t> sampleSlot;  // font sample → index in samples_
    const std::vector<Note> distinct = distinctNotes(notes);
    for (auto first = distinct.begin(); first != distinct.end();) {
        const int key = first->bank * 128 + first->program;
        auto last =
            std::find_if(first, distinct.end(), [key](const Note& n) { return n.bank * 128 + n.program != key; });
        if (const auto h = findPreset(*font, first->bank, first->program)) {
            std::vector<Zone>& kept = bank.presets_[key];
            for (Zone& z : zonesOf(*font, *h)) {
                if (std::none_of(first, last, [&z](const Note& n) { return z.plays(n.key, n.velocity); })) continue;
                sampleSlot.try_emplace(static_cast<std::size_t>(z.gen[sampleID]), sampleSlot.size());
                kept.push_back(std::move(z));
            }
        }
        first = last;
    }
    // Each sample once, then the zones pointed at it; a zone whose sample cannot be read (which
    // leaves it without data: a sample read has at least one point) stays silent.
    bank.samples_.resize(sampleSlot.size());
    for (const auto& [index, slot] : sampleSlot)
        if (auto s = readSample(in, *font, index)) bank.samples_[slot] = std::move(*s);
    for (auto& [key, zones] : bank.presets_) {
        for (Zone& z : zones) {
            Sample& s = bank.samples_[sampleSlot.at(static_cast<std::size_t>(z.gen[sampleID]))];
            z.sample = s.data.empty() ? nullptr : &s;
        }
        std::erase_if(zones, [](const Zone& z) { return z.sample == nullptr; });
    }
    return bank;
}

const std::vector<Zone>* Bank::preset(int bank, int program) const {
    const auto it = presets_.find(bank * 128 + program);
    return it == presets_.end() ? nullptr : &it->second;
}

std::size_t Bank::sampleBytes() const {
    std::size_t bytes = 0;
    for (const Sample& s : samples_) bytes += s.data.size() * sizeof(std::int16_t);
    return bytes;
}

}  // namespace audio::soundfont
