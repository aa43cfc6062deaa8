#include "audio/audio_state.h"

namespace audio {

namespace {
AudioState current;
}

AudioState& state() { return current; }

void resetState() { current = AudioState{}; }

}  // namespace audio
