/*
 * Moves the options between the Settings object and one section of an INI file. Reading replaces
 * missing or unusable values with defaults, so a damaged file still gives a playable setup;
 * storing puts the values into an IniFile in memory, and einstspeich alone writes that to disk.
 * Each key must be spelled the same in readEinst and storeEinst, or the value is lost at the next
 * start.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <optional>
#include <string>

#include "settings/save_notice.h"
#include "settings/settings.h"

namespace settings {

namespace {

const char* const section = "einst";

// Empty both for a missing key and for text that integerFrom does not accept, so callers treat the
// two alike.
std::optional<int> readInteger(const IniFile& file, const char* key) {
    std::optional<std::string> text = file.get(section, key);
    return text ? rules::integerFrom(*text) : std::nullopt;
}

int readInteger(const IniFile& file, const char* key, int absent) { return readInteger(file, key).value_or(absent); }

// A number other than 0 counts as on, so 2 reads as true; text that is no number gives the
// default, not false.
bool readBool(const IniFile& file, const char* key, bool absent) {
    std::optional<int> value = readInteger(file, key);
    return value ? *value != 0 : absent;
}

// Unlisted values are replaced, not rounded to the nearest: a stored zeit of 17 becomes 15, and so
// does 99.
int oneOf(int value, std::initializer_list<int> allowed, int otherwise) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end() ? value : otherwise;
}

void writeInteger(IniFile& file, const char* key, int value) { file.set(section, key, std::to_string(value)); }

void writeBool(IniFile& file, const char* key, bool value) { file.set(section, key, value ? "1" : "0"); }

}  // namespace

void einstlad(const std::filesystem::path& datei, const VolumeKnob& knob) { readEinst(IniFile::read(datei), knob); }

void readEinst(const IniFile& file, const VolumeKnob& knob) {
    Settings& s = state();
    const Settings defaults;

    s.grsse = oneOf(readInteger(file, "grsse", defaults.grsse), {8, 9, 10}, defaults.grsse);

    // Unless the player has chosen otherwise, the knob starts 106 pixels along the track: the
    // effects and music then play as loud as they can together without the sum ever clipping.
    int track = readInteger(file, "track", knob.sliderLeft + 106);
    // The track is the knob's left edge, so its right limit leaves room for the knob: with a
    // slider at 585, 200 wide, and a knob of 20, the range is 585 to 765, and a stored 900 becomes
    // 765.
    if (track < knob.sliderLeft) track = knob.sliderLeft;
    if (track > knob.sliderLeft + knob.sliderWidth - knob.knobWidth) {
        track = knob.sliderLeft + knob.sliderWidth - knob.knobWidth;
    }
    knob.placeAndApply(track);

    s.zeit = oneOf(readInteger(file, "zeit", defaults.zeit), {10, 15, 20}, defaults.zeit);

    s.blitz = readBool(file, "blitz", defaults.blitz);
    s.joker = readBool(file, "joker", defaults.joker);
    s.rad = readBool(file, "rad", defaults.rad);
    s.lampe = readBool(file, "lampe", defaults.lampe);
    s.wanderer = readBool(file, "wanderer", defaults.wanderer);
    // The key is "uhr" although the field is uhrda; storeEinst uses the same key.
    s.uhrda = readBool(file, "uhr", defaults.uhrda);
    s.ton = readBool(file, "ton", defaults.ton);
    s.musik = readBool(file, "musik", defaults.musik);
    // A key of its own, which versions without the colour aid pass over.
    s.farbhilfe = readBool(file, "farbhilfe", defaults.farbhilfe);
}

void einstspeich(const std::filesystem::path& datei, int knobLeft) {
    // Read first, so the best lists and anything else in the file are written back unchanged.
    IniFile file = IniFile::read(datei);
    // Only this section's keys change in the copy just read; nothing reaches the disk until the
    // write below.
    storeEinst(file, knobLeft);
    file.write(datei);
}

void keepChoice(int knobLeft) {
    try {
        einstspeich(state().datei, knobLeft);
    } catch (const FileFailure& failure) {
        // Only a FileFailure is caught here; any other exception goes on to the caller. The false
        // says that the program is not ending.
        tellSettingsNotSaved(failure, false);
    }
}

void storeEinst(IniFile& file, int knobLeft) {
    const Settings& s = state();
    writeInteger(file, "track", knobLeft);
    writeInteger(file, "grsse", s.grsse);
    writeInteger(file, "zeit", s.zeit);
    writeBool(file, "blitz", s.blitz);
    writeBool(file, "joker", s.joker);
    writeBool(file, "lampe", s.lampe);
    writeBool(file, "rad", s.rad);
    writeBool(file, "wanderer", s.wanderer);
    writeBool(file, "uhr", s.uhrda);
    writeBool(file, "ton", s.ton);
    writeBool(file, "musik", s.musik);
    writeBool(file, "farbhilfe", s.farbhilfe);
}

}  // namespace settings
