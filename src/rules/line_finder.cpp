/*
 * Looks for complete rows and columns, giving up on each line at its first open cell.
 */
#include "rules/line_finder.h"

namespace rules {

int waagerecht(const Gitter& gitter, int grsse, int z) {
    for (int X = 0; X < grsse; ++X)
        if (keepsLineOpen(gitter[X][z][kCode])) return -1;
    return z;
}

int senkrecht(const Gitter& gitter, int grsse, int s) {
    for (int Y = 0; Y < grsse; ++Y)
        if (keepsLineOpen(gitter[s][Y][kCode])) return -1;
    return s;
}

CompletedLines vollLines(const Gitter& gitter, int grsse) {
    CompletedLines found;
    // A hit is 0 or more and ends the loop, so the lowest row wins; columns are searched
    // regardless.
    for (int Y = 0; Y < grsse && found.wr < 0; ++Y) found.wr = waagerecht(gitter, grsse, Y);
    for (int X = 0; X < grsse && found.sr < 0; ++X) found.sr = senkrecht(gitter, grsse, X);
    return found;
}

}  // namespace rules
