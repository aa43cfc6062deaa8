#pragma once
// The best-list panel: ranking a game's score into the list, the status and grade lines, the name
// entry in the row the score reached, the close button, the list shown for information, and the
// header that blinks while the list is shown after a game.
#include <string>

#include "ui/input.h"

namespace bestlist {

// What the status line tells, as `l6` was last asked for it.
enum class StatusMode {
    afterGame = 0,    // the outcome of the game just ended, or the name asked for
    corrected = 1,    // a name was finished with Enter; Escape takes it back
    information = 2,  // the list was opened from the play panel
};

struct PanelState {
    // The list was opened for information from the play panel, not at the end of a game; closing
    // it then leaves the play panel as it was.
    bool nurinfo = false;
    // A key went down in the name box and has not come up yet: the Enter that finished a name must
    // not also close the list while it is held or repeats.
    bool sperre = false;
    StatusMode status = StatusMode::afterGame;
};
PanelState& panel();
// Whether the list was only looked at for information; asking forgets it.
bool takeInformationLook();
// A key went down in the name box; any key's release lets Enter close the list again.
void nameKeyHeld();
void nameKeyReleased();

// Ranks the game's score into the loaded list and moves the rows below it down; returns the new
// place counted from 0, or 10 or 11 when the score gets no place.
int einordnen();
// The status line for mode `korr` (0 after a game, 1 after a name was entered with Enter,
// 2 information) and the grade line.
void l6(int korr);
// Moves the name box to the row of the place reached.
void edittop();
// Finishes the name entry; `von13` is true when it was finished with the Enter key.
void editfertig(bool von13);
// Shows the list for information, without a name box; closing it leaves the play panel as it was.
void showForInformation();
// Closes the best list and shows the board blocked, unless the list was only looked at for
// information: then the board stays as the game left it.
void p3();

// The name box holds nothing but blanks.
bool nameIsBlank();
// The name box.
void Edit1KeyPress(std::string& text);
void Edit1Change();
void Edit1KeyDown(int& key, ui::ShiftState shift);
// The close button, whose face is part of the list picture.
void ListeMouseDown(ui::MouseButton button, ui::ShiftState shift, int X, int Y);
void ListeMouseUp(ui::MouseButton button, ui::ShiftState shift, int X, int Y);

// Tick handler of Timer1 while the play panel is in use: the header blinks with a buzz.
void Timerbest();

// After a name was finished with Enter the player may take it back with Escape.
bool correctionOffered();
// Escape after a finished name: the name box opens again, empty, for the same row.
void reopenNameEntry();

}  // namespace bestlist
