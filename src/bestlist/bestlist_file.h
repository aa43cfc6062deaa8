#pragma once
// The best list of the current grade as loaded from the data file: its rows, their scores and
// whether it read as damaged. This file owns it; the ten row labels of the best-list panel only
// show it, and the file is written from it.
#include <array>
#include <filesystem>
#include <string>

#include "bestlist/bestlist_rows.h"

struct BestListControls;

namespace bestlist {

struct FileState {
    RowTexts rows = rules::emptyList();  // the list the panel shows, place 1 first
    std::array<int, places> aop{};       // scores of places 1 to 10 as last read, moved by a ranking
    bool mani = false;                   // the last read found a damaged list
};
const FileState& fileState();
void resetFileState();

// Puts a list in place of the loaded one, as a read of the file does.
void loadList(const ReadList& list);
// Ranks score s into the loaded list (rules/bestlist_entry.h); returns einordnen's answer.
int rankScore(int s);
// The row of `place` gets its score and the name as typed.
void enterName(int place, int score, const std::string& name);

// The row labels show the loaded list.
void showRows(BestListControls& list);

// Writes the ten places of grade `keit` from the loaded list (the empty places instead while it
// read as damaged). When the file cannot be written the old file stays, the player is told and the
// game goes on: the list is kept and written with the next list, or at the end.
void speichern(const std::filesystem::path& datei);
// The end of the program: the lists still kept are written, or the player is told they are lost.
void writeUnsaved(const std::filesystem::path& datei);

// Reads the ten places of grade `keit` into the loaded list, sets `mani`, and shows the rows; a list
// of this grade still kept counts, not the file's older one.
void lesen(const std::filesystem::path& datei, BestListControls& list);

}  // namespace bestlist
