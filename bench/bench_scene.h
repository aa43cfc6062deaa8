#pragma once
// The main window as the player sees it during a game, built for measuring: a real SDL window (on
// the dummy driver unless a display is chosen), the real clock, a game started through the game's
// own operations, and boards laid out stone by stone.
#include <cstdint>
#include <memory>

#include "board/board.h"
#include "shell/form1.h"

namespace bench {

class Scene {
public:
    // The window shown on the play panel with a game running on an empty black board of 10 cells,
    // with the wall clock shown when `wallClock` is set.
    explicit Scene(bool wallClock = false);
    ~Scene();

    TForm1& form() { return *form_; }

    // Lays a stone into the board, values and picture, as a game would have left it.
    void put(int X, int Y, int code, int pattern = 1);
    // Every cell of the board filled with regular stones in a repeating pattern of colours and figures.
    void fillBoard();
    // Three Joker wheels in row 1, two Warnlampen in row `lampRow` and the Wanderstein at (5, 4),
    // with the special stones' state a game would have after setting them.
    void putEndlessAnimations(int lampRow);
    // Shows what changed in the window, as the event loop does after each event.
    void present();

private:
    std::unique_ptr<TForm1> form_;
};

// Opens SDL video on the dummy driver unless SDL_VIDEODRIVER names another one; false when no video.
bool openVideo();

}  // namespace bench
