/*
 * Builds the pictures and the label that lie over the play panel and the menu, and connects their
 * mouse events to the functions that carry them out. The constructor hangs the controls on Panel2
 * and Panel1 and sets which are hidden at first; the handlers it installs then show, hide and
 * shift them. swapTag leads back from a control to its swap field's number.
 */
#include "game/game_controls.h"

#include "game/board_keys.h"
#include "game/function_bar.h"
#include "game/undo_swap.h"
#include "game/wall_clock.h"

GameControls::GameControls(ui::Form&, MainPanels& panels) {
    ui::Panel& play = panels.Panel2;
    clickableImage(ru, play, "ru", "TFORM1.ru");
    clickableImage(eu, play, "eu", "TFORM1.eu");
    clickableImage(gg1, play, "gg1", "GGR");
    clickableImage(gg2, play, "gg2", "GGR");
    clickableImage(gg3, play, "gg3", "GGR");
    clickableImage(rck, play, "rck", "TFORM1.rck");
    // Hidden or not, ru and eu mark where START and ENDE are: higMouseDown and higMouseUp test the
    // pointer against their bounds.
    ru.hide();
    eu.hide();
    rck.hide();
    rck.onMouseDown = game::rckMouseDown;
    rck.onMouseUp = game::rckMouseUp;
    // The pointer is captured by value, as the loop variable is gone by the time of a click.
    for (ui::Image* field : {&gg1, &gg2, &gg3}) field->onClick = [field] { game::gg1Click(field); };

    boardCursor.setParent(&play);
    boardCursor.name = "boardCursor";
    game::paintBoardCursor(boardCursor);
    boardCursor.enabled = false;
    boardCursor.hide();

    Label1.setParent(&play);
    Label1.name = "Label1";
    Label1.setFont(ui::Font::pixels("Arial", 16, false, ui::rgb(207, 183, 167)));
    // Only the height is fixed here; showHint sets the left edge after each caption, because it
    // depends on the label's width.
    Label1.setTop(7);
    Label1.hide();

    nouhr.setParent(&play);
    nouhr.name = "nouhr";
    nouhr.picture().loadFromResource("TFORM1.nouhr");

    grzeig.setParent(&play);
    grzeig.name = "grzeig";
    minzeig.setParent(&play);
    minzeig.name = "minzeig";

    ui::Panel& menu = panels.Panel1;
    clickableImage(neu, menu, "neu", "TFORM1.neu");
    clickableImage(neu2, menu, "neu2", "TFORM1.neu2");
    clickableImage(ende, menu, "ende", "TFORM1.ende");
    clickableImage(ende2, menu, "ende2", "TFORM1.ende2");
    neu2.hide();
    ende2.hide();
    // A face lies inside its button, so the button takes the mouse for both: the pointer leaves the
    // pair only when it leaves the button.
    neu2.enabled = false;
    ende2.enabled = false;
    neu.onMouseMove = [](ui::ShiftState, int, int) { game::neuMouseMove(); };
    neu.onMouseLeave = game::neuMouseLeave;
    // A press shifts the face from (10, 11) to (11, 12) within its button; the release puts it
    // back.
    neu.onMouseDown = [](ui::MouseButton, ui::ShiftState, int, int) { game::neuMouseDown(); };
    neu.onMouseUp = [](ui::MouseButton, ui::ShiftState, int, int) { game::neuMouseUp(); };
    ende.onMouseMove = [](ui::ShiftState, int, int) { game::endeMouseMove(); };
    ende.onMouseLeave = game::endeMouseLeave;
    ende.onMouseDown = [](ui::MouseButton, ui::ShiftState, int, int) { game::endeMouseDown(); };
    ende.onMouseUp = [](ui::MouseButton, ui::ShiftState, int, int) { game::endeMouseUp(); };

    clickableImage(fuhr, menu, "fuhr", "TFORM1.fuhr");
    clickableImage(haken, menu, "haken", "TFORM1.haken");
    clickableImage(nein, menu, "nein", "TFORM1.nein");
    haken.hide();
    for (ui::Image* part : {&fuhr, &haken, &nein})
        part->onMouseDown = [](ui::MouseButton, ui::ShiftState, int, int) { game::fuhrMouseDown(); };
}

// Compares addresses, so null also gives -1; check for that before using the result as an index.
int swapTag(const ui::Control* c) {
    if (c == &GameControls::current().gg1) return 0;
    if (c == &GameControls::current().gg2) return 1;
    if (c == &GameControls::current().gg3) return 2;
    return -1;
}
