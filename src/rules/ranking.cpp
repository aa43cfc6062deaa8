/*
 * Ranks a score in a descending list, first against equal scores, then against lower ones.
 */
#include "rules/ranking.h"

namespace rules {

int einordnen(const std::array<int, places>& aop, int s) {
    if (s == 0) return noPlace;
    // A new score goes below every equal one.
    int lowestEqual = 0;
    // k counts from 1, so an equal score at index 2 gives 3, the index just below it.
    for (int k = places; k >= 1 && lowestEqual == 0; --k)
        if (aop[k - 1] == s) lowestEqual = k;
    if (lowestEqual >= 1 && lowestEqual <= 8) return lowestEqual;
    for (int i = 1; i <= places; ++i)
        if (aop[i - 1] < s) return i - 1;
    if (lowestEqual == 9) return 9;
    return lowestEqual == 10 ? tiedWithTheLastPlace : noPlace;
}

}  // namespace rules
