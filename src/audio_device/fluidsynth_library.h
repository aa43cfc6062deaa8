#pragma once
// FluidSynth, loaded from libfluidsynth.so.3 when the music first plays: a game played without music
// never maps the synthesiser and the many libraries it depends on. The headers give the functions'
// types; each is looked up by its name.
#include <fluidsynth.h>

namespace audio::fluidsynth {

struct Library {
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::new_fluid_synth) new_fluid_synth;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::new_fluid_defsfloader) new_fluid_defsfloader;
    decltype(&::fluid_sfloader_set_callbacks) fluid_sfloader_set_callbacks;
    decltype(&::fluid_synth_add_sfloader) fluid_synth_add_sfloader;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_set_gain) fluid_synth_set_gain;
    decltype(&::fluid_synth_system_reset) fluid_synth_system_reset;
    decltype(&::fluid_synth_write_s16) fluid_synth_write_s16;
    decltype(&::new_fluid_player) new_fluid_player;
    decltype(&::delete_fluid_player) delete_fluid_player;
    decltype(&::fluid_player_add_mem) fluid_player_add_mem;
    decltype(&::fluid_player_play) fluid_player_play;
    decltype(&::fluid_player_stop) fluid_player_stop;
    decltype(&::fluid_player_get_status) fluid_player_get_status;
    decltype(&::fluid_player_get_total_ticks) fluid_player_get_total_ticks;
    decltype(&::fluid_player_get_current_tick) fluid_player_get_current_tick;
};

// The library, loaded on the first call; it stays loaded for the rest of the run. Throws MediaError
// when it cannot be loaded, is of another major version than our headers or lacks a function; every
// later call then fails at once with the same message.
const Library& library();

}  // namespace audio::fluidsynth
