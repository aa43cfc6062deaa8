#include "bestlist/bestlist_file.h"

#include "bestlist/bestlist_controls.h"
#include "platform/run_state.h"
#include "settings/ini_file.h"
#include "settings/settings.h"

namespace bestlist {

namespace {
platform::RunState<FileState> current;
}

FileState& fileState() { return *current; }
void resetFileState() { current.reset(); }

void speichern(const std::filesystem::path& datei, BestListControls& list) {
    RowTexts rows;
    for (int i = 1; i <= places; ++i) {
        rows[i - 1] = current->mani ? emptyPlaceText(i) : list.rowLabel(i).caption();
    }
    settings::IniFile file = settings::IniFile::read(datei);
    writeList(file, settings::state().keit, rows);
    file.write(datei);
}

void lesen(const std::filesystem::path& datei, BestListControls& list) {
    const ReadList read = readList(settings::IniFile::read(datei), settings::state().keit);
    current->aop = read.aop;
    current->mani = read.mani;
    for (int i = 1; i <= places; ++i) list.rowLabel(i).setCaption(read.rows[i - 1]);
}

}  // namespace bestlist
