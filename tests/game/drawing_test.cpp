// The six stone patterns: a white figure with its dark shadow two pixels lower right, on every face.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bestlist/bestlist_panel.h"
#include "board/board.h"
#include "board/board_drawing.h"
#include "board/stone_painters.h"
#include "game/game_lifecycle.h"
#include "game/play_fixture.h"
#include "game_state/game_state.h"
#include "menu/board_image.h"
#include "settings/settings.h"
#include "staged_game.h"
#include "ui/picture.h"

namespace {

// Checks drawing by reading pixels back, first from the pattern painters on loose 50 by 50
// pictures, then from the board and the background of the play panel. The board cases change the
// model or run a game, call the painting function or close the best list, and compare cells with a
// plain colour, a picture or an earlier copy. Painting follows the model, so stones and game state
// have to be in place before the call. Cells repeat every 53 pixels: a 3 pixel gap, then a 50
// pixel stone.
struct PatternCase {
    std::string name;
    std::function<void(ui::Canvas&)> painter;
    ui::Point white;      // a pixel of the figure
    ui::Point shadow;     // a pixel of the shadow that the figure does not cover
    ui::Point untouched;  // a pixel that keeps the face colour
};

const ui::Color faces[] = {ui::rgb(255, 0, 0),   ui::rgb(0, 102, 255),  ui::rgb(153, 204, 255),
                           ui::rgb(0, 153, 102), ui::rgb(255, 152, 50), ui::rgb(153, 51, 0)};

// The order is part of the test: entry i must be the painter that paintPattern picks for index i,
// for example vier for 3. The sample points hold for a 50 by 50 stone and a pen 4 wide.
const PatternCase patterns[] = {
    {"kreis", board::kreis, {25, 12}, {36, 36}, {25, 25}}, {"drei", board::drei, {13, 13}, {40, 40}, {40, 10}},
    {"eck", board::eck, {25, 38}, {27, 41}, {5, 45}},      {"vier", board::vier, {25, 13}, {39, 25}, {25, 25}},
    {"strich", board::strich, {13, 25}, {16, 30}, {5, 5}}, {"kreuz", board::kreuz, {25, 20}, {28, 35}, {40, 10}},
};

}  // namespace

TEST(StonePainters, EachPatternIsWhiteWithItsShadowLowerRightOnEveryFace) {
    for (const PatternCase& p : patterns) {
        for (ui::Color face : faces) {
            // A fresh tile for each pairing, since the figure of an earlier painter would spoil
            // the untouched point.
            ui::Picture stone(50, 50, face);
            stone.canvas().pen.width = 4;
            p.painter(stone.canvas());
            SCOPED_TRACE(p.name);
            EXPECT_EQ(stone.pixel(p.white.x, p.white.y), ui::colors::white);
            EXPECT_EQ(stone.pixel(p.shadow.x, p.shadow.y), board::schatten);
            EXPECT_EQ(stone.pixel(p.untouched.x, p.untouched.y), face);
        }
    }
}

TEST(StonePainters, PatternIndexSelectsThePainterInTheOrderOfThePatternNumbers) {
    for (int index = 0; index < 6; ++index) {
        ui::Picture byIndex(50, 50, faces[0]), direct(50, 50, faces[0]);
        // Both canvases need the same pen, or the pictures would differ although the painter is
        // the same.
        byIndex.canvas().pen.width = direct.canvas().pen.width = 4;
        board::paintPattern(byIndex.canvas(), index);
        patterns[index].painter(direct.canvas());
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                ASSERT_EQ(byIndex.pixel(x, y), direct.pixel(x, y)) << index << " at " << x << "," << y;
    }
}

