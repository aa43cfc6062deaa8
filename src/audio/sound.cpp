#include "audio/sound.h"

#include <exception>

#include "audio_device/mixer.h"
#include "resources/resources.h"
#include "settings/settings.h"
#include "ui/application.h"

namespace audio {

// Our playback is always asynchronous, so the flags need no reading.
void sound(std::string_view name, int /*art*/) {
    if (!settings::state().ton) return;
    // Opening the audio device takes a few milliseconds; what the click changed on the screen
    // shows first.
    if (!mixer::isOpen()) ui::app().presentForms();
    try {
        mixer::playWave(resources::find(resources::Kind::wave, name));
    } catch (const std::exception&) {
        // A missing sound or a machine without audio is no reason to disturb the game.
    }
}

void stopSound() { mixer::stopWave(); }

}  // namespace audio
