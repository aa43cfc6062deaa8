#pragma once
// The ALSA library writes every step of a failed search for a sound card to stderr: on a machine
// without one, a screenful at the first sound. The game says that once in its own words instead.

namespace platform {

// From now on the ALSA library keeps its error messages to itself.
void silenceAlsaMessages();

}  // namespace platform
