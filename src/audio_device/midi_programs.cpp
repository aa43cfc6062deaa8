#include "audio_device/midi_programs.h"

#include <iterator>
#include <optional>
#include <vector>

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
    std::uint32_t bigEndian32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | byte();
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
    std::size_t pos() const { return pos_; }
    Reader part(std::size_t n) const { return Reader(bytes_.subspan(pos_, n)); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// The program changes of one track chunk into `programs`; false when the track is malformed. A
// data byte where a status belongs repeats the last channel message's status, also after a meta or
// system-exclusive event, as lenient readers take it.
bool scanTrack(Reader track, Programs& programs) {
    std::uint8_t running = 0;  // the last channel message's status
    while (!track.atEnd()) {
        std::uint32_t delta = 0;
        if (!track.quantity(delta) || !track.has(1)) return false;
        const std::uint8_t status = track.peek() >= 0x80 ? track.byte() : running;
        if (status == 0xFF) {  // meta event: type, length, data
            std::uint32_t length = 0;
            if (!track.skip(1) || !track.quantity(length) || !track.skip(length)) return false;
        } else if (status == 0xF0 || status == 0xF7) {  // system exclusive: length, data
            std::uint32_t length = 0;
            if (!track.quantity(length) || !track.skip(length)) return false;
        } else if (status >= 0x80 && status < 0xF0) {
            running = status;
            const std::uint8_t kind = status & 0xF0;
            const std::size_t data = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
            if (!track.has(data)) return false;
            if (kind == 0xC0) programs.set(track.peek() & 0x7Fu);
            track.skip(data);
        } else {
            return false;  // a data byte before any channel message, or a system common message
        }
    }
    return true;
}

// The programs of the file, or none when it cannot be read to its end.
std::optional<Programs> scan(std::span<const std::uint8_t> file) {
    Programs programs;
    programs.set(0);
    Reader in(file);
    if (file.size() < 4 || Reader(file).bigEndian32() != 0x4D546864u) return std::nullopt;  // "MThd"
    while (!in.atEnd()) {
        if (!in.has(8)) return std::nullopt;
        const std::uint32_t id = in.bigEndian32();
        const std::uint32_t length = in.bigEndian32();
        if (!in.has(length)) return std::nullopt;
        if (id == 0x4D54726Bu && !scanTrack(in.part(length), programs)) return std::nullopt;  // "MTrk"
        in.skip(length);
    }
    return programs;
}

}  // namespace

Programs programsOf(std::span<const std::uint8_t> file) { return scan(file).value_or(Programs().set()); }

bool readable(std::span<const std::uint8_t> file) { return scan(file).has_value(); }

}  // namespace audio::midi
