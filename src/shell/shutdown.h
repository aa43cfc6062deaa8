#pragma once
// Leaving the screen and coming back (the play panel's minimise button and the return from the
// task bar), and the end of the program, which saves the settings and gives the system its pointer
// parameters back.
#include <filesystem>

namespace shell {

// What the trip to the task bar keeps until the program comes back.
struct MinimiseState {
    // The minimise paused a running game; a game that something else had paused already (the exit
    // confirmation still asking, the best list shown for information) waits for that to end.
    bool resumeGame = false;
};

// The minimise button: pressed look, and on release the program goes to the task bar.
void ringMouseDown();
void ringMouseUp();
// Pauses a running game, leaves the screen and stops the music; also what follows when the window
// manager minimises the window (its task-bar button, a key of the desktop).
void minimieren();
// Back from the task bar: the music that stopped plays again and a game the minimise paused goes on.
void MyRestore();
// The screen saver is held off while the game is the active program, and free again otherwise.
void screenSaverFollows(bool gameActive);

// The display went away: the best lists still kept and the settings are written, without a word to
// X or SDL; the process ends right after (platform/display_loss.h).
void displayLost();

// The end of the main window. Each group of steps is guarded on its own, so a failure in one
// (settings that cannot be written, say) never keeps the next from running. `datei` is the data
// file the settings go to.
void FormDestroy(const std::filesystem::path& datei);

}  // namespace shell
