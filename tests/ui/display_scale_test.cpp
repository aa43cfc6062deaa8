// Big displays: the factor chosen for a display, the game's size on it, the pointer's position
// divided back, and pictures and pointers enlarged by whole pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/clock.h"
#include "ui/display_scale.h"
#include "ui/form.h"
#include "ui/scaled_pixels.h"
#include "ui/screen.h"
#include "ui/window_internal.h"

namespace {

// One display size in pixels, the player's choice as text (empty for none) and the factor
// expected.
struct ScaleCase {
    int width, height;
    const char* chosen;
    int scale;
};

// The factor is the smaller of width / 1000 and height / 720, both rounded down, and at least 1.
// So 7680 x 4320 allows 7 across but 6 down and gets 6, and 1999 x 1440 stays at 1 for want of one
// column. Just the exact texts 1, 2 and 3 count as a choice, and they hold even where the game
// gets less than 1000 x 720.
const ScaleCase scaleCases[] = {
    {1000, 720, "", 1},
    {999, 720, "", 1},
    {1920, 1080, "", 1},
    {1999, 1439, "", 1},
    {2000, 1439, "", 1},
    {1999, 1440, "", 1},
    {2000, 1440, "", 2},
    {2560, 1440, "", 2},
    {2560, 1600, "", 2},
    {2999, 2159, "", 2},
    {3000, 2160, "", 3},
    {3840, 2160, "", 3},
    {7680, 4320, "", 6},
    {3840, 1080, "", 1},
    // The player's choice goes first, whatever the display; anything else is not a choice.
    {2560, 1600, "1", 1},
    {1920, 1080, "2", 2},
    {3840, 2160, "2", 2},
    {2560, 1600, "3", 3},
    {2560, 1600, "0", 2},
    {2560, 1600, "4", 2},
    {2560, 1600, "2x", 2},
    {2560, 1600, " 1", 2},
};

TEST(DisplayScale, IsTheLargestWholeFactorThatLeavesTheGameItsSizeUnlessThePlayerChoseOne) {
    for (const ScaleCase& c : scaleCases)
        EXPECT_EQ(ui::displayScale(c.width, c.height, c.chosen), c.scale)
            << c.width << "x" << c.height << " '" << c.chosen << "'";
}

TEST(DisplayScale, PositionsAreRoundedDownAlsoLeftOfTheWindow) {
    // Each row is a display position, the factor and the game position. Plain integer division
    // rounds towards zero and would turn -1 / 2 into 0, so a pointer just left of the window would
    // seem to be in its first column. Rounding down gives -1.
    const int cases[][3] = {{0, 2, 0},   {1, 2, 0}, {2, 2, 1},   {2559, 2, 1279}, {-1, 2, -1}, {-2, 2, -1},
                            {-3, 2, -2}, {5, 3, 1}, {-4, 3, -2}, {7, 1, 7},       {-7, 1, -7}};
    for (const auto& c : cases) EXPECT_EQ(ui::toGamePixels(c[0], c[1]), c[2]) << c[0] << " / " << c[1];
}

class ScreenScale : public ::testing::Test {
protected:
    // The environment variable and the size override belong to the whole process and would carry
    // over into later tests.
    void TearDown() override {
        unsetenv("ZELMO_SCALE");
        ui::screen().clearSizeOverride();
    }
};

TEST_F(ScreenScale, TheGameSeesTheDisplayDividedByTheFactor) {
    ui::screen().setSizeOverride(2560, 1600);
    EXPECT_EQ(ui::screen().scale(), 2);
    EXPECT_EQ(ui::screen().width(), 1280);
    EXPECT_EQ(ui::screen().height(), 800);
    // 3841 / 3 and 2161 / 3 are rounded down to 1280 and 720.
    ui::screen().setSizeOverride(3841, 2161);  // what is left over at the edge is no pixel of the game
    EXPECT_EQ(ui::screen().scale(), 3);
    EXPECT_EQ(ui::screen().width(), 1280);
    EXPECT_EQ(ui::screen().height(), 720);
    ui::screen().setSizeOverride(1999, 1439);
    EXPECT_EQ(ui::screen().scale(), 1);
    EXPECT_EQ(ui::screen().width(), 1999);
}

TEST_F(ScreenScale, ZelmoScaleChoosesTheFactorAndAFactorTooLargeLeavesTooSmallAScreen) {
    setenv("ZELMO_SCALE", "1", 1);
    ui::screen().setSizeOverride(2560, 1600);
    EXPECT_EQ(ui::screen().width(), 2560);
    setenv("ZELMO_SCALE", "3", 1);
    // The size is set again after the variable changes, so the new factor applies from here: 2560
    // / 3 gives 853 and 1600 / 3 gives 533.
    ui::screen().setSizeOverride(2560, 1600);
    EXPECT_EQ(ui::screen().width(), 853);  // the start refuses it, as for any screen that small
    EXPECT_EQ(ui::screen().height(), 533);
}

// A 3 x 2 picture of six colours in the 24-bit format of the game's pictures.
SDL_Surface* sixColours() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Rows are stepped by the pitch, because SDL may pad them beyond three bytes per
            // pixel.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 3 * x;
            // Red changes with the column and green with the row, so no two pixels are alike; the
            // one at 2,1 is 81, 102, 25. None is black, which keeps them apart from a cleared
            // window.
            p[0] = static_cast<Uint8>(40 * x + 1);
            p[1] = static_cast<Uint8>(100 * y + 2);
            p[2] = static_cast<Uint8>(7 * x + 11 * y);
        }
    return s;
}

