#include "bestlist/bestlist_file.h"

#include <string_view>

#include "bestlist/bestlist_controls.h"
#include "platform/run_state.h"
#include "platform/translation.h"
#include "rules/bestlist_entry.h"
#include "settings/ini_file.h"
#include "settings/settings.h"

namespace bestlist {

namespace {
platform::RunState<FileState> current;
}

const FileState& fileState() { return *current; }
void resetFileState() { current.reset(); }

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
    settings::IniFile file = settings::IniFile::read(datei);
    writeList(file, settings::state().keit, current->mani ? rules::emptyList() : current->rows);
    file.write(datei);
}

void lesen(const std::filesystem::path& datei, BestListControls& list) {
    loadList(readList(settings::IniFile::read(datei), settings::state().keit));
    showRows(list);
}

}  // namespace bestlist
