/*
 * Builds the splash hidden, with its picture, gauge and painted frame, and publishes it through
 * FormStart while it lives. Showing it and moving the gauge are left to its owner.
 */
#include "shell/splash.h"

TFormStart* FormStart = nullptr;

TFormStart::TFormStart() {
    name = "FormStart";
    borderless = true;
    alwaysOnTop = true;
    setCaption("ZELMO");
    cursor = ui::cursor::hourglass;
    FormStart = this;
    FormCreate();
}

TFormStart::~TFormStart() {
    // Clears the pointer only while it still names this window, so a later splash would keep its
    // own entry.
    if (FormStart == this) FormStart = nullptr;
}

void TFormStart::FormCreate() {
    hide();
    setSize(407, 149);
    Image1.setParent(this);
    Image1.name = "Image1";
    Image1.picture().loadFromResource("TFORMSTART.Image1");
    gaug.setParent(this);
    gaug.name = "gaug";
    gaug.setBounds(203, 80, 161, 8);
    gaug.foreColor = ui::rgb(255, 128, 64);
    gaug.backColor = ui::rgb(248, 244, 190);
    gaug.maxValue = 60;
    gaug.setProgress(7);
    // An orange frame around the picture.
    ui::Canvas& c = Image1.picture().canvas();
    c.pen = ui::Pen{ui::rgb(255, 128, 0), 4};
    c.brush.clear = true;
    c.rectangle(2, 2, 407 - 2, 149 - 2);
}
