#include "platform/alsa_messages.h"

#include <alsa/asoundlib.h>

namespace platform {

namespace {

void ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// SDL opens the same shared library when it looks for a device, so the handler applies to its search.
void silenceAlsaMessages() { snd_lib_error_set_handler(ignore); }

}  // namespace platform
