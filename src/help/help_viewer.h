#pragma once
// The help viewer: a borderless window beside the menu with the game's help text and a scroll bar
// of its own made of three small panels. It does not block the main window.
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"

struct TForm5 : ui::Form {
    TForm5();
    ~TForm5() override;

    // Where the thumb's top may lie: under the up button, and above the down button.
    static constexpr int T0 = 67;
    static constexpr int T1 = 554;
    // Thumb travel per text line.
    static constexpr int pixelsPerLine = 9;

    ui::Panel Panel1;  // the frame, filling the window
    ui::Panel Panel2;  // the title bar, by which the window is dragged
    ui::Image Image1;  // close button on the title bar
    ui::Image Image2;  // scroll track
    ui::Memo Memo1;    // the help text
    ui::Panel oben;    // up button
    ui::Image Image4;
    ui::Panel unten;  // down button
    ui::Image Image5;
    ui::Panel lfr;  // thumb
    ui::Image Image3;
    ui::Timer Timer1;  // automatic scrolling while an arrow button is held

    // Thumb to `t` within its limits, and the text with it.
    void ziel(int t);
    // The text's first visible line after the thumb's place.
    void stelle();

    void FormCreate();
    void FormShow();
    // Up and Down scroll a line, PgUp and PgDn a page, Home and End go to the ends.
    void FormKeyDown(int& key, ui::ShiftState shift);
    void FormKeyUp(int& key, ui::ShiftState shift);
    bool FormMouseWheel(int delta);
    void Panel2MouseDown(ui::MouseButton button);
    void Image1MouseDown();
    void Image1MouseUp();
    void Image2MouseDown(int y);
    void obenMouseDown();
    void untenMouseDown();
    void untenMouseUp();
    void lfrMouseDown(int y);
    void lfrMouseMove(int y);
    void lfrMouseUp();
    void Timer1Timer();
    // The text never keeps the focus: no caret, no selection.
    void Memo1Enter();

private:
    void arrowPressed(int step);
    bool schiebung = false;  // the thumb is being dragged
    int punkt = 0;           // where the pointer holds the thumb, from its top
    int richtung = 0;        // step of the automatic scrolling
};

// The one help viewer while it exists.
extern TForm5* Form5;

// Opens the help viewer beside the menu, at the start of the text.
void openHelpViewer();
// The same, but the main window takes no input until the viewer is closed again: the help opened
// over the play panel, where a paused game must not be played on past its clock.
void runHelpViewer();
// Whether the help viewer is open.
bool helpViewerShown();
// Hides the help viewer if it is open; the menu's options and the start of a game call it.
void closeHelpViewer();
