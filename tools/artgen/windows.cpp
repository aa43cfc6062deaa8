// The small windows: the help viewer's close button, scroll thumb and arrows; the exit
// confirmation's marble plate and its pressed buttons; the notice's plate on yellow (yellow is made
// see-through) with its close and info buttons.
#include <cmath>
#include <string>

#include "look.h"
#include "output.h"
#include "words.h"

namespace art {
namespace {

// The pink base of the marble on both the exit plate and the notice plate, so the two windows
// change together when it does.
const Rgb kMarblePink = rgb(238, 176, 196);
const Rgb kDarkRed = rgb(128, 0, 0);
const Rgb kLilac = rgb(190, 150, 232);
// The colour that shows around the round close button: helpClose hands it to keyOut for both
// colours.
const Rgb kTitleBar = rgb(128, 128, 255);

// ---- help viewer ------------------------------------------------------------------------------------

Image helpClose() {
    // The ball's centre is 12.5, the middle of 25 pixels. With radius 11.5 and half of the 1-pixel
    // outline it reaches 12 from there, from 0.5 to 24.5, so nothing is cut at the edge.
    Image img(25, 25);
    cairo_t* cr = img.cr();
    glossyBall(cr, 12.5, 12.5, 11.5, kLilac);
    cairo_set_line_width(cr, 1);
    setSource(cr, shade(kLilac, 0.4));
    cairo_arc(cr, 12.5, 12.5, 11.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, rgb(60, 20, 90));
    // Both strokes run 4 to each side of the centre, 8.5 to 16.5, and go into one path, so a
    // single stroke call draws the cross.
    cairo_move_to(cr, 8.5, 8.5);
    cairo_line_to(cr, 16.5, 16.5);
    cairo_move_to(cr, 16.5, 8.5);
    cairo_line_to(cr, 8.5, 16.5);
    cairo_stroke(cr);
    keyOut(img, kTitleBar, kTitleBar);
    return img;
}

// The three grip bars take up y 6.5 to 13.5 and x 5 to 14, centred on the 19 by 20 thumb. Starting
// on half pixels, each bar spreads softly over two pixel rows.
Image scrollThumb() {
    Image img(19, 20);
    cairo_t* cr = img.cr();
    setSource(cr, kLilac);
    cairo_paint(cr);
    bevelFrame(cr, 0, 0, 19, 20, 2, kLilac, true);
    setSource(cr, shade(kLilac, 0.6));
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 5, 6.5 + 3 * i, 9, 1);
    cairo_fill(cr);
    return img;
}

// One drawing serves both arrows, and only the triangle turns over; gradient and bevel keep their
// light from above.
Image scrollArrow(bool up) {
    Image img(19, 20);
    cairo_t* cr = img.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 20);
    addStop(g, 0, rgb(255, 255, 170));
    addStop(g, 1, rgb(230, 190, 0));
    cairo_rectangle(cr, 0, 0, 19, 20);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    bevelFrame(cr, 0, 0, 19, 20, 2, rgb(255, 255, 220), rgb(150, 120, 0));
    // The two directions mirror each other about y = 10, half the height: tip 5.5 becomes 14.5 and
    // base 13.5 becomes 6.5. Change them in pairs to keep the arrows matched.
    const double tip = up ? 5.5 : 14.5, base = up ? 13.5 : 6.5;
    cairo_move_to(cr, 9.5, tip);
    cairo_line_to(cr, 15, base);
    cairo_line_to(cr, 4, base);
    cairo_close_path(cr);
    setSource(cr, rgb(0, 0, 100));
    cairo_fill(cr);
    return img;
}

// ---- exit confirmation --------------------------------------------------------------------------------

constexpr int kYesX = 70, kNoX = 205, kButtonY = 151;

// Draws the whole plate even when only a button is wanted. makeWindows cuts the pressed button out
// at the button's own place, so the cutting fits exactly over the plate at rest.
Image exitPlate(bool yesPressed, bool noPressed) {
    Image img(351, 225);
    cairo_t* cr = img.cr();
    const Image marble = marbleTexture(351, 225, 314, kMarblePink, rgb(255, 236, 244));
    setTexture(cr, marble);
    cairo_paint(cr);
    bevelFrame(cr, 0, 0, 351, 225, 6, rgb(200, 70, 90), rgb(80, 0, 10));
    cairo_set_line_width(cr, 1);
    setSource(cr, kDarkRed, 0.7);
    // Half coordinates put the 1-pixel line in the middle of a pixel row, so it stays sharp. The
    // margin is 9.5 on all four sides: 9.5 + 332 = 341.5 and 9.5 + 206 = 215.5.
    cairo_rectangle(cr, 9.5, 9.5, 332, 206);
    cairo_stroke(cr);
    // Read at drawing time, so the language has to be chosen with useWords before this runs.
    const char* const* lines = words().frage;
    for (int i = 0; i < 3; ++i) {
        const double baseline = 50 + 34 * i;
        // The lines stand on baselines 50, 84 and 118. embossText is given a centre, so inkCentreY
        // converts each baseline; centring the ink directly would make lines with and without
        // descenders sit unevenly.
        embossText(cr, sansBold(24), lines[i], 175.5, inkCentreY(cr, sansBold(24), lines[i], baseline), kDarkRed, 1);
    }
    const struct {
        int x;
        const char* text;
        const char* key;
        Rgb colour;
        bool pressed;
    } buttons[2] = {{kYesX, words().ja, "Enter", rgb(40, 150, 70), yesPressed},
                    {kNoX, words().nein, "Esc", rgb(190, 40, 40), noPressed}};
    for (const auto& b : buttons) {
        // A dark edge one pixel wider than the button on each side. The crops in makeWindows start
        // at the button itself and leave it out, so it comes from the resting plate alone.
        setSource(cr, {0, 0, 0}, 0.45);
        roundedRect(cr, b.x - 1, kButtonY - 1, 71, 25, 5);
        cairo_fill(cr);
        gradientButton(cr, b.x, kButtonY, 69, 23, 4, b.colour, b.pressed);
        // A pressed caption moves one pixel right and down with the button. The key name below
        // stays put: it is centred at y 191, outside the crop, which ends at 174.
        const double shift = b.pressed ? 1 : 0;
        embossText(cr, sansBold(15), b.text, b.x + 34.5 + shift, kButtonY + 11.5 + shift, rgb(255, 255, 255), 0.8);
        engraveText(cr, sans(13), b.key, b.x + 34.5, kButtonY + 40, rgb(90, 20, 30), 0.6);
    }
    return img;
}

