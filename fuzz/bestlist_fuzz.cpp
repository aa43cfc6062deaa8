// Feeds arbitrary data files to the readers of the best lists and of the settings. Whatever the file
// holds, reading must not crash or read out of bounds, the file's text must survive unchanged, and a
// list that reads as sound must read back the same after writing it again. The settings read must
// all be usable, and storing them must leave every best list as it was and read back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bestlist/bestlist_cipher.h"
#include "bestlist/bestlist_rows.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// Reads the list of grade `keit`; if it reads as sound, writing it back and reading it again must
// give every row as it can be stored.
void readWriteRead(settings::IniFile& file, int keit) {
    const bestlist::ReadList read = bestlist::readList(file, keit);
    if (read.mani) return;
    bestlist::writeList(file, keit, read.rows);
    const bestlist::ReadList again = bestlist::readList(settings::IniFile(file.text()), keit);
    check(!again.mani);
    for (int i = 0; i < bestlist::places; ++i) check(again.rows[i] == bestlist::storableRow(read.rows[i]));
}

// Mutated values rarely keep a matching checksum; giving every value of grade 1 the checksum of its
// own cipher text lets the deciphering and the reading of lengths and scores see arbitrary input.
void fitChecksums(settings::IniFile& file) {
    for (int place = 1; place <= bestlist::places; ++place) {
        const std::string key = (place < 10 ? "X0" : "X") + std::to_string(place);
        const std::optional<std::string> value = file.get("K01", key);
        if (!value || value->size() < 5) continue;
        const std::string cipherText = value->substr(5);
        file.set("K01", key, bestlist::hash(cipherText) + cipherText);
    }
}

// Every stored best-list value of the file, grade by grade and place by place.
std::vector<std::optional<std::string>> bestListValues(const settings::IniFile& file) {
    std::vector<std::optional<std::string>> values;
    for (int keit = 1; keit <= 15; ++keit) {
        const std::string section = (keit < 10 ? "K0" : "K") + std::to_string(keit);
        for (int place = 1; place <= bestlist::places; ++place)
            values.push_back(file.get(section, (place < 10 ? "X0" : "X") + std::to_string(place)));
    }
    return values;
}

bool oneOf(int value, std::initializer_list<int> allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// A slider from 585 to 735 with a 25 pixel knob, as on the play panel.
constexpr int sliderLeft = 585, sliderWidth = 150, knobWidth = 25;

void readStoreRead(const settings::IniFile& file) {
    int knob = -1;
    settings::resetState();
    settings::readEinst(file, {sliderLeft, sliderWidth, knobWidth, [&knob](int left) { knob = left; }});
    const settings::Settings read = settings::state();
    check(oneOf(read.grsse, {8, 9, 10}));
    check(oneOf(read.zeit, {10, 15, 20}));
    check(knob >= sliderLeft && knob <= sliderLeft + sliderWidth - knobWidth);

    settings::IniFile stored(file.text());
    settings::storeEinst(stored, knob);
    check(bestListValues(stored) == bestListValues(file));

    int knobAgain = -1;
    settings::resetState();
    settings::readEinst(settings::IniFile(stored.text()),
                        {sliderLeft, sliderWidth, knobWidth, [&knobAgain](int left) { knobAgain = left; }});
    const settings::Settings again = settings::state();
    check(knobAgain == knob);
    check(again.grsse == read.grsse && again.zeit == read.zeit);
    check(again.blitz == read.blitz && again.joker == read.joker && again.rad == read.rad);
    check(again.lampe == read.lampe && again.wanderer == read.wanderer && again.uhrda == read.uhrda);
    check(again.ton == read.ton && again.musik == read.musik);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    settings::IniFile file(text);
    check(file.text() == text);

    for (int keit : {1, 15}) readWriteRead(file, keit);
    readStoreRead(settings::IniFile(text));

    settings::IniFile fitted(text);
    fitChecksums(fitted);
    readWriteRead(fitted, 1);
    return 0;
}
