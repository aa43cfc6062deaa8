#pragma once
// The splash: a small window in the middle of the screen with a progress gauge, shown while the
// music players open.
#include "ui/controls.h"
#include "ui/form.h"

struct TFormStart : ui::Form {
    TFormStart();
    ~TFormStart() override;

    ui::Image Image1;  // three stones, the name and "Bitte etwas Geduld!"
    ui::Gauge gaug;

    void FormCreate();
};

// The splash while it exists.
extern TFormStart* FormStart;
