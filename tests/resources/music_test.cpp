// The five background tracks are embedded as well-formed standard MIDI files with the format, track
// count, division and byte size the game's music table gives, and each is real music of one to
// three minutes that leaves no note hanging.
#include "shell/resources/resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using resources::Kind;

struct Expected {
    const char* name;
    std::size_t bytes;
    int format;
    int tracks;
    int division;
};

constexpr Expected tracks[] = {
    {"MI1", 25968, 1, 8, 192},  {"MI2", 7637, 1, 13, 240}, {"MI3", 20925, 1, 6, 192},
    {"MI4", 75102, 1, 17, 192}, {"MI5", 55156, 0, 1, 480},
};

// What a walk through every event of a file found.
struct Survey {
    int format = -1, trackCount = -1, division = -1;
    int chunks = 0;
    int notes = 0;
    int hanging = 0;               // note-ons never ended
    std::set<int> channels;        // channels that play notes
    std::set<int> programs;        // programs chosen
    double seconds = 0;            // length under the tempo map
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : b_(bytes) {}
    std::uint8_t byte() {
        if (at_ >= b_.size()) throw std::out_of_range("read past the end");
        return b_[at_++];
    }
    std::uint32_t big(int width) {
        std::uint32_t v = 0;
        for (int i = 0; i < width; ++i) v = v << 8 | byte();
        return v;
    }
    std::uint32_t varLen() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t c = byte();
            v = v << 7 | (c & 0x7f);
            if ((c & 0x80) == 0) return v;
        }
        throw std::runtime_error("variable-length number longer than four bytes");
    }
    std::string tag() { return {static_cast<char>(byte()), static_cast<char>(byte()), static_cast<char>(byte()), static_cast<char>(byte())}; }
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

Survey survey(std::span<const std::uint8_t> bytes) {
    Survey s;
    Reader r(bytes);
    if (r.tag() != "MThd" || r.big(4) != 6) throw std::runtime_error("no MThd header of length 6");
    s.format = static_cast<int>(r.big(2));
    s.trackCount = static_cast<int>(r.big(2));
    s.division = static_cast<int>(r.big(2));
    std::map<std::uint32_t, std::uint32_t> tempo{{0, 500000}};  // tick -> microseconds per quarter
    std::uint32_t lastTick = 0;
    std::map<std::pair<int, int>, int> sounding;
    while (r.at() < r.size()) {
        if (r.tag() != "MTrk") throw std::runtime_error("chunk other than MTrk");
        const std::size_t end = r.at() + 4 + r.big(4);
        ++s.chunks;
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
                    tempo[tick] = r.big(3);
                } else {
                    r.skip(length);
                }
                ended = type == 0x2f;
                running = 0;
                continue;
            }
            if (status == 0xf0 || status == 0xf7) {
                r.skip(r.varLen());
                running = 0;
                continue;
            }
            std::uint8_t first;
            if (status & 0x80) {
                running = status;
                first = r.byte();
            } else {
                if (running == 0) throw std::runtime_error("data byte without running status");
                first = status;
            }
            const int kind = running & 0xf0, channel = running & 0x0f;
            const bool oneByte = kind == 0xc0 || kind == 0xd0;
            const std::uint8_t second = oneByte ? 0 : r.byte();
            if (first > 127 || second > 127) throw std::runtime_error("data byte above 127");
            if (kind == 0x90 && second > 0) {
                ++s.notes;
                ++sounding[{channel, first}];
                s.channels.insert(channel);
            } else if (kind == 0x80 || kind == 0x90) {
                if (sounding[{channel, first}]-- <= 0) throw std::runtime_error("note-off without note-on");
            } else if (kind == 0xc0) {
                s.programs.insert(first);
            }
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
        s.seconds += static_cast<double>(until - it->first) * it->second / 1e6 / s.division;
    }
    return s;
}

class Track : public testing::TestWithParam<Expected> {};

TEST_P(Track, HasTheCatalogueLayoutAndSize) {
    const Expected& e = GetParam();
    const auto bytes = resources::find(Kind::data, e.name);
    ASSERT_EQ(bytes.size(), e.bytes);
    const Survey s = survey(bytes);
    EXPECT_EQ(s.format, e.format);
    EXPECT_EQ(s.trackCount, e.tracks);
    EXPECT_EQ(s.chunks, e.tracks);
    EXPECT_EQ(s.division, e.division);
}

TEST_P(Track, IsMusicOfOneToThreeMinutesWithNoHangingNotes) {
    const Expected& e = GetParam();
    const Survey s = survey(resources::find(Kind::data, e.name));
    EXPECT_GE(s.seconds, 60.0);
    EXPECT_LE(s.seconds, 180.0);
    EXPECT_EQ(s.hanging, 0);
    EXPECT_GT(s.notes, 500) << "too few notes for a piece";
    EXPECT_GE(s.channels.size(), 5u) << "melody, harmony and bass want several instruments";
    EXPECT_GE(s.programs.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Track, testing::ValuesIn(tracks),
                         [](const testing::TestParamInfo<Expected>& info) { return std::string(info.param.name); });

TEST(MusicCatalogue, HoldsExactlyTheFiveTracks) {
    EXPECT_EQ(resources::names(Kind::data), (std::vector<std::string>{"MI1", "MI2", "MI3", "MI4", "MI5"}));
}

TEST(MusicSurvey, RejectsATruncatedFile) {
    // The reader itself must notice broken files, or the checks above would prove nothing.
    const auto bytes = resources::find(Kind::data, "MI2");
    EXPECT_THROW(survey(bytes.first(bytes.size() - 1)), std::exception);
    EXPECT_THROW(survey(bytes.first(100)), std::exception);
}

}  // namespace
