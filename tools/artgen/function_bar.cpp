// The function bar beside the board: the plate SCHILD with its lettering, sockets and buttons, the
// button faces the game lays over it, the swap fields and the two digit strips.
#include <cmath>
#include <string>

#include "look.h"
#include "output.h"
#include "panel_texture.h"
#include "words.h"

namespace art {
namespace {

// The plate's place on the play panel and the rectangles in it, in the plate's own coordinates.
constexpr int kPlateX = 758, kPlateY = 120, kPlateW = 197, kPlateH = 453;
constexpr int kButtonX = 63, kButtonW = 69, kButtonH = 23;
constexpr int kStartY = 63, kEndeY = 125, kZurueckY = 385;
constexpr int kDigitsX = 51, kScoreY = 193, kTimeY = 255, kSecondsX = 111;
constexpr int kSwapX = 50, kSwapY = 318, kSwapStep = 36;

const Rgb kRed = rgb(210, 34, 30);
const Rgb kLilac = rgb(176, 128, 218);
const Rgb kDarkLilac = rgb(74, 62, 86);
const Rgb kCaption = rgb(238, 206, 150);
const Rgb kWood = rgb(96, 56, 26);

enum class Face { raised, pressed, disabled };

void buttonFace(cairo_t* cr, double x, double y, Rgb base, Face face) {
    if (face == Face::disabled) {
        // Grey over black: flat, no gloss.
        setSource(cr, rgb(10, 10, 10));
        roundedRect(cr, x, y, kButtonW, kButtonH, 3.5);
        cairo_fill(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + kButtonH);
        addStop(g, 0, rgb(128, 128, 128));
        addStop(g, 1, rgb(70, 70, 70));
        roundedRect(cr, x + 3, y + 3, kButtonW - 6, kButtonH - 6, 2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        setSource(cr, rgb(20, 20, 20));
        cairo_set_line_width(cr, 1);
        for (int i = 0; i < 4; ++i) {  // a grip of black grooves: this button is not for now
            cairo_move_to(cr, x + 23.5 + i * 7, y + 7);
            cairo_line_to(cr, x + 23.5 + i * 7, y + kButtonH - 7);
        }
        cairo_stroke(cr);
        return;
    }
    gradientButton(cr, x, y, kButtonW, kButtonH, 3.5, base, face == Face::pressed);
}

// The plate with every button in its resting look.
Image plate(Face start, Face ende, Rgb zurueckColour, Face zurueck) {
    Image img = panelPatch(kPlateX, kPlateY, kPlateW, kPlateH);
    cairo_t* cr = img.cr();
    roundedRect(cr, 5, 6, kPlateW - 6, kPlateH - 7, 18);
    setSource(cr, {0, 0, 0}, 0.4);
    cairo_fill(cr);
    const Image wood = woodTexture(kPlateW, kPlateH, 31, shade(kWood, 1.25), shade(kWood, 0.55), false);
    texturedPlate(cr, 2, 2, kPlateW - 5, kPlateH - 5, 18, wood, 3);
    // A brass inlay line around the plate.
    cairo_set_line_width(cr, 1.5);
    setSource(cr, rgb(214, 170, 90), 0.85);
    roundedRect(cr, 10.5, 10.5, kPlateW - 22, kPlateH - 22, 12);
    cairo_stroke(cr);
    for (double x : {18.0, kPlateW - 20.0})
        for (double y : {18.0, kPlateH - 20.0}) glossyBall(cr, x, y, 3.4, rgb(210, 170, 90));

    const Font caption = sansBold(13);
    const double mid = kButtonX + kButtonW / 2.0;
    embossText(cr, caption, words().start, mid, kStartY - 13, kCaption);
    embossText(cr, caption, words().barEnde, mid, kEndeY - 13, kCaption);
    embossText(cr, caption, words().punkte, mid, kScoreY - 15, kCaption);
    embossText(cr, caption, words().minuten, kDigitsX + 19, kTimeY - 15, kCaption);
    embossText(cr, caption, words().sekunden, kSecondsX + 19, kTimeY - 15, kCaption);
    embossText(cr, caption, words().tausch, mid, kSwapY - 15, kCaption);
    embossText(cr, caption, words().zurueck, mid, kZurueckY - 13, kCaption);

    for (int y : {kStartY, kEndeY, kZurueckY}) {
        setSource(cr, {0, 0, 0}, 0.55);
        roundedRect(cr, kButtonX - 2, y - 2, kButtonW + 4, kButtonH + 4, 5);
        cairo_fill(cr);
    }
    buttonFace(cr, kButtonX, kStartY, kRed, start);
    buttonFace(cr, kButtonX, kEndeY, kLilac, ende);
    buttonFace(cr, kButtonX, kZurueckY, zurueckColour, zurueck);

    // Digit windows: five for the score, two and two for the time, with a colon between.
    const Rgb slot = rgb(8, 10, 26);
    sunkenWindow(cr, kDigitsX, kScoreY, 100, 25, slot);
    sunkenWindow(cr, kDigitsX, kTimeY, 38, 25, slot);
    sunkenWindow(cr, kSecondsX, kTimeY, 38, 25, slot);
    for (double y : {kTimeY + 8.0, kTimeY + 17.0}) glossyBall(cr, 100, y, 2.2, kCaption);
    // Swap field sockets.
    for (int i = 0; i < 3; ++i) sunkenWindow(cr, kSwapX + i * kSwapStep, kSwapY, 30, 30, rgb(20, 12, 6));
    // An ornament at the foot: a star of brass.
    starPath(cr, mid, 432, 8, 3.4, 5, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(mid - 8, 424, mid + 8, 440);
    addStop(g, 0, rgb(255, 230, 150));
    addStop(g, 1, rgb(150, 100, 30));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return img;
}

Image restingPlate() { return plate(Face::raised, Face::raised, kDarkLilac, Face::raised); }

Image swapField(Rgb colour) {
    Image img(30, 30);
    img.fill(rgb(20, 12, 6));
    cairo_t* cr = img.cr();
    roundedRect(cr, 2, 2, 26, 26, 6);
    setSource(cr, shade(colour, 0.35));
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(11, 10, 1, 15, 15, 15);
    addStop(g, 0, shade(colour, 1.6));
    addStop(g, 0.5, colour);
    addStop(g, 1, shade(colour, 0.5));
    roundedRect(cr, 3.5, 3.5, 23, 23, 5);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    setSource(cr, {1, 1, 1}, 0.55);
    ellipsePath(cr, 12, 9, 6, 3);
    cairo_fill(cr);
    // The two curved arrows of an exchange.
    cairo_set_line_width(cr, 2);
    setSource(cr, {1, 1, 1}, 0.8);
    cairo_arc(cr, 15, 15, 6.5, M_PI * 1.1, M_PI * 1.9);
    cairo_stroke(cr);
    cairo_arc(cr, 15, 15, 6.5, M_PI * 0.1, M_PI * 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, 21.5, 9.5);
    cairo_line_to(cr, 22.5, 14.5);
    cairo_line_to(cr, 17.5, 13);
    cairo_close_path(cr);
    cairo_move_to(cr, 8.5, 20.5);
    cairo_line_to(cr, 7.5, 15.5);
    cairo_line_to(cr, 12.5, 17);
    cairo_close_path(cr);
    cairo_fill(cr);
    return img;
}

Image digitStrip(Rgb ground) {
    Image img(18, 250);
    cairo_t* cr = img.cr();
    for (int d = 0; d < 10; ++d) {
        const double top = 25.0 * d;
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + 25);
        addStop(g, 0, shade(ground, 0.35));
        addStop(g, 0.3, shade(ground, 1.1));
        addStop(g, 0.5, shade(ground, 1.25));
        addStop(g, 0.7, shade(ground, 1.0));
        addStop(g, 1, shade(ground, 0.3));
        cairo_rectangle(cr, 0, top, 18, 25);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        const std::string digit(1, static_cast<char>('0' + d));
        cairo_new_path(cr);
        textPath(cr, sansBold(19), digit, 9.8, top + 13.3);
        setSource(cr, {0, 0, 0}, 0.5);
        cairo_fill(cr);
        textPath(cr, sansBold(19), digit, 9, top + 12.5);
        setSource(cr, {1, 1, 1});
        cairo_fill(cr);
    }
    return img;
}

}  // namespace

void makeFunctionBar(Output& out) {
    const Image resting = restingPlate();
    out.bitmap("SCHILD", resting);
    // The faces laid over the plate are cut from the plate with that button changed, so that their
    // corners match what lies beneath them.
    auto cut = [](const Image& img, int y) { return img.crop(kButtonX, y, kButtonW, kButtonH); };
    const Image pressed = plate(Face::pressed, Face::pressed, kLilac, Face::pressed);
    const Image offered = plate(Face::disabled, Face::raised, kLilac, Face::raised);
    out.bitmap("RU", cut(pressed, kStartY));
    out.bitmap("EU", cut(pressed, kEndeY));
    out.bitmap("EO", cut(offered, kZurueckY));
    out.bitmap("GRO", cut(offered, kStartY));
    out.bitmap("TFORM1.ru", cut(pressed, kStartY));
    out.bitmap("TFORM1.eu", cut(pressed, kEndeY));
    out.bitmap("TFORM1.rck", cut(pressed, kZurueckY));
    out.bitmap("GGN", swapField(rgb(40, 190, 60)));
    out.bitmap("GGR", swapField(rgb(130, 130, 134)));
    out.bitmap("GRT", swapField(rgb(220, 40, 36)));
    out.bitmap("ROLLBY", digitStrip(rgb(24, 72, 190)));
    out.bitmap("ROLLRY", digitStrip(rgb(196, 28, 28)));
}

}  // namespace art
