#include "bestlist/bestlist_file.h"

#include <map>
#include <string_view>

#include "bestlist/bestlist_controls.h"
#include "platform/run_state.h"
#include "platform/translation.h"
#include "rules/bestlist_entry.h"
#include "settings/ini_file.h"
#include "settings/save_notice.h"
#include "settings/settings.h"

namespace bestlist {

namespace {

platform::RunState<FileState> current;
// The lists of the grades whose last write failed, by grade: they live here until a write succeeds.
platform::RunState<std::map<int, RowTexts>> unsaved;

// The file as read, with the lists that could not be written yet in place of their old versions.
settings::IniFile withUnsaved(const std::filesystem::path& datei) {
    settings::IniFile file = settings::IniFile::read(datei);
    for (const auto& [keit, rows] : *unsaved) writeList(file, keit, rows);
    return file;
}

void writeUnsavedOrThrow(const std::filesystem::path& datei) {
    if (unsaved->empty()) return;
    withUnsaved(datei).write(datei);
    // A run without a data file keeps its lists in memory to the end.
    if (!datei.empty()) unsaved->clear();
}

}  // namespace

const FileState& fileState() { return *current; }
void resetFileState() {
    current.reset();
    unsaved.reset();
}

void loadList(const ReadList& list) { *current = FileState{list.rows, list.aop, list.mani}; }

int rankScore(int s) {
    const rules::RankedList ranked = rules::rankIntoList(current->rows, current->aop, s);
    current->rows = ranked.rows;
    current->aop = ranked.aop;
    return ranked.index;
}

void enterName(int place, int score, const std::string& name) {
    current->rows.at(static_cast<std::size_t>(place - 1)) = rules::finishedRow(place, score, name);
}

namespace {

// The damage notice in a damaged list's rows is the game's own and never stored (an empty list
// replaces the damaged one), so it is shown in the player's language.
std::string shownRow(int place) {
    const std::string& row = current->rows[static_cast<std::size_t>(place - 1)];
    if (!current->mani) return row;
    const std::string_view notice = platform::N_("Die gespeicherten Daten sind fehlerhaft");
    return row.substr(0, row.size() - notice.size()) + platform::tr(notice.data());
}

}  // namespace

void showRows(BestListControls& list) {
    for (int i = 1; i <= places; ++i) list.rowLabel(i).setCaption(shownRow(i));
}

void speichern(const std::filesystem::path& datei) {
    (*unsaved)[settings::state().keit] = current->mani ? rules::emptyList() : current->rows;
    try {
        writeUnsavedOrThrow(datei);
    } catch (const settings::FileFailure& failure) {
        settings::tellBestListNotSaved(failure, false);
    }
}

void writeUnsaved(const std::filesystem::path& datei) {
    try {
        writeUnsavedOrThrow(datei);
    } catch (const settings::FileFailure& failure) {
        settings::tellBestListNotSaved(failure, true);
    }
}

void lesen(const std::filesystem::path& datei, BestListControls& list) {
    loadList(readList(withUnsaved(datei), settings::state().keit));
    showRows(list);
}

}  // namespace bestlist