namespace {

class BoardDrawing : public PlayPanelTest {
protected:
    // Rebuilds the board for g cells a side.
    void boardOfSize(int g) {
        // The size goes into the settings as well as to mfeld, because the checks below take the
        // number of cells from board::grsse().
        settings::state().grsse = g;
        menu::mfeld(g);
    }
    // Finds the one cell the pixel could belong to and asks whether it lies in that cell's stone
    // square rather than in the gap before it. Columns 0 to 2 are gap, 3 to 52 are cell 0, and 53
    // is gap again. On a board of 10, column 530 gives X = 10 and is refused as the closing line.
    bool inSomeCell(int x, int y) const {
        const int X = x / board::mmm, Y = y / board::mmm;
        const ui::Point p = board::zellpunkt(X, Y);
        return X < board::grsse() && Y < board::grsse() && x >= p.x && y >= p.y && x < p.x + board::mass &&
               y < p.y + board::mass;
    }
    // Compares the cell's square with the tile's top left part of the same size; the gaps around
    // the cell are not looked at.
    static bool cellShows(const ui::Picture& feld, int X, int Y, const ui::Picture& tile) {
        const ui::Point p = board::zellpunkt(X, Y);
        for (int y = 0; y < board::mass; ++y)
            for (int x = 0; x < board::mass; ++x)
                if (feld.pixel(p.x + x, p.y + y) != tile.pixel(x, y)) return false;
        return true;
    }
    static bool cellIs(const ui::Picture& feld, int X, int Y, ui::Color c) {
        return cellShows(feld, X, Y, ui::Picture(board::mass, board::mass, c));
    }
};

}  // namespace

TEST_F(BoardDrawing, SchwarzPaintsExactlyTheCellsOfTheActiveSize) {
    for (int g : {8, 9, 10}) {
        SCOPED_TRACE(g);
        boardOfSize(g);
        ui::Picture& feld = form->feld.picture();
        // White everywhere first: a pixel that schwarz leaves alone can then not be mistaken for
        // one it painted.
        feld.canvas().brush.color = ui::colors::white;
        feld.canvas().fillRect(feld.bounds());
        // A stone on the last cell, to show that beginning the game empties the grid up to the
        // edge of each size.
        stage([&](rules::Game& m) { m.gitter[g - 1][g - 1][board::kCode] = board::stone::blau; });
        // As at START: the new game begins on an empty board, then the board is painted black.
        game::beginGame();
        board::schwarz();
        EXPECT_EQ(board::code(g - 1, g - 1), 0);
        // The comparison works both ways: a cell pixel that is not black fails, and so does a
        // black pixel in a gap.
        for (int y = 0; y < feld.height(); ++y)
            for (int x = 0; x < feld.width(); ++x)
                ASSERT_EQ(feld.pixel(x, y) == ui::colors::black, inSomeCell(x, y)) << x << "," << y;
    }
}

TEST_F(BoardDrawing, GesperrtFillsAFreshBoardPlainAndCrossesOutEmptyCellsAfterAGame) {
    for (bool ganzneu : {true, false}) {
        SCOPED_TRACE(ganzneu);
        // Black is the starting picture of both passes. It covers what the first pass painted and
        // makes the occupied cell recognisable, since that one has to stay black.
        board::schwarz();
        stage([&](rules::Game& g) {
            g.gitter[2][3][board::kCode] = board::stone::gruen;
        });  // an occupied cell stays as it is
        // Leaves behind the state from which gesperrt chooses: plain brown for a board that is
        // entirely new, the crossed picture nobild after a game.
        game::freshBoard(ganzneu);
        board::gesperrt();
        const ui::Picture& feld = form->feld.picture();
        for (int X = 0; X < board::grsse(); ++X) {
            for (int Y = 0; Y < board::grsse(); ++Y) {
                if (X == 2 && Y == 3)
                    EXPECT_TRUE(cellIs(feld, X, Y, ui::colors::black));
                else if (ganzneu)
                    EXPECT_TRUE(cellIs(feld, X, Y, ui::rgb(51, 34, 0))) << X << "," << Y;
                else
                    EXPECT_TRUE(cellShows(feld, X, Y, form->nobild.picture())) << X << "," << Y;
            }
        }
    }
}

