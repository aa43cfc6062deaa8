// The classes of stone codes the rules test, for every code a board cell or the hand can hold.
#include <gtest/gtest.h>

#include "rules/stones.h"

namespace {

using namespace rules;

TEST(StoneClasses, EveryCodeBelongsToExactlyItsClasses) {
    // The flags are filled by position and are all bool, so a field inserted or moved here shifts
    // the meaning of every row without a compile error.
    struct Case {
        int code;
        bool regular, special, boardSpecial, fitsEvery, keepsOpen, stays, barsWanderer, forbids;
    };
    // The classes overlap but do not follow from one another. A Zeitjoker fits every stone yet
    // does not keep a line open, while a Warnlampe keeps it open and fits not every stone. The
    // Blitz is special but no board special, and the Wanderstein is the one special stone here
    // that does not bar a Wanderstein.
    const Case cases[] = {
        {stone::leer, false, false, false, true, true, false, false, false},
        {stone::Joker, false, true, true, true, false, false, true, false},
        {stone::rot, true, false, false, false, false, false, false, false},
        {stone::blau, true, false, false, false, false, false, false, false},
        {stone::orange, true, false, false, false, false, false, false, false},
        {stone::braun, true, false, false, false, false, false, false, false},
        {stone::Zeitjoker, false, true, true, true, false, true, true, false},
        {stone::Warnlampe, false, true, true, false, true, false, true, true},
        {stone::Blitz, false, true, false, false, false, false, true, false},
        {stone::Wanderstein, false, true, true, true, true, false, false, false},
        // The codes around the regular range are animation phases, never stones.
        {2, false, false, false, false, false, false, false, false},
        {11, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The expectations below carry no message of their own, so this trace tells which code
        // failed.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(isRegular(c.code), c.regular);
        EXPECT_EQ(isSpecial(c.code), c.special);
        EXPECT_EQ(isBoardSpecial(c.code), c.boardSpecial);
        EXPECT_EQ(fitsEveryStone(c.code), c.fitsEvery);
        EXPECT_EQ(keepsLineOpen(c.code), c.keepsOpen);
        EXPECT_EQ(staysWhenCleared(c.code), c.stays);
        EXPECT_EQ(barsWanderstein(c.code), c.barsWanderer);
        EXPECT_EQ(forbidsNeighbours(c.code), c.forbids);
    }
}

}  // namespace
