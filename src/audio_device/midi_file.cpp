#include "audio_device/midi_file.h"

#include <algorithm>

namespace audio::midi {

namespace {

// Reads the chunks and events of a standard MIDI file; every read is checked against the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }
    bool has(std::size_t n) const { return bytes_.size() - pos_ >= n; }
    std::uint8_t byte() { return bytes_[pos_++]; }
    std::uint8_t peek() const { return bytes_[pos_]; }
    std::uint32_t bigEndian(int bytes) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v = v << 8 | byte();
        return v;
    }
    // A variable-length quantity, or false when it runs past the end or beyond four bytes.
    bool quantity(std::uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            if (!has(1)) return false;
            const std::uint8_t b = byte();
            v = v << 7 | (b & 0x7Fu);
            if (b < 0x80) return true;
        }
        return false;
    }
    bool skip(std::size_t n) {
        if (!has(n)) return false;
        pos_ += n;
        return true;
    }
    Reader part(std::size_t n) const { return Reader(bytes_.subspan(pos_, n)); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

constexpr std::uint8_t tempoChange = 0xFF;  // the status a tempo change gets among the channel messages

// An event at its tick; `tempo` holds the microseconds per quarter note of a tempo change.
struct Timed {
    std::uint64_t tick;
    std::uint32_t tempo;
    Event event;
};

// The channel messages and tempo changes of one track chunk; false when the track is malformed. A
// data byte where a status belongs repeats the last channel message's status, also after a meta or
// system-exclusive event, as lenient readers take it.
bool readTrack(Reader track, std::vector<Timed>& out) {
    std::uint8_t running = 0;  // the last channel message's status
    std::uint64_t tick = 0;
    while (!track.atEnd()) {
        std::uint32_t delta = 0;
        if (!track.quantity(delta) || !track.has(1)) return false;
        tick += delta;
        const std::uint8_t status = track.peek() >= 0x80 ? track.byte() : running;
        if (status == 0xFF) {  // meta event: type, length, data
            std::uint32_t length = 0;
            if (!track.has(1)) return false;
            const std::uint8_t type = track.byte();
            if (!track.quantity(length) || !track.has(length)) return false;
            if (type == 0x51 && length == 3) {
                out.push_back({tick, track.bigEndian(3), {0, tempoChange, 0, 0}});
            } else {
                track.skip(length);
            }
        } else if (status == 0xF0 || status == 0xF7) {  // system exclusive: length, data
            std::uint32_t length = 0;
            if (!track.quantity(length) || !track.skip(length)) return false;
        } else if (status >= 0x80 && status < 0xF0) {
            running = status;
            const std::uint8_t kind = status & 0xF0;
            const std::size_t data = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
            if (!track.has(data)) return false;
            const std::uint8_t first = track.byte() & 0x7Fu;
            const std::uint8_t second = data == 2 ? track.byte() & 0x7Fu : 0;
            out.push_back({tick, 0, {0, status, first, second}});
        } else {
            return false;  // a data byte before any channel message, or a system common message
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<Event>> read(std::span<const std::uint8_t> file) {
    Reader in(file);
    if (!in.has(8) || in.bigEndian(4) != 0x4D546864u) return std::nullopt;  // "MThd"
    const std::uint32_t headLength = in.bigEndian(4);
    if (headLength < 6 || !in.has(headLength)) return std::nullopt;
    Reader head = in.part(headLength);
    head.skip(4);  // format and track count: every track chunk is read whatever they say
    const std::uint32_t division = head.bigEndian(2);
    in.skip(headLength);
    if (division == 0) return std::nullopt;
    // The tracks play side by side: each, in order already, is merged into those before it, and at
    // one tick the earlier tracks' events come first, each track's in its own order.
    std::vector<Timed> timed;
    timed.reserve(file.size() / 4);  // about an event to four bytes; more, and the vector grows
    const auto earlier = [](const Timed& a, const Timed& b) { return a.tick < b.tick; };
    while (!in.atEnd()) {
        if (!in.has(8)) return std::nullopt;
        const std::uint32_t id = in.bigEndian(4);
        const std::uint32_t length = in.bigEndian(4);
        if (!in.has(length)) return std::nullopt;
        const auto trackStart = static_cast<std::ptrdiff_t>(timed.size());
        if (id == 0x4D54726Bu && !readTrack(in.part(length), timed)) return std::nullopt;  // "MTrk"
        std::inplace_merge(timed.begin(), timed.begin() + trackStart, timed.end(), earlier);
        in.skip(length);
    }

    // Ticks are quarter-note parts at the tempo in force (120 beats a minute until the first
    // change), or with a negative first byte, parts of a SMPTE frame.
    const bool smpte = (division & 0x8000u) != 0;
    const double framesPerSecond = 256.0 - (division >> 8), ticksPerFrame = division & 0xFFu;
    if (smpte && ticksPerFrame == 0) return std::nullopt;
    double perTick = smpte ? 1e6 / (framesPerSecond * ticksPerFrame) : 500000.0 / division;  // microseconds
    std::vector<Event> events;
    events.reserve(timed.size());
    double now = 0;
    std::uint64_t lastTick = 0;
    for (const Timed& t : timed) {
        now += static_cast<double>(t.tick - lastTick) * perTick;
        lastTick = t.tick;
        if (t.event.status == tempoChange) {
            if (!smpte && t.tempo > 0) perTick = static_cast<double>(t.tempo) / division;
            continue;
        }
        Event e = t.event;
        e.microseconds = static_cast<std::uint64_t>(now);
        events.push_back(e);
    }
    return events;
}

}  // namespace audio::midi
