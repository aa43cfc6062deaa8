#include <algorithm>
#include <cstdio>
#include <string>

#include "bestlist/bestlist_controls.h"
#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_panel.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "rules/ranking.h"
#include "rules/utf8_text.h"

namespace bestlist {

namespace {

// The place number in two characters, a space before 1 to 9.
std::string placeNumber(int place) {
    char text[12];  // room for any int, so the optimiser sees no possible truncation
    std::snprintf(text, sizeof text, "%2d", place);
    return text;
}

// The row without its place number.
std::string afterPlaceNumber(const std::string& row) {
    const std::u32string text = rules::fromUtf8(row);
    return rules::toUtf8(text.substr(std::min<std::size_t>(2, text.size())));
}

// Moves the rows from `place` down by one; the last row falls off the list.
void makeRoomAt(int place) {
    BestListControls& f = BestListControls::current();
    std::array<int, places>& aop = fileState().aop;
    for (int i = places; i > place; --i) {
        const std::string& above = f.rowLabel(i - 1).caption();
        f.rowLabel(i).setCaption(placeNumber(i) + afterPlaceNumber(above));
        aop[i - 1] = aop[i - 2];
    }
}

}  // namespace

int einordnen() {
    const int s = game::model().punkte;
    const int index = rules::einordnen(fileState().aop, s);
    if (index >= places) return index;
    const int p = index + 1;
    makeRoomAt(p);
    fileState().aop[p - 1] = s;
    char row[16];
    std::snprintf(row, sizeof row, " %.5d", s);
    BestListControls::current().rowLabel(p).setCaption(placeNumber(p) + row);
    return p - 1;
}

}  // namespace bestlist
