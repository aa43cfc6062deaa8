#include "audio/audio_controls.h"

AudioControls::AudioControls(ui::Form&, MainPanels&) {}
