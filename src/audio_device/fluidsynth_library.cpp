/*
 * Finds FluidSynth's functions at run time and hands them out as one table of pointers. The first
 * call to library() runs load(), which opens the shared object, and resolveAll(), which checks the
 * version before it fills the table. Failures inside travel as std::runtime_error; library() turns
 * them into a MediaError and remembers either outcome in its statics.
 */
#include "audio_device/fluidsynth_library.h"

#include <dlfcn.h>

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "audio_device/media_error.h"

namespace audio::fluidsynth {

namespace {

// The soname of FluidSynth 2.2 and later, whose ABI our headers describe.
constexpr const char* soname = "libfluidsynth.so.3";

// Function is deduced from the table's field, so the pointer gets the type the header declares;
// dlsym itself checks only that the name exists.
template <class Function>
void resolve(void* handle, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) throw std::runtime_error(std::string(soname) + " has no " + name);
}

// FluidSynth loads a soundfont's samples with OpenMP, whose idle workers spin on every core for a
// while after each load: one thread loads them well enough. OpenMP is one of the libraries
// FluidSynth brought in, found through its handle.
void limitOpenMpThreads(void* handle) {
    using SetNumThreads = void (*)(int);
    // Unlike in resolve(), a missing symbol is no error here: without OpenMP there is nothing to
    // limit.
    if (auto set = reinterpret_cast<SetNumThreads>(dlsym(handle, "omp_set_num_threads"))) set(1);
}

// Only the major version must match; with headers of major 2, any 2.x.y passes and 3.0.0 throws.
void checkVersion(void* handle) {
    decltype(&::fluid_version) version = nullptr;
    resolve(handle, version, "fluid_version");
    int major = 0, minor = 0, micro = 0;
    version(&major, &minor, &micro);
    if (major != FLUIDSYNTH_VERSION_MAJOR)
        throw std::runtime_error(std::string(soname) + " is FluidSynth " + std::to_string(major) + "." +
                                 std::to_string(minor) + "." + std::to_string(micro) + ", not of version " +
                                 std::to_string(FLUIDSYNTH_VERSION_MAJOR));
}

Library resolveAll(void* handle) {
    // Checked first, so a wrong version is reported as such and not as some missing function.
    checkVersion(handle);
    Library l{};
    resolve(handle, l.new_fluid_settings, "new_fluid_settings");
    resolve(handle, l.delete_fluid_settings, "delete_fluid_settings");
    resolve(handle, l.fluid_settings_setint, "fluid_settings_setint");
    resolve(handle, l.fluid_settings_setnum, "fluid_settings_setnum");
    resolve(handle, l.new_fluid_synth, "new_fluid_synth");
    resolve(handle, l.delete_fluid_synth, "delete_fluid_synth");
    resolve(handle, l.new_fluid_defsfloader, "new_fluid_defsfloader");
    resolve(handle, l.fluid_sfloader_set_callbacks, "fluid_sfloader_set_callbacks");
    resolve(handle, l.fluid_synth_add_sfloader, "fluid_synth_add_sfloader");
    resolve(handle, l.fluid_synth_sfload, "fluid_synth_sfload");
    resolve(handle, l.fluid_synth_set_gain, "fluid_synth_set_gain");
    resolve(handle, l.fluid_synth_system_reset, "fluid_synth_system_reset");
    resolve(handle, l.fluid_synth_write_s16, "fluid_synth_write_s16");
    resolve(handle, l.new_fluid_player, "new_fluid_player");
    resolve(handle, l.delete_fluid_player, "delete_fluid_player");
    resolve(handle, l.fluid_player_add_mem, "fluid_player_add_mem");
    resolve(handle, l.fluid_player_play, "fluid_player_play");
    resolve(handle, l.fluid_player_stop, "fluid_player_stop");
    resolve(handle, l.fluid_player_get_status, "fluid_player_get_status");
    resolve(handle, l.fluid_player_get_total_ticks, "fluid_player_get_total_ticks");
    resolve(handle, l.fluid_player_get_current_tick, "fluid_player_get_current_tick");
    limitOpenMpThreads(handle);
    return l;
}

Library load() {
    // RTLD_NOW makes unresolved functions fail here instead of during play; RTLD_LOCAL keeps the
    // library's symbols out of the lookups of libraries loaded later.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(std::string("cannot load ") + soname + ": " + dlerror());
    try {
        return resolveAll(handle);
    } catch (const std::runtime_error&) {
        // Only a failed load closes the handle. After success it stays open, as the table's
        // pointers lead into the mapped library.
        dlclose(handle);
        throw;
    }
}

}  // namespace

const Library& library() {
    static std::optional<Library> loaded;
    static std::optional<MediaError> failure;
    if (loaded) return *loaded;
    // A remembered failure is thrown before load() is reached, so the message below is printed
    // once.
    if (failure) throw *failure;
    try {
        loaded = load();
    } catch (const std::runtime_error& e) {
        std::cerr << "zelmo: " << e.what() << ", playing without music\n";
        failure = MediaError(e.what());
        throw *failure;
    }
    return *loaded;
}

}  // namespace audio::fluidsynth
