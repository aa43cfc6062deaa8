#pragma once
// Completed rows and columns. The sweep (board::voll) takes the lowest complete row and the lowest
// complete column of each check.
#include "rules/board_model.h"

namespace rules {

// Row z (column s) when none of its cells keeps it open, else -1.
int waagerecht(const Gitter& gitter, int grsse, int z);
int senkrecht(const Gitter& gitter, int grsse, int s);

// The row and the column one check finds, -1 for none.
struct CompletedLines {
    int wr = -1;
    int sr = -1;
};

CompletedLines vollLines(const Gitter& gitter, int grsse);

}  // namespace rules
