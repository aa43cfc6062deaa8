/*
 * Holds the one GamePort that callers share, built on first use.
 */
#include "board/game_port.h"

namespace board {

GamePort& gamePort() {
    static GamePort plugged;
    return plugged;
}

}  // namespace board
