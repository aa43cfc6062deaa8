#pragma once
// The play panel's background hig, which lies under every other control of the panel, and the
// pieces of the board's frame, which lie on it around the board.
#include "main_window/main_panels.h"

// Painted from its pieces whenever it is shown: the tiled texture, the raised edge and the name
// plates. No picture of the whole 1000 x 720 panel is kept; what changes on it lies on two pictures
// of their own, its children: the plate of the function bar, which carries the score and the time
// digits, and the wall clock's face with its dial and hands. Both take no mouse: clicks on them are
// the background's.
class PlayBackground : public ui::Control {
public:
    explicit PlayBackground(ui::Control* parent = nullptr);
    void paint(ui::Canvas& target, int x, int y) override;
    // The pictures the background is painted from, loaded once, and the two changing ones composed.
    void loadPieces();
    ui::Image plate;      // SCHILD, with the score and time digits drawn into it
    ui::Image clockFace;  // the background under the wall clock, its face, dial and hands

private:
    void composeClockFace();
    ui::Picture tile_, title_, maker_, standFrame_;
};

struct GameBackground : main_window::WindowPart<GameBackground> {
    GameBackground(ui::Form& window, MainPanels& panels);
    PlayBackground hig;
    // Corners of the board frame, each with its own picture.
    ui::Image lio, reo, liu, reu;
    // Edges of the board frame, tiled to the board's length whenever the board is rebuilt.
    ui::Image ob, un, li, re;
};

// Builds the play panel's background: its pieces, the function bar's plate and the clock face with
// its dial; it also fixes the function bar's anchor and the clock geometry that depend on it.
void composeBackground();
