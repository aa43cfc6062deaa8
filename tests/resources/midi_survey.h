/*
 * survey() drives a Reader from the file header through track after track and throws at the first
 * breach of structure, so a caller never gets a partial result. Notes, channels and programs are
 * counted as events pass, while tempo changes of all tracks go into one map keyed by tick. Seconds
 * are worked out only after the last track, because a tempo set in one track also governs the
 * others.
 */
#pragma once
// A reader that walks every event of a standard MIDI file and sums up what it found, for the tests
// of the embedded background tracks.
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace midi_survey {

// What a walk through every event of a file found.
struct Survey {
    int format = -1, trackCount = -1, division = -1;
    int chunks = 0;
    int notes = 0;
    int hanging = 0;         // note-ons never ended
    std::set<int> channels;  // channels that play notes
    std::set<int> programs;  // programs chosen
    double seconds = 0;      // length under the tempo map
};

// A forward-only cursor that throws std::out_of_range instead of reading past the end. It borrows
// the bytes, which must outlive it.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : b_(bytes) {}
    std::uint8_t byte() {
        if (at_ >= b_.size()) throw std::out_of_range("read past the end");
        return b_[at_++];
    }
    // Most significant byte first: 01 E0 gives 480. More than four bytes would push the first ones
    // out of the result.
    std::uint32_t big(int width) {
        std::uint32_t v = 0;
        for (int i = 0; i < width; ++i) v = v << 8 | byte();
        return v;
    }
    // Seven bits per byte, with the high bit set on all but the last: 81 48 gives 1 * 128 + 72 =
    // 200.
    std::uint32_t varLen() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t c = byte();
            v = v << 7 | (c & 0x7f);
            if ((c & 0x80) == 0) return v;
        }
        throw std::runtime_error("variable-length number longer than four bytes");
    }
    std::string tag() {
        // Braces guarantee evaluation from left to right, so the four characters keep their order
        // in the file.
        return {static_cast<char>(byte()), static_cast<char>(byte()), static_cast<char>(byte()),
                static_cast<char>(byte())};
    }
    void skip(std::size_t n) {
        if (at_ + n > b_.size()) throw std::out_of_range("skip past the end");
        at_ += n;
    }
    std::size_t at() const { return at_; }
    std::size_t size() const { return b_.size(); }

private:
    std::span<const std::uint8_t> b_;
    std::size_t at_ = 0;
};

inline Survey survey(std::span<const std::uint8_t> bytes) {
    Survey s;
    Reader r(bytes);
    if (r.tag() != "MThd" || r.big(4) != 6) throw std::runtime_error("no MThd header of length 6");
    s.format = static_cast<int>(r.big(2));
    s.trackCount = static_cast<int>(r.big(2));
    s.division = static_cast<int>(r.big(2));
    // 500000 is the standard's tempo until one is set, 120 quarters a minute; a tempo event at
    // tick 0 replaces it.
    std::map<std::uint32_t, std::uint32_t> tempo{{0, 500000}};  // tick -> microseconds per quarter
    std::uint32_t lastTick = 0;
    // Counts by channel and note, as a note struck twice needs two note-offs.
    std::map<std::pair<int, int>, int> sounding;
    while (r.at() < r.size()) {
        if (r.tag() != "MTrk") throw std::runtime_error("chunk other than MTrk");
        const std::size_t end = r.at() + 4 + r.big(4);
        ++s.chunks;
        // Each track counts its ticks from zero and starts without a running status.
        std::uint32_t tick = 0;
        std::uint8_t running = 0;
        bool ended = false;
        while (r.at() < end) {
            if (ended) throw std::runtime_error("events after the end of a track");
            tick += r.varLen();
            std::uint8_t status = r.byte();
            if (status == 0xff) {
                const std::uint8_t type = r.byte();
                const std::uint32_t length = r.varLen();
                if (type == 0x51) {
                    if (length != 3) throw std::runtime_error("tempo event of wrong length");
                    // Three bytes of microseconds per quarter: 07 A1 20 is 500000.
                    tempo[tick] = r.big(3);
                } else {
                    r.skip(length);
                }
                ended = type == 0x2f;
                // Meta and system exclusive events cancel running status, so the next channel
                // event must bring its own status byte.
                running = 0;
                continue;
            }
            if (status == 0xf0 || status == 0xf7) {
                r.skip(r.varLen());
                running = 0;
                continue;
            }
            std::uint8_t first;
            // A clear high bit means the status was left out: the byte just read is already the
            // first data byte, and the last status applies again. After 90 3C 40, the bytes 3C 00
            // are another event of kind 90.
            if (status & 0x80) {
                running = status;
                first = r.byte();
            } else {
                if (running == 0) throw std::runtime_error("data byte without running status");
                first = status;
            }
            const int kind = running & 0xf0, channel = running & 0x0f;
            // Program change and channel pressure carry one data byte, the other channel messages
            // two.
            const bool oneByte = kind == 0xc0 || kind == 0xd0;
            const std::uint8_t second = oneByte ? 0 : r.byte();
            if (first > 127 || second > 127) throw std::runtime_error("data byte above 127");
            // A note-on with velocity 0 is a note-off by convention and falls through to the next
            // branch.
            if (kind == 0x90 && second > 0) {
                ++s.notes;
                ++sounding[{channel, first}];
                s.channels.insert(channel);
            } else if (kind == 0x80 || kind == 0x90) {
                // Tests the count before lowering it; a note never struck starts at 0 and throws.
                if (sounding[{channel, first}]-- <= 0) throw std::runtime_error("note-off without note-on");
            } else if (kind == 0xc0) {
                s.programs.insert(first);
            }
            // Reached by channel events only, so a late tempo or end-of-track event does not
            // lengthen the track.
            lastTick = std::max(lastTick, tick);
        }
        if (r.at() != end) throw std::runtime_error("track chunk length does not match its events");
        if (!ended) throw std::runtime_error("track without end-of-track event");
    }
    for (const auto& [key, count] : sounding) s.hanging += count;
    // Seconds up to the last event, segment by segment of the tempo map.
    for (auto it = tempo.begin(); it != tempo.end() && it->first < lastTick; ++it) {
        const auto next = std::next(it);
        const std::uint32_t until = next == tempo.end() ? lastTick : std::min(next->first, lastTick);
        // With 480 ticks a quarter, 960 ticks at 500000 last 1 s and the next 960 at 250000 last
        // 0.5 s.
        s.seconds += static_cast<double>(until - it->first) * it->second / 1e6 / s.division;
    }
    return s;
}

}  // namespace midi_survey
