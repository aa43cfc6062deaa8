/*
 * Copies the tracks from the program's resources to temporary files, gives the players their file
 * names and deletes the files again. writeTrackFiles() has to run before a player loads its file,
 * and assignTrackFiles() needs the players to exist. The paths all come from trackFile(), so the
 * three steps agree on the names.
 */
#include "audio/track_files.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "audio/audio_state.h"
#include "audio/music.h"
#include "platform/error_text.h"
#include "platform/paths.h"
#include "platform/translation.h"
#include "resources/resources.h"

namespace audio {

std::filesystem::path trackFile(int i) { return platform::tempFolder() / ("m" + std::to_string(i) + ".mid"); }

void writeTrackFiles() {
    for (int i = 1; i <= state().anzahl; ++i) {
        const auto bytes = resources::find(resources::Kind::data, "mi" + std::to_string(i));
        const std::filesystem::path file = trackFile(i);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the check below also catches a write that fails only
        // then, as on a full disk.
        out.close();
        if (!out) {
            throw std::runtime_error(platform::trFormat("Datei kann nicht geschrieben werden: %s: %s", file.c_str(),
                                                        platform::errorText(errno).c_str()));
        }
    }
}

void assignTrackFiles() {
    // Players 2 and 4 play tracks 4 and 2: that is the order of the cycle.
    constexpr int tracks[] = {1, 4, 3, 2, 5};
    // For n = 2 this reads tracks[1], which is 4, so mp2 gets m4.mid.
    for (int n = 1; n <= 5; ++n) player(n).fileName = trackFile(tracks[n - 1]);
}

void deleteTrackFiles() {
    std::error_code ignored;
    for (int i = 1; i <= state().anzahl; ++i) std::filesystem::remove(trackFile(i), ignored);
    platform::removeTempFolder();
}

}  // namespace audio