// Reads a pixel of 3 or 4 bytes through the surface's own format, so that colours in different
// formats can be compared. The value starts at zero because a 24-bit pixel fills just three of its
// bytes.
SDL_Color colourAt(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&value, p, s->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
    return c;
}

// Alpha is left out, as the window format used here stores none.
bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(ScaledPixels, EveryPixelBecomesABlockInTheWindowsFormatCutAtItsEdge) {
    SDL_Surface* picture = sixColours();
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        // One row and one column short of the whole enlargement, and in the window's own format.
        SDL_Surface* window =
            SDL_CreateRGBSurfaceWithFormat(0, 3 * scale - 1, 2 * scale - 1, 32, SDL_PIXELFORMAT_XRGB8888);
        // Black marks what the copy leaves alone, namely the block of the source column that is
        // not copied.
        SDL_FillRect(window, nullptr, 0);
        ui::copyEnlarged(picture, ui::Rect{1, 0, 3, 2}, window, scale);  // the right two columns only
        for (int y = 0; y < window->h; ++y)
            for (int x = 0; x < window->w; ++x) {
                // Dividing by the factor leads back to the source pixel: at factor 2, window pixel
                // 4,2 comes from 2,1. Source column 0 lies outside the copied rectangle, so the
                // first block of columns must still be black.
                const SDL_Color want = x < scale ? SDL_Color{0, 0, 0, 255} : colourAt(picture, x / scale, y / scale);
                ASSERT_TRUE(same(colourAt(window, x, y), want)) << x << "," << y;
            }
        SDL_FreeSurface(window);

        // Here the whole picture is enlarged into a new surface, which the test has to free.
        SDL_Surface* big = ui::enlarged(picture, scale);
        ASSERT_EQ(big->w, 3 * scale);
        ASSERT_EQ(big->h, 2 * scale);
        for (int y = 0; y < big->h; ++y)
            for (int x = 0; x < big->w; ++x)
                ASSERT_TRUE(same(colourAt(big, x, y), colourAt(picture, x / scale, y / scale))) << x << "," << y;
        SDL_FreeSurface(big);
    }
    SDL_FreeSurface(picture);
}

// A form on SDL's dummy display, laid out as on a display of twice its size in each direction.
class ScaledWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ui::app().reset();
        ui::app().setClock(&clock);
        // This is the smallest display that gets factor 2. It is set before the video starts, so
        // windows are made at that factor from the beginning.
        ui::screen().setSizeOverride(2000, 1440);
        ASSERT_TRUE(ui::app().initVideo());
    }
    void TearDown() override {
        ui::app().reset();
        ui::screen().clearSizeOverride();
    }
    ui::VirtualClock clock;
};

// A control that fills its whole area with one colour, so that its edges can be found exactly in
// the enlarged window.
struct Square : ui::Control {
    using Control::Control;
    void paint(ui::Canvas& target, int x, int y) override {
        target.brush.color = ui::colors::yellow;
        target.brush.clear = false;
        target.fillRect(ui::Rect{x, y, x + width(), y + height()});
    }
};

TEST_F(ScaledWindow, TheWindowShowsTheFormTwiceAsLargeAndThePointerComesBackInTheFormsPixels) {
    ui::Form form;
    form.color = ui::rgb(10, 20, 30);
    form.setBounds(30, 40, 100, 60);
    Square square(&form);
    square.setBounds(10, 5, 7, 3);
    std::vector<ui::Point> presses;
    square.onMouseDown = [&](ui::MouseButton, ui::ShiftState, int x, int y) { presses.push_back(ui::Point{x, y}); };
    form.show();
    ui::app().processMessages();
    SDL_Window* w = form.native()->window;
    ASSERT_NE(w, nullptr);
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(w, &x, &y);
    SDL_GetWindowSize(w, &width, &height);
    // Position and size are both doubled: 30,40 becomes 60,80, and 100 by 60 becomes 200 by 120.
    EXPECT_EQ((ui::Rect{x, y, x + width, y + height}), (ui::Rect{60, 80, 260, 200}));
    SDL_Surface* shown = SDL_GetWindowSurface(w);
    ASSERT_NE(shown, nullptr);
    for (int py = 0; py < 30; ++py)
        for (int px = 0; px < 60; ++px) {
            // The square at 10,5 with 7 by 3 pixels covers display x 20 to 33 and y 10 to 15.
            const bool inSquare = px >= 20 && px < 34 && py >= 10 && py < 16;
            const SDL_Color want = inSquare ? SDL_Color{255, 255, 0, 255} : SDL_Color{10, 20, 30, 255};
            ASSERT_TRUE(same(colourAt(shown, px, py), want)) << px << "," << py;
        }

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(w);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    // The first two points are the square's outermost display pixels: 33,15 is 16,7 on the form
    // and 6,2 within the square. The other two lie one display pixel outside, to the right and to
    // the left.
    for (ui::Point p : {ui::Point{20, 10}, ui::Point{33, 15}, ui::Point{34, 15}, ui::Point{19, 10}}) {
        e.button.x = p.x;
        e.button.y = p.y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        // Each press is followed by its release, so that no button is still held when the next
        // press arrives.
        e.type = SDL_MOUSEBUTTONUP;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        e.type = SDL_MOUSEBUTTONDOWN;
    }
    ui::app().processMessages();
    EXPECT_EQ(presses, (std::vector<ui::Point>{{0, 0}, {6, 2}})) << "the display pixels beside the square miss it";

    form.setPosition(5, 7);  // the game moves its windows in its own pixels
    SDL_GetWindowPosition(w, &x, &y);
    EXPECT_EQ((ui::Point{x, y}), (ui::Point{10, 14}));
}

}  // namespace
