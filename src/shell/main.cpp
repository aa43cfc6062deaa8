// Program entry. Until the title and the start-up sequence are built, the main window opens straight
// onto the menu; the window and the exit confirmation bring their own mouse and key handlers.
#include "shell/exit_confirmation.h"
#include "shell/form1.h"
#include "ui/application.h"

int main() {
    ui::Application& app = ui::app();
    app.initVideo();
    TForm1 window;
    window.setCaption("ZELMO \u00a0");
    app.mainForm = &window;
    TForme confirmation;
    window.cursor = pointer::panel;
    window.Panel1.show();
    window.show();
    app.run();
    return 0;
}
