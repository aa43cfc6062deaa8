/*
 * Chooses stones from supplied random numbers: a chain of chances for special ones, redrawing
 * until different for regular ones.
 */
#include "rules/stone_choice.h"

namespace rules {

int drawSpecial(const SpecialChances& c, const Draw& draw) {
    const bool ready = c.rk && c.gleich > 9 && c.rrr != keinMuster;
    if (ready && !c.wada && c.wanderer && draw(10) == 0) return stone::Wanderstein;
    // After a failed Wanderstein draw the chance here is 9/10 x 1/15, or 6 in 100.
    if (ready && c.blitz && draw(15) == 0) return stone::Blitz;
    if (ready && c.anz < 2 && c.lampe && draw(20) == 0) return stone::Warnlampe;
    if (ready && c.joker && !c.a90 && draw(12) == 0) return stone::Zeitjoker;
    if (ready && c.rad && c.welches < 3 && draw(13) == 0) return stone::Joker;
    return stone::leer;
}

RegularStone drawRegular(int merkfarbe, int merkwert, const Draw& draw) {
    RegularStone st;
    do {
        st.colour = draw(6) + stone::rot;
    } while (st.colour == merkfarbe);
    // A merkwert outside 0..5 excludes nothing, so the first draw stands.
    do {
        st.pattern = draw(6);
    } while (st.pattern == merkwert);
    return st;
}

}  // namespace rules