// ---- notice ---------------------------------------------------------------------------------------------

const Rgb kYellow = rgb(255, 255, 0);

Image noticePlate() {
    Image img(422, 231);
    cairo_t* cr = img.cr();
    roundedRect(cr, 0, 0, 422, 231, 26);
    setSource(cr, kDarkRed);
    cairo_fill(cr);
    roundedRect(cr, 1.5, 1.5, 419, 228, 25);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 160, 231);
    addStop(rim, 0, rgb(210, 60, 70));
    addStop(rim, 1, rgb(96, 0, 8));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    const Image marble = marbleTexture(422, 231, 422, kMarblePink, rgb(255, 238, 246));
    roundedRect(cr, 7, 7, 408, 217, 20);
    setTexture(cr, marble);
    cairo_fill(cr);
    setSource(cr, kDarkRed, 0.6);
    cairo_set_line_width(cr, 1);
    roundedRect(cr, 7.5, 7.5, 407, 216, 20);
    cairo_stroke(cr);
    // Comes after all the drawing. The dark red passed here is the colour of the plate's outermost
    // ring, and yellow is the key for the corners outside the rounding.
    keyOut(img, kDarkRed, kYellow);
    return img;
}

// The mark on a notice button: the cross goes on the red one, the exclamation on the blue one.
enum class Sign { cross, exclamation };

// A round button drawn onto the plate at (x, y) and cut out there, so that whatever part of it the
// game leaves out shows the same plate beneath.
Image noticeButton(const Image& plate, int x, int y, Rgb colour, Sign sign) {
    Image img = plate.crop(x, y, 40, 40);
    cairo_t* cr = img.cr();
    setSource(cr, {0, 0, 0}, 0.4);
    // The shadow lies 1 right and 1.5 down of the ball and ends at y 39.5, just inside the
    // 40-pixel cutting.
    cairo_arc(cr, 21, 21.5, 18, 0, 2 * M_PI);
    cairo_fill(cr);
    glossyBall(cr, 20, 20, 18, colour);
    cairo_set_line_width(cr, 1);
    setSource(cr, shade(colour, 0.35));
    cairo_arc(cr, 20, 20, 18, 0, 2 * M_PI);
    cairo_stroke(cr);
    setSource(cr, {1, 1, 1});
    if (sign == Sign::cross) {
        cairo_set_line_width(cr, 4.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 13, 13);
        cairo_line_to(cr, 27, 27);
        cairo_move_to(cr, 27, 13);
        cairo_line_to(cr, 13, 27);
        cairo_stroke(cr);
    } else {
        // The bar covers y 9 to 24 and the dot 26.9 to 32.1, both centred on x 20. The bar is
        // filled first, which clears the path, so the arc starts without a line joining it to the
        // bar.
        roundedRect(cr, 17.8, 9, 4.4, 15, 2);
        cairo_fill(cr);
        cairo_arc(cr, 20, 29.5, 2.6, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // The game leaves out the colour of the bottom-left pixel, a plate pixel: the button must not
    // contain it by chance.
    const Pixel key = img.get(0, 39);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            Pixel p = img.get(x, y);
            // Radius 19.5 takes in the ball and its outline, which ends at 18.5. Plate pixels
            // farther out may match the key, since the same plate shows through there.
            if (std::hypot(x - 20, y - 20) < 19.5 && p.sameColour(key)) {
                // One step of green is too little to see but breaks the match. Stepping towards
                // the middle keeps the value in range: 255 becomes 254 and 0 becomes 1.
                p.g = p.g > 127 ? p.g - 1 : p.g + 1;
                img.set(x, y, p);
            }
        }
    return img;
}

}  // namespace

void makeWindows(Output& out) {
    out.bitmap("TFORM5.Image1", helpClose());
    out.bitmap("TFORM5.Image3", scrollThumb());
    out.bitmap("TFORM5.Image4", scrollArrow(true));
    out.bitmap("TFORM5.Image5", scrollArrow(false));

    out.bitmap("TFORME.Image1", exitPlate(false, false));
    // The crop takes the same constants that placed the button, so moving a button moves its
    // pressed picture too.
    out.bitmap("TFORME.Image2", exitPlate(true, false).crop(kYesX, kButtonY, 69, 23));
    out.bitmap("TFORME.Image3", exitPlate(false, true).crop(kNoX, kButtonY, 69, 23));

    // Drawn once and shared, since both buttons are cut from this very plate.
    const Image plate = noticePlate();
    out.bitmap("TFORMY.schild", plate);
    // The buttons sit symmetrically: 365 + 40 leaves 17 pixels at the right, as many as the other
    // button has at the left.
    out.bitmap("TFORMY.fehler", noticeButton(plate, 365, 17, rgb(220, 30, 30), Sign::cross));
    out.bitmap("TFORMY.info", noticeButton(plate, 17, 17, rgb(30, 90, 220), Sign::exclamation));
}

}  // namespace art