TEST_F(BoardDrawing, ClosingTheBestListAfterAGameCrossesOutTheEmptyCellsAndHidesTheHand) {
    game::beineu();
    game::undlos();
    clickCell(4, 4);
    // Keeps the set stone's square as it looks during the game. Cell 4 starts at 4 * 53 + 3 = 215
    // and ends before 265, which makes 50 pixels.
    const ui::Picture setStone = [&] {
        ui::Picture p(board::mass, board::mass);
        p.canvas().copyRect(p.bounds(), form->feld.picture(),
                            ui::Rect{4 * 53 + 3, 4 * 53 + 3, 4 * 53 + 53, 4 * 53 + 53});
        return p;
    }();
    game::machen(false);
    ASSERT_TRUE(form->Panel3.visible());
    bestlist::p3();
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_FALSE(form->stein.visible());
    EXPECT_FALSE(form->rck.visible());
    // Interval 0 stops the timer that the end of the game had started for the best list's header.
    EXPECT_EQ(form->Timer1.interval(), 0);
    EXPECT_TRUE(cellShows(form->feld.picture(), 4, 4, setStone));
    EXPECT_TRUE(cellShows(form->feld.picture(), 0, 0, form->nobild.picture()));
    EXPECT_TRUE(cellShows(form->feld.picture(), 9, 9, form->nobild.picture()));
}

TEST_F(BoardDrawing, TheBoardPictureAndItsFrameFollowTheBoardSize) {
    struct Case {
        int g, width, top;
    };
    // The width is 53 for each cell plus the closing 3 pixel line: 8 * 53 + 3 = 427. With each
    // further cell the top moves up by 25, so the bottom edge moves down by 28.
    for (Case c : {Case{8, 427, 186}, Case{9, 480, 161}, Case{10, 533, 136}}) {
        SCOPED_TRACE(c.g);
        boardOfSize(c.g);
        const ui::Image& feld = form->feld;
        EXPECT_EQ(feld.width(), c.width);
        EXPECT_EQ(feld.height(), c.width);
        // Centred in the left 780 of the panel's 1000 pixels. An odd rest is rounded down: 780 -
        // 533 = 247 gives 123.
        EXPECT_EQ(feld.left(), (1000 - 220 - c.width) / 2);
        EXPECT_EQ(feld.top(), c.top);
        const ui::Picture& p = feld.picture();
        const ui::Color dark = ui::rgb(0x66, 0x00, 0x22), middle = ui::rgb(0x88, 0x88, 0x22);
        // One line more than there are cells, hence k up to and including g. Each line is three
        // pixels thick, dark, middle, dark, and is sampled at 20, which lies inside the first cell
        // of the other direction.
        for (int k = 0; k <= c.g; ++k) {
            EXPECT_EQ(p.pixel(53 * k, 20), dark);
            EXPECT_EQ(p.pixel(53 * k + 1, 20), middle);
            EXPECT_EQ(p.pixel(53 * k + 2, 20), dark);
            EXPECT_EQ(p.pixel(20, 53 * k + 1), middle);
            EXPECT_EQ(p.pixel(20, 53 * k + 2), dark);
        }
        EXPECT_EQ(p.pixel(1, 0), dark) << "the outline";
        EXPECT_EQ(p.pixel(0, 1), dark);
        EXPECT_EQ(p.pixel(c.width - 1, c.width - 2), dark);
        // 25 pixels before the closing line is the middle of the last cell: 505 on a board of 10,
        // whose last cell runs from 480 to 529.
        EXPECT_EQ(p.pixel(53 * c.g - 25, 53 * c.g - 25), ui::colors::black) << "the last cell";

        // R and B are the first pixels beyond the board, so an edge that starts at R or B touches
        // it without a gap.
        const int L = feld.left(), T = feld.top(), R = L + c.width, B = T + c.width;
        EXPECT_EQ(form->lio.bounds().left, L - 13);
        EXPECT_EQ(form->lio.top(), T - 13);
        EXPECT_EQ(form->liu.left(), L - 9);
        EXPECT_EQ(form->liu.top(), B - 11);
        EXPECT_EQ(form->reu.left(), R - 16);
        EXPECT_EQ(form->reu.top(), B - 14);
        EXPECT_EQ(form->reo.left(), R - 11);
        EXPECT_EQ(form->reo.top(), T - 9);
        // Each edge strip begins where its corner piece ends and is 20 shorter than the board,
        // which leaves room for the corners at both ends.
        EXPECT_EQ(form->un.bounds(), (ui::Rect{form->liu.right(), B, form->liu.right() + c.width - 20, B + 7}));
        EXPECT_EQ(form->ob.bounds(), (ui::Rect{form->lio.right(), T - 10, form->lio.right() + c.width - 20, T}));
        EXPECT_EQ(form->li.bounds(), (ui::Rect{L - 10, form->lio.bottom(), L, form->lio.bottom() + c.width - 20}));
        EXPECT_EQ(form->re.bounds(), (ui::Rect{R, form->reo.bottom(), R + 6, form->reo.bottom() + c.width - 20}));
        // The edges are their tiles repeated from one end to the other.
        const ui::Picture un = ui::Picture::fromResource("UN");
        // The tile is 58 wide: 57 is its last column, 58 the first column of the next copy, and
        // width - 21 the last column of the strip, where the tile may be cut off.
        for (int x : {0, 57, 58, c.width - 21}) EXPECT_EQ(form->un.picture().pixel(x, 3), un.pixel(x % 58, 3)) << x;
        const ui::Picture re = ui::Picture::fromResource("RE");
        // The same down the side: 58 is the first row of the second copy, and the last sample is
        // the end of the strip.
        for (int y : {0, 58, c.width - 21}) EXPECT_EQ(form->re.picture().pixel(2, y), re.pixel(2, y % 58)) << y;
    }
}

