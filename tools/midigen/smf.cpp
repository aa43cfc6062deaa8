/*
 * Builds a standard MIDI file in memory. Calls on a track store either finished message bytes with
 * their tick or, for notes, plain records that stay unencoded until the end, so calls may come in
 * any tick order. Encoding a track shortens overlapping notes, turns them into on and off
 * messages, sorts everything by tick and writes time differences; the song puts a header before
 * the track chunks. Filling to a size encodes the song to measure it, so it belongs after all
 * other events have been added.
 */
#include "smf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace midigen {
namespace {

// Writes seven bits a byte, highest group first, with the top bit set on all bytes but the last.
// 192 splits into 0x40 and 1 and comes out as 81 40; zero still gives one byte because the loop
// runs at least once.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7f;
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(groups[--count] | 0x80);
    out.push_back(groups[0]);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Rejects instead of masking, since a byte with the top bit set would be read as a status byte.
std::uint8_t data7(int value) {
    if (value < 0 || value > 127) throw std::out_of_range("MIDI data byte out of range: " + std::to_string(value));
    return static_cast<std::uint8_t>(value);
}

std::uint8_t status(int kind, int channel) {
    if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
    return static_cast<std::uint8_t>(kind | channel);
}

// Offs precede ons so that a repeated key is released before it is struck again; controls precede
// ons so that a program change already applies to the note.
constexpr int metaOrder = 0, offOrder = 1, controlOrder = 2, onOrder = 3;

}  // namespace

Track::Track(std::string_view name) { meta(0, 0x03, name); }

void Track::add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
    events_.push_back({tick, order, events_.size(), std::move(bytes)});
}

void Track::meta(std::uint32_t tick, std::uint8_t type, std::string_view data) {
    std::vector<std::uint8_t> bytes{0xff, type};
    putVarLen(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    add(tick, metaOrder, std::move(bytes));
}

void Track::text(std::uint32_t tick, std::string_view text) { meta(tick, 0x01, text); }

void Track::tempo(std::uint32_t tick, double beatsPerMinute) {
    // 120 beats a minute give 500000 microseconds a quarter note, stored as 07 A1 20.
    const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / beatsPerMinute));
    const char data[] = {static_cast<char>(micros >> 16), static_cast<char>(micros >> 8), static_cast<char>(micros)};
    meta(tick, 0x51, {data, 3});
}

void Track::timeSignature(std::uint32_t tick, int numerator, int denominator) {
    // The denominator is stored as a power of two, so 6/8 is written as 6 and 3.
    int power = 0;
    while ((1 << power) < denominator) ++power;
    const char data[] = {static_cast<char>(numerator), static_cast<char>(power), 24, 8};
    meta(tick, 0x58, {data, 4});
}

void Track::keySignature(std::uint32_t tick, int sharps, bool minor) {
    const char data[] = {static_cast<char>(sharps), static_cast<char>(minor ? 1 : 0)};
    meta(tick, 0x59, {data, 2});
}

void Track::program(std::uint32_t tick, int channel, int program) {
    add(tick, controlOrder, {status(0xc0, channel), data7(program)});
}

void Track::control(std::uint32_t tick, int channel, int controller, int value) {
    add(tick, controlOrder, {status(0xb0, channel), data7(controller), data7(std::clamp(value, 0, 127))});
}

// Rewrites stored bytes, so it reaches only volume events added before the call. At -12 dB the
// factor is about 0.501 and a volume of 100 becomes 50.
void Track::trimVolume(double decibels) {
    const double factor = std::pow(10.0, decibels / 40.0);
    for (Event& e : events_) {
        if (e.bytes.size() == 3 && (e.bytes[0] & 0xf0) == 0xb0 && e.bytes[1] == 7) {
            e.bytes[2] = data7(std::clamp(static_cast<int>(std::lround(e.bytes[2] * factor)), 0, 127));
        }
    }
}

void Track::pitchBend(std::uint32_t tick, int channel, int value) {
    // The shift gives 0 to 16383 with 8192 as no bend; the low seven bits go first, so 0 is sent
    // as 0, 64.
    const int v = std::clamp(value, -8192, 8191) + 8192;
    add(tick, controlOrder, {status(0xe0, channel), data7(v & 0x7f), data7(v >> 7)});
}

void Track::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
    if (length == 0) return;
    // Velocity stays at 1 or more because a note-on with velocity 0 means note-off. Channel and
    // key are checked only in encode().
    notes_.push_back({tick, length, channel, key, std::clamp(velocity, 1, 127)});
}

