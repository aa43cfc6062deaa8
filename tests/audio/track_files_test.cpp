// The tracks are written from the program's data into its private temporary folder, replacing
// what an earlier run left there, and removed at the end.
#include "audio/track_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/paths.h"
#include "resources/resources.h"

namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(TrackFiles, AreWrittenFromTheTrackDataReplacingOldFilesAndDeletedAtTheEnd) {
    {
        std::ofstream old(audio::trackFile(3), std::ios::binary);
        old << std::string(100000, 'x');  // a longer file of an earlier run
    }
    audio::writeTrackFiles();
    for (int i = 1; i <= 5; ++i) {
        const auto data = resources::find(resources::Kind::data, "MI" + std::to_string(i));
        const std::string written = contents(audio::trackFile(i));
        ASSERT_EQ(written.size(), data.size()) << i;
        EXPECT_TRUE(std::equal(data.begin(), data.end(), reinterpret_cast<const std::uint8_t*>(written.data()))) << i;
        EXPECT_EQ(written.substr(0, 4), "MThd") << i;
    }
    const std::filesystem::path folder = platform::tempFolder();
    std::filesystem::remove(audio::trackFile(2));  // deleted by hand meanwhile: skipped
    audio::deleteTrackFiles();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
