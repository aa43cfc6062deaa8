#pragma once
// The best list of the current grade between the data file and the ten row labels of the best-list
// panel, and the scores as last read.
#include <array>
#include <filesystem>

#include "bestlist/bestlist_rows.h"

struct BestListControls;

namespace bestlist {

struct FileState {
    std::array<int, places> aop{};  // scores of places 1 to 10 as last read
    bool mani = false;              // the last read found a damaged list
};
FileState& fileState();
void resetFileState();

// Writes the ten places of grade `keit` from the row labels (the empty places instead while the
// list read as damaged). Throws when the file cannot be written; the old file then stays.
void speichern(const std::filesystem::path& datei, BestListControls& list);

// Reads the ten places of grade `keit` into the row labels and `aop`, and sets `mani`.
void lesen(const std::filesystem::path& datei, BestListControls& list);

}  // namespace bestlist
