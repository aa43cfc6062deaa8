// Feeds arbitrary data files to the best-list reader. Whatever the file holds, reading must not crash
// or read out of bounds, the file's text must survive unchanged, and a list that reads as sound must
// read back the same after writing it again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "bestlist/bestlist_cipher.h"
#include "bestlist/bestlist_rows.h"
#include "settings/ini_file.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    settings::IniFile file(text);
    check(file.text() == text);

    for (int keit : {1, 15}) readWriteRead(file, keit);

    settings::IniFile fitted(text);
    fitChecksums(fitted);
    readWriteRead(fitted, 1);
    return 0;
}
