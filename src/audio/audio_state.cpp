/*
 * Holds the one AudioState that the slider and the music share, handed out by reference.
 */
#include "audio/audio_state.h"
#include "platform/run_state.h"

namespace audio {

namespace {
platform::RunState<AudioState> current;
}

AudioState& state() { return *current; }

void shuttingDown() { current->nichtmehr = true; }

void noteMediaFailure(bool failed) { current->offenfehler = failed; }

}  // namespace audio