std::vector<std::uint8_t> Track::encode() const {
    std::vector<Event> all = events_;
    // Cut notes that would overlap a later note of the same key on the same channel.
    std::vector<Note> notes = notes_;
    // Sorting puts notes of one key and channel side by side in time order, so comparing with the
    // next entry is enough. Of several on the same tick, the earlier ones get length 0 and are
    // dropped, leaving the last one added.
    std::ranges::stable_sort(notes, {}, [](const Note& n) { return std::tuple(n.channel, n.key, n.tick); });
    for (std::size_t i = 0; i + 1 < notes.size(); ++i) {
        Note& n = notes[i];
        const Note& next = notes[i + 1];
        if (next.channel == n.channel && next.key == n.key && n.tick + n.length > next.tick) {
            n.length = next.tick > n.tick ? next.tick - n.tick : 0;
        }
    }
    std::size_t sequence = all.size();
    for (const Note& n : notes) {
        if (n.length == 0) continue;
        all.push_back({n.tick, onOrder, sequence++, {status(0x90, n.channel), data7(n.key), data7(n.velocity)}});
        // Sent as a note-on with velocity 0, so that ons and offs share a status byte that running
        // status can omit.
        all.push_back({n.tick + n.length, offOrder, sequence++, {status(0x90, n.channel), data7(n.key), 0}});
    }
    std::ranges::stable_sort(all, {}, [](const Event& e) { return std::tuple(e.tick, e.order, e.sequence); });

    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    std::uint8_t running = 0;
    for (const Event& e : all) {
        putVarLen(body, e.tick - now);
        now = e.tick;
        if (e.bytes[0] == 0xff) {
            running = 0;  // a meta event ends running status
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        } else if (e.bytes[0] == running) {
            body.insert(body.end(), e.bytes.begin() + 1, e.bytes.end());
        } else {
            running = e.bytes[0];
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
    }
    body.insert(body.end(), {0x00, 0xff, 0x2f, 0x00});

    std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
    // The length counts only the body, not the eight bytes of tag and length.
    put32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<std::uint8_t> Song::encode() const {
    if (format == 0 && tracks.size() != 1) throw std::logic_error("a format 0 file holds exactly one track");
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, static_cast<std::uint8_t>(format)};
    out.push_back(static_cast<std::uint8_t>(tracks.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(tracks.size()));
    out.push_back(static_cast<std::uint8_t>(division >> 8));
    out.push_back(static_cast<std::uint8_t>(division));
    for (const Track& track : tracks) {
        const auto chunk = track.encode();
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

void fillWithNotes(Song& song, std::size_t bytes, const std::vector<std::string>& notes) {
    const std::size_t size = song.encode().size();
    if (size > bytes) {
        throw std::length_error("the music takes " + std::to_string(size) + " bytes, more than " +
                                std::to_string(bytes));
    }
    // Each note costs a delta byte, FF 01, its length byte and its text. Find a selection that
    // costs exactly the missing bytes, preferring the notes listed first.
    const std::size_t missing = bytes - size;
    std::vector<int> chosenBy(missing + 1, -1);  // the note that first reached this sum
    std::vector<bool> reachable(missing + 1, false);
    reachable[0] = true;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        // Up to 127 the length field takes one byte. The texts go to tick 0, before any channel
        // message, so their delta is one byte and they interrupt no running status.
        if (notes[n].size() > 127) throw std::invalid_argument("program note longer than 127 bytes: " + notes[n]);
        const std::size_t cost = notes[n].size() + 4;
        // Going downwards uses each note at most once, because sum - cost still shows the state
        // before this note. With costs 7 and 9 and 16 bytes missing, the first note reaches 7 and
        // the second 16.
        for (std::size_t sum = missing; sum >= cost; --sum) {
            if (!reachable[sum] && reachable[sum - cost]) {
                reachable[sum] = true;
                chosenBy[sum] = static_cast<int>(n);
            }
        }
    }
    if (!reachable[missing])
        throw std::length_error("no selection of program notes fills " + std::to_string(missing) + " bytes");
    std::vector<int> chosen;
    // Walks back from the full sum: 16 leads to the second note, the remaining 7 to the first.
    // Each step finds an earlier note, so none repeats.
    for (std::size_t sum = missing; sum > 0; sum -= notes[static_cast<std::size_t>(chosenBy[sum])].size() + 4) {
        chosen.push_back(chosenBy[sum]);
    }
    std::ranges::sort(chosen);
    Track& first = song.tracks.front();
    for (int n : chosen) first.text(0, notes[static_cast<std::size_t>(n)]);
}

}  // namespace midigen