TEST_F(BoardDrawing, RebuildingTheSameSizeEmptiesTheBoardAndGivesTheSamePicture) {
    boardOfSize(9);
    const ui::Picture first = form->feld.picture();
    // Two traces to get rid of, a stone in the grid and a white pixel in the picture. Without them
    // the comparison would pass even if nothing were rebuilt.
    stage([&](rules::Game& g) { g.gitter[1][1][board::kCode] = board::stone::orange; });
    form->feld.picture().canvas().setPixel(30, 30, ui::colors::white);
    boardOfSize(9);
    game::prepareBoard();  // the play panel opened on the rebuilt board
    EXPECT_EQ(board::code(1, 1), 0);
    EXPECT_TRUE(samePixels(first, form->feld.picture()));
}

TEST_F(BoardDrawing, ThePlayPanelBackgroundIsComposedOfItsPictures) {
    const ui::Picture hig = shownBackground(form->hig);
    ASSERT_EQ(hig.width(), 1000);
    ASSERT_EQ(hig.height(), 720);
    const ui::Picture tile = ui::Picture::fromResource("HIG2");
    // The tile is 64 by 58 and repeats from the panel's corner, so a point maps to its remainder:
    // (965, 699) is tile pixel (5, 3).
    for (ui::Point p :
         {ui::Point{300, 400}, ui::Point{700, 690}, ui::Point{990, 200}, ui::Point{64 * 15 + 5, 58 * 12 + 3}})
        EXPECT_EQ(hig.pixel(p.x, p.y), tile.pixel(p.x % 64, p.y % 58)) << p.x << "," << p.y;
    // The border is five pixels deep, lighter on the left and top, darker on the right and bottom;
    // 999 - i and 719 - i count inwards from the far edges.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hig.pixel(i, 300), ui::rgb(128, 80, 0));
        EXPECT_EQ(hig.pixel(500, i), ui::rgb(128, 80, 0));
        EXPECT_EQ(hig.pixel(999 - i, 300), ui::rgb(85, 37, 0));
        EXPECT_EQ(hig.pixel(500, 719 - i), ui::rgb(85, 37, 0));
    }
    struct Placed {
        const char* name;
        int x, y;
    };
    for (Placed p : {Placed{"SCHILD", 758, 120}, Placed{"KASTEN", 780, 580}, Placed{"ZELBR", 50, 30}}) {
        const ui::Picture pic = ui::Picture::fromResource(p.name);
        // Both opposite corners and one inner point are sampled, so a shifted picture or one of
        // the wrong size is noticed.
        for (ui::Point q : {ui::Point{0, 0}, ui::Point{pic.width() - 1, pic.height() - 1},
                            ui::Point{pic.width() / 2, pic.height() / 3}})
            EXPECT_EQ(hig.pixel(p.x + q.x, p.y + q.y), pic.pixel(q.x, q.y)) << p.name;
    }
}

