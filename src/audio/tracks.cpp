#include "audio/tracks.h"

#include <string>

#include "audio/music.h"
#include "resources/resources.h"

namespace audio {

void assignTracks() {
    // Players 2 and 4 play tracks 4 and 2: that is the order of the cycle.
    constexpr int tracks[] = {1, 4, 3, 2, 5};
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "MI" + std::to_string(tracks[n - 1]);
        player(n).track = resources::find(resources::Kind::data, name);
        player(n).trackName = name;
    }
}

}  // namespace audio
