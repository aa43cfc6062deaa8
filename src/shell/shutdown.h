#pragma once
// Leaving the screen and coming back (the play panel's minimise button and the return from the
// task bar), and the end of the program, which saves the settings, gives the system its pointer
// parameters back and removes the track files.
#include <filesystem>

namespace shell {

// The minimise button: pressed look, and on release the program goes to the task bar.
void ringMouseDown();
void ringMouseUp();
// Pauses a running game, leaves the screen and stops the music.
void minimieren();
// Back from the task bar: the music that stopped plays again and a paused game goes on.
void MyRestore();

// The end of the main window. Each group of steps is guarded on its own, so a failure in one
// (settings that cannot be written, say) never keeps the next from running. `datei` is the data
// file the settings go to.
void FormDestroy(const std::filesystem::path& datei);

}  // namespace shell
