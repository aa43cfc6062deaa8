// The five background tracks are embedded as well-formed standard MIDI files with the format, track
// count, division and byte size the game's music table gives, and each is real music of one to
// three minutes that leaves no note hanging.
#include "midi_survey.h"
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using midi_survey::survey;
using midi_survey::Survey;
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
