// Program entry. Until the title, the start-up sequence, the keyboard commands and the function bar
// are built, the main window opens straight onto the menu: N opens the play panel, START on the
// function bar begins a game and Escape ends the program. Where the window already has handlers of
// its own for these, they are kept.
#include "game/game_lifecycle.h"
#include "game/game_state.h"
#include "shell/form1.h"
#include "ui/application.h"
#include "ui/input.h"

int main() {
    ui::Application& app = ui::app();
    app.initVideo();
    TForm1 window;
    window.setCaption("ZELMO \u00a0");
    app.mainForm = &window;
    window.cursor = pointer::panel;
    window.Panel1.show();
    if (!window.onKeyUp) {
        window.onKeyUp = [&](int& key, ui::ShiftState) {
            if (key == 'N' && window.Panel1.visible())
                game::beineu();
            else if (key == ui::key::escape)
                app.terminate();
        };
    }
    if (!window.hig.onMouseUp) {
        window.hig.onMouseUp = [&](ui::MouseButton, ui::ShiftState, int x, int y) {
            if (window.ru.bounds().contains(x, y) && !game::state().lauf) game::undlos();
        };
    }
    window.show();
    app.run();
    return 0;
}
