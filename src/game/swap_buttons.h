#pragma once
// The pictures of the three swap fields.
namespace game {

// akt: a special stone is in hand or a placement is being processed, so no swap is possible and the
// fields are grey; otherwise each shows green while its swap is still available and red once used.
void nozur(bool akt);
// All three fields grey (with the undo and swap handlers).
void machgrau();

}  // namespace game
