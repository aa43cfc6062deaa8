#pragma once
// Failures of the audio device, a sound or a track. Their message always contains "MCI": the
// failure handler tells media failures, which the game survives, from all others by that text.
#include <stdexcept>
#include <string>

namespace audio {

class MediaError : public std::runtime_error {
public:
    explicit MediaError(const std::string& what) : std::runtime_error("MCI: " + what) {}
};

// The machine has no audio device we can open: no sound server, no sound card.
class NoAudioDevice : public MediaError {
public:
    using MediaError::MediaError;
};

}  // namespace audio
