#pragma once
// The exit confirmation: a small borderless window over the board that asks whether the running
// game is to be given up. It does not block the main window; whoever shows it has paused the game
// and refuses its own actions while it is visible.
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"

struct TForme : ui::Form {
    TForme();
    ~TForme() override;

    // How it was opened and what was answered: startMode when START asked; after a "no" it reads
    // answeredNo; anything else (0 when ENDE asked) asks on behalf of ENDE or Escape.
    static constexpr std::uint8_t startMode = 255;
    static constexpr std::uint8_t answeredNo = 1;
    std::uint8_t nurweg = 0;

    ui::Image Image1;  // the plate with the question and the JA and NEIN buttons
    ui::Image Image2;  // pressed face of JA
    ui::Image Image3;  // pressed face of NEIN

    void FormCreate();
    // Centres the window over the board.
    void FormShow();
    void FormKeyUp(int& key, ui::ShiftState shift);
    void Image1MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Image1MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y);
    // The "yes" answer.
    void zuende();
};

// The one exit confirmation while it exists.
extern TForme* Forme;

// Whether the confirmation is on the screen, asking.
bool exitConfirmationShown();