TEST_F(BoardDrawing, ASetStoneShowsItsFaceAndAfterTheGameEveryEmptyCellIsBlockedOnEveryBoardSize) {
    // Indexed by the colour code less that of red, so the order has to be the order of the colour
    // codes.
    const ui::Color face[] = {ui::rgb(255, 0, 0),   ui::rgb(0, 102, 255),  ui::rgb(153, 204, 255),
                              ui::rgb(0, 153, 102), ui::rgb(255, 152, 50), ui::rgb(153, 51, 0)};
    for (int g : {8, 9, 10}) {
        SCOPED_TRACE(g);
        boardOfSize(g);
        game::beineu();
        game::undlos();
        // Read before the click, because setting the stone puts the next one into wert.
        const int code = game::model().wert[0];
        clickCell(g - 1, g - 1);
        ASSERT_EQ(board::code(g - 1, g - 1), code);
        const ui::Point p = board::zellpunkt(g - 1, g - 1);
        // The tile's face shows inside its bevel, left of the pattern.
        EXPECT_EQ(form->feld.picture().pixel(p.x + 8, p.y + 8), face[code - board::stone::rot]);
        // Ends the game, which opens the best list; it is the closing in p3 that then blocks the
        // empty cells.
        game::machen(false);
        bestlist::p3();
        for (int X = 0; X < g; ++X) {
            for (int Y = 0; Y < g; ++Y) {
                // The one occupied cell is skipped here and checked after the loops, where its
                // face must have survived the blocking.
                if (X == g - 1 && Y == g - 1) continue;
                ASSERT_TRUE(cellShows(form->feld.picture(), X, Y, form->nobild.picture())) << X << "," << Y;
            }
        }
        EXPECT_EQ(form->feld.picture().pixel(p.x + 8, p.y + 8), face[code - board::stone::rot]);
    }
}

TEST_F(BoardDrawing, ClosingTheBestListAfterALookForInformationLeavesTheGameAsItWas) {
    game::beineu();
    game::undlos();
    clickCell(4, 4);
    // Taken with one stone set and the other cells empty, so crossed-out cells would show as a
    // difference.
    const ui::Picture board = form->feld.picture();
    const bool undoOffered = form->rck.visible();
    // The score field opened the list for information during the game.
    bestlist::panel().nurinfo = true;
    form->Panel3.show();
    bestlist::p3();
    EXPECT_FALSE(form->Panel3.visible());
    EXPECT_TRUE(samePixels(board, form->feld.picture()));
    EXPECT_TRUE(form->stein.visible());
    EXPECT_EQ(form->rck.visible(), undoOffered);
    EXPECT_FALSE(bestlist::panel().nurinfo);
    // The next closing, after the game, acts as always.
    game::machen(false);
    bestlist::p3();
    EXPECT_TRUE(cellShows(form->feld.picture(), 0, 0, form->nobild.picture()));
    EXPECT_FALSE(form->stein.visible());
}
