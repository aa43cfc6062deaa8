/*
 * Serialises plain sample and preset structs into the bytes of a RIFF file held in memory. The
 * helpers in font_detail write tags, sizes and fixed-width records, and soundFont fills one byte
 * buffer per table and nests them as chunks. The tables refer to each other by running index, so
 * records must be appended in the same order as they are counted.
 */
#pragma once
// A small SoundFont 2 file made in the test: mono samples, each preset with one instrument of its
// own, each instrument zone a key range, its generators and a sample. Enough for the synthesiser's
// tests to know exactly what every note should sound like.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "audio_device/soundfont.h"
#include "media_files.h"

namespace audio_test {

struct FontSample {
    std::vector<std::int16_t> data;
    // Counted in frames from the start of data; soundFont shifts them to positions in the shared
    // sample pool.
    std::uint32_t loopStart = 0, loopEnd = 0;  // within data
    std::uint32_t rate = 44100;
    std::uint8_t rootKey = 60;
};

struct FontZone {
    // Index into the samples handed to soundFont, written as given.
    std::uint16_t sample = 0;
    std::uint8_t keyLow = 0, keyHigh = 127;
    // Leave out keyRange and sampleID, which soundFont adds around these.
    std::vector<std::pair<audio::soundfont::Generator, std::int16_t>> gens;
};

struct FontPreset {
    std::uint16_t bank = 0, program = 0;
    std::vector<FontZone> zones;  // of its instrument
};

namespace font_detail {

inline void append(Bytes& to, const Bytes& from) { to.insert(to.end(), from.begin(), from.end()); }

inline Bytes chunk(const char* id, const Bytes& body) {
    Bytes b;
    putTag(b, id);
    putLE(b, static_cast<std::uint32_t>(body.size()), 4);
    append(b, body);
    // RIFF chunks start on even offsets; the padding byte is not counted in the size written
    // above.
    if (body.size() % 2) b.push_back(0);
    return b;
}

inline Bytes list(const char* kind, const std::vector<Bytes>& chunks) {
    Bytes body;
    putTag(body, kind);
    for (const Bytes& c : chunks) append(body, c);
    return chunk("LIST", body);
}

inline void putName(Bytes& b, const std::string& name) {
    // Name fields are always 20 bytes: shorter names are filled with zeros, longer ones cut.
    for (std::size_t i = 0; i < 20; ++i) b.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
}

inline void putGen(Bytes& b, std::uint16_t type, std::uint16_t amount) {
    putLE(b, type, 2);
    putLE(b, amount, 2);
}

inline void putBag(Bytes& b, std::size_t gen) {
    putLE(b, static_cast<std::uint32_t>(gen), 2);
    putLE(b, 0, 2);  // no modulators
}

}  // namespace font_detail

inline Bytes soundFont(const std::vector<FontSample>& samples, const std::vector<FontPreset>& presets) {
    using namespace font_detail;
    namespace sf = audio::soundfont;
    Bytes smpl, shdr;
    std::uint32_t at = 0;
    for (const FontSample& s : samples) {
        for (std::int16_t v : s.data) putLE(smpl, static_cast<std::uint16_t>(v), 2);
        for (int i = 0; i < 46; ++i) putLE(smpl, 0, 2);  // the silence the format asks after each sample
        const auto size = static_cast<std::uint32_t>(s.data.size());
        putName(shdr, "sample");
        // Start, end, loop start, loop end and rate, in frames of the pool. After a first sample
        // of 1024 frames, the second starts at 1024 + 46 = 1070.
        for (std::uint32_t v : {at, at + size, at + s.loopStart, at + s.loopEnd, s.rate}) putLE(shdr, v, 4);
        shdr.push_back(s.rootKey);
        shdr.push_back(0);  // no correction
        putLE(shdr, 0, 2);  // no linked sample
        putLE(shdr, 1, 2);  // mono
        at += size + 46;
    }
    putName(shdr, "EOS");
    for (int i = 0; i < 26; ++i) shdr.push_back(0);

    Bytes phdr, pbag, pgen, inst, ibag, igen;
    // Totals so far, which give each instrument its first zone and each zone its first generator.
    std::size_t instZones = 0, instGens = 0;
    for (std::size_t p = 0; p < presets.size(); ++p) {
        putName(phdr, "preset");
        putLE(phdr, presets[p].program, 2);
        putLE(phdr, presets[p].bank, 2);
        putLE(phdr, static_cast<std::uint32_t>(p), 2);
        for (int i = 0; i < 3; ++i) putLE(phdr, 0, 4);  // library, genre, morphology
        // A preset has one zone with one generator, so p serves as preset, zone, generator and
        // instrument index alike.
        putBag(pbag, p);
        putGen(pgen, sf::instrument, static_cast<std::uint16_t>(p));

        putName(inst, "instrument");
        putLE(inst, static_cast<std::uint32_t>(instZones), 2);
        for (const FontZone& z : presets[p].zones) {
            putBag(ibag, instGens);
            // The low key sits in the low byte. The format wants the key range first in a zone and
            // the sample last.
            putGen(igen, sf::keyRange, static_cast<std::uint16_t>(z.keyHigh << 8 | z.keyLow));
            for (const auto& [type, amount] : z.gens) putGen(igen, type, static_cast<std::uint16_t>(amount));
            putGen(igen, sf::sampleID, z.sample);
            // The 2 are keyRange and sampleID: a zone with three generators of its own advances
            // the index by 5.
            instGens += z.gens.size() + 2;
            ++instZones;
        }
    }
    // Each table closes with a terminal record, whose index marks where the last real entry's
    // range ends.
    putName(phdr, "EOP");
    putLE(phdr, 0, 4);
    putLE(phdr, static_cast<std::uint32_t>(presets.size()), 2);
    for (int i = 0; i < 3; ++i) putLE(phdr, 0, 4);
    putBag(pbag, presets.size());
    putGen(pgen, 0, 0);
    putName(inst, "EOI");
    putLE(inst, static_cast<std::uint32_t>(instZones), 2);
    putBag(ibag, instGens);
    putGen(igen, 0, 0);
    const Bytes noModulator(10, 0);

    Bytes ifil;
    putLE(ifil, 2, 2);
    putLE(ifil, 1, 2);
    Bytes body;
    putTag(body, "sfbk");
    append(body, list("INFO", {chunk("ifil", ifil)}));
    append(body, list("sdta", {chunk("smpl", smpl)}));
    append(body, list("pdta", {chunk("phdr", phdr), chunk("pbag", pbag), chunk("pmod", noModulator),
                               chunk("pgen", pgen), chunk("inst", inst), chunk("ibag", ibag),
                               chunk("imod", noModulator), chunk("igen", igen), chunk("shdr", shdr)}));
    return chunk("RIFF", body);
}

}  // namespace audio_test
