#pragma once
// The main window. Like the game's classic layout, every control of the window is a member of it,
// reachable as Form1->feld, Form1->Timer2 and so on. The controls are grouped by the subsystem that
// owns them: each group is a base struct declared in its subsystem's folder, and base order is
// construction order, which is also the z-order of controls that share a parent.
#include "audio/audio_controls.h"
#include "bestlist/bestlist_controls.h"
#include "board/board_controls.h"
#include "game/game_background.h"
#include "game/game_controls.h"
#include "main_window/main_panels.h"
#include "menu/menu_controls.h"
#include "shell/title_controls.h"
#include "ui/form.h"

struct TForm1 : ui::Form,
                MainPanels,
                GameBackground,
                BoardControls,
                GameControls,
                MenuControls,
                BestListControls,
                AudioControls,
                TitleControls {
    TForm1();
    ~TForm1() override;

    // Builds the window once: pointers, shared pictures, the panels and the places of their controls,
    // the play panel's background, and the settings shown on the menu.
    void FormCreate();
    // The window's first showing.
    void FormShow();

private:
    void placeTitleLetters();
    void placeMenuPanel();
    void placePlayPanel();
    void placeBestListPanel();
    void readSettings();
};

// The one main window while it exists; nullptr before construction and after destruction.
extern TForm1* Form1;
