#pragma once
// Small SoundFont 2 files made in the test: presets, instruments and samples as the test lays them
// out, written as a General MIDI font is (sample data, then the preset data). The preset data's
// sub-chunks can be had as bytes, to break them on purpose before the file is written.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "media_files.h"

namespace audio_test::sf2 {

struct Gen {
    std::uint16_t type, amount;
};
// A key or velocity range generator's amount.
inline std::uint16_t range(int low, int high) { return static_cast<std::uint16_t>(low | high << 8); }

struct Mod {
    std::uint16_t source, destination;
    std::int16_t amount;
    std::uint16_t amountSource = 0, transform = 0;
};

// A zone's generators and modulators, and the instrument or sample it plays, written as its last
// generator; a zone without one is the global zone of its preset or instrument.
struct Zone {
    std::vector<Gen> gens;
    std::vector<Mod> mods;
    std::optional<std::uint16_t> target;
};

struct Preset {
    std::uint16_t bank, program;
    std::vector<Zone> zones;
};

struct SampleHeader {
    std::uint32_t start, end, loopStart, loopEnd;
    std::uint32_t rate = 22050;
    std::uint8_t rootKey = 60;
    std::int8_t correction = 0;
    std::uint16_t type = 1;  // mono
};

// The preset data's sub-chunks, by name in the order they are written.
using Pdta = std::vector<std::pair<std::string, Bytes>>;

inline Bytes& chunkOf(Pdta& pdta, const std::string& name) {
    for (auto& [n, bytes] : pdta)
        if (n == name) return bytes;
    throw std::invalid_argument("no sub-chunk " + name);
}

inline void put16At(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void putName(Bytes& b, const std::string& name) {
    for (std::size_t i = 0; i < 20; ++i) b.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
}

inline void putChunk(Bytes& b, const char* tag, const Bytes& data) {
    putTag(b, tag);
    putLE(b, static_cast<std::uint32_t>(data.size()), 4);
    b.insert(b.end(), data.begin(), data.end());
    if (data.size() % 2) b.push_back(0);
}

inline Bytes list(const char* kind, const std::vector<std::pair<std::string, Bytes>>& chunks) {
    Bytes b;
    putTag(b, kind);
    for (const auto& [name, data] : chunks) putChunk(b, name.c_str(), data);
    return b;
}

// A font file of these preset data sub-chunks and 16-bit samples; `pdtaFirst` puts the preset data
// before the sample data.
inline Bytes fileOf(const Pdta& pdta, const std::vector<std::int16_t>& samples, bool pdtaFirst = false) {
    Bytes smpl;
    for (const std::int16_t s : samples) putLE(smpl, static_cast<std::uint16_t>(s), 2);
    Bytes ifil;
    putLE(ifil, 2, 2);
    putLE(ifil, 1, 2);
    const Bytes info = list("INFO", {{"ifil", ifil}}), sdta = list("sdta", {{"smpl", smpl}}),
                preset = list("pdta", pdta);
    Bytes body;
    putTag(body, "sfbk");
    putChunk(body, "LIST", info);
    putChunk(body, "LIST", pdtaFirst ? preset : sdta);
    putChunk(body, "LIST", pdtaFirst ? sdta : preset);
    Bytes file;
    putChunk(file, "RIFF", body);
    return file;
}

// One level of the preset data (presets or instruments): its bags, modulators and generators, and
// the first bag of each header and of the terminal one.
struct Level {
    Bytes bags, mods, gens;
    std::vector<std::uint16_t> firstBag;
};

inline Level levelOf(const std::vector<std::vector<Zone>>& headers, std::uint16_t targetGen) {
    Level l;
    std::uint16_t bags = 0, mods = 0, gens = 0;
    for (const std::vector<Zone>& zones : headers) {
        l.firstBag.push_back(bags);
        for (const Zone& z : zones) {
            putLE(l.bags, gens, 2);
            putLE(l.bags, mods, 2);
            ++bags;
            for (const Gen& g : z.gens) {
                putLE(l.gens, g.type, 2);
                putLE(l.gens, g.amount, 2);
                ++gens;
            }
            if (z.target) {
                putLE(l.gens, targetGen, 2);
                putLE(l.gens, *z.target, 2);
                ++gens;
            }
            for (const Mod& m : z.mods) {
                for (const std::uint16_t v :
                     {m.source, m.destination, static_cast<std::uint16_t>(m.amount), m.amountSource, m.transform})
                    putLE(l.mods, v, 2);
                ++mods;
            }
        }
    }
    l.firstBag.push_back(bags);
    putLE(l.bags, gens, 2);  // the terminal bag, generator and modulator
    putLE(l.bags, mods, 2);
    l.gens.resize(l.gens.size() + 4);
    l.mods.resize(l.mods.size() + 10);
    return l;
}

struct Font {
    std::vector<Preset> presets;
    std::vector<std::vector<Zone>> instruments;  // each instrument's zones
    std::vector<SampleHeader> samples;
    std::vector<std::int16_t> data;

    // Appends a sample of `frames` frames, each `value`, looped over all but its first and last
    // frame; its index.
    std::uint16_t addSample(std::uint32_t frames, std::int16_t value) {
        const auto start = static_cast<std::uint32_t>(data.size());
        data.insert(data.end(), frames, value);
        samples.push_back({start, start + frames, start + 1, start + frames - 1});
        return static_cast<std::uint16_t>(samples.size() - 1);
    }

    Pdta pdta() const {
        std::vector<std::vector<Zone>> presetZones;
        for (const Preset& p : presets) presetZones.push_back(p.zones);
        const Level pl = levelOf(presetZones, 41), il = levelOf(instruments, 53);
        Bytes phdr, inst, shdr;
        for (std::size_t i = 0; i <= presets.size(); ++i) {
            const bool end = i == presets.size();
            putName(phdr, end ? "EOP" : "preset");
            putLE(phdr, end ? 0 : presets[i].program, 2);
            putLE(phdr, end ? 0 : presets[i].bank, 2);
            putLE(phdr, pl.firstBag[i], 2);
            phdr.resize(phdr.size() + 12);  // library, genre, morphology
        }
        for (std::size_t i = 0; i <= instruments.size(); ++i) {
            putName(inst, i == instruments.size() ? "EOI" : "instrument");
            putLE(inst, il.firstBag[i], 2);
        }
        for (const SampleHeader& s : samples) {
            putName(shdr, "sample");
            for (const std::uint32_t v : {s.start, s.end, s.loopStart, s.loopEnd, s.rate}) putLE(shdr, v, 4);
            shdr.push_back(s.rootKey);
            shdr.push_back(static_cast<std::uint8_t>(s.correction));
            putLE(shdr, 0, 2);  // link
            putLE(shdr, s.type, 2);
        }
        putName(shdr, "EOS");
        shdr.resize(shdr.size() + 26);
        return {{"phdr", phdr},    {"pbag", pl.bags}, {"pmod", pl.mods}, {"pgen", pl.gens}, {"inst", inst},
                {"ibag", il.bags}, {"imod", il.mods}, {"igen", il.gens}, {"shdr", shdr}};
    }

    Bytes file() const { return fileOf(pdta(), data); }
};

}  // namespace audio_test::sf2
