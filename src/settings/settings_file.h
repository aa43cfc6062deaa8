#pragma once
// The settings survive a restart in section "einst" of the data file, beside the best lists.
#include <filesystem>
#include <functional>

#include "settings/ini_file.h"

namespace settings {

// The play panel's volume slider as reading the settings needs it: where the knob `kopf` may lie,
// and the main window's operation that moves the knob to a left edge and applies the volume that
// this place stands for.
struct VolumeKnob {
    int sliderLeft = 0;  // left edge of the slider `schieber`
    int sliderWidth = 0;
    int knobWidth = 0;
    std::function<void(int left)> placeAndApply;
};

// Reads section "einst" of `datei` into state(). Missing or unusable values take their defaults;
// the stored volume position is clamped to the slider and handed to `knob.placeAndApply`. Afterwards
// the caller shows the wall clock switch's marks for the `uhrda` read here.
void einstlad(const std::filesystem::path& datei, const VolumeKnob& knob);

// The same over a file already read, and into one about to be written: reading and storing of the
// values without the opening and replacing of the file.
void readEinst(const IniFile& file, const VolumeKnob& knob);
void storeEinst(IniFile& file, int knobLeft);

// Writes section "einst" of `datei` from state() and the knob's left edge; every other section and
// key of the file stays as it is. Throws when the file cannot be written; the old file then stays.
void einstspeich(const std::filesystem::path& datei, int knobLeft);

// A choice on the menu is kept at once, so that a crash or a lost display costs none: einstspeich
// to the run's data file; a failure is told (save_notice.h) and the game goes on.
void keepChoice(int knobLeft);

}  // namespace settings
