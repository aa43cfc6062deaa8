#pragma once
// The five background pieces. Each comes with program notes: texts about the piece that the
// generator stores in the file as text events.
#include "smf.h"

#include <string>
#include <vector>

namespace midigen {

struct Piece {
    Song song;
    std::vector<std::string> notes;
};

Piece waltz();     // a gentle waltz in F for flute, clarinet, piano, strings and harp
Piece musicBox();  // a lullaby in 6/8 whose melody passes through a small orchestra
Piece baroque();   // a concerto movement in G with running harpsichord figures
Piece ragtime();   // an easy-going rag for piano and a small band
Piece nocturne();  // a slow, floating nocturne of pads, piano and bells

}  // namespace midigen
