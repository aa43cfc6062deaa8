// Program entry: for now the full-screen borderless window on black, ended by Escape.
#include "ui/application.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/screen.h"

int main() {
    ui::Application& app = ui::app();
    app.initVideo();
    ui::Form window;
    window.setCaption("ZELMO \u00a0");
    window.setBounds(0, 0, ui::screen().width(), ui::screen().height());
    window.onKeyUp = [&](int& key, ui::ShiftState) {
        if (key == ui::key::escape) app.terminate();
    };
    window.keyPreview = true;
    app.mainForm = &window;
    window.show();
    app.run();
    return 0;
}
