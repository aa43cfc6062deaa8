/*
 * Ranks the game's score first and refreshes the row labels afterwards, since they copy the loaded
 * list as it stands.
 */
#include "bestlist/bestlist_controls.h"
#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_panel.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"

namespace bestlist {

int einordnen() {
    const int index = rankScore(game::model().punkte);
    showRows(BestListControls::current());
    return index;
}

}  // namespace bestlist
