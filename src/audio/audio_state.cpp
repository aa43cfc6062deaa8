#include "audio/audio_state.h"

namespace audio {

namespace {
AudioState current;
}

AudioState& state() { return current; }

void resetState() { current = AudioState{}; }

void shuttingDown() { current.nichtmehr = true; }

void noteMediaFailure(bool failed) { current.offenfehler = failed; }

}  // namespace audio
