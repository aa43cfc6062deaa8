#include "audio/sound.h"

#include <exception>

#include "audio_device/mixer.h"
#include "resources/resources.h"
#include "settings/settings.h"

namespace audio {

// Our playback is always asynchronous, so the flags need no reading.
void sound(std::string_view name, int /*art*/) {
    if (!settings::state().ton) return;
    try {
        mixer::playWave(resources::find(resources::Kind::wave, name));
    } catch (const std::exception&) {
        // A missing sound or a machine without audio is no reason to disturb the game.
    }
}

void stopSound() { mixer::stopWave(); }

}  // namespace audio
