// Feeds arbitrary data files to the best-list reader. Whatever the file holds, reading must not crash
// or read out of bounds, the file's text must survive unchanged, and a list that reads as sound must
// read back the same after writing it again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bestlist/bestlist_rows.h"
#include "settings/ini_file.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    settings::IniFile file(text);
    check(file.text() == text);

    for (int keit : {1, 15}) {
        const bestlist::ReadList read = bestlist::readList(file, keit);
        if (read.mani) continue;
        bestlist::writeList(file, keit, read.rows);
        const bestlist::ReadList again = bestlist::readList(settings::IniFile(file.text()), keit);
        check(!again.mani);
        for (int i = 0; i < bestlist::places; ++i) check(again.rows[i] == bestlist::storableRow(read.rows[i]));
    }
    return 0;
}
