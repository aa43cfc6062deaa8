// The 50 x 50 stones: the six colour tiles (their patterns are painted over them by the game), the
// Joker's wheel, the Zeitjoker and its decay, the Warnlampe, the Blitz and its skull, and the
// Wanderstein's arrows.
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "look.h"
#include "output.h"

namespace art {
namespace {

const Rgb kStoneGrey = rgb(148, 150, 158);
const Rgb kPink = rgb(255, 92, 176);
const Rgb kYellow = rgb(255, 222, 0);

void wheel(Image& img, double turnDeg) {
    stoneTile(img, kStoneGrey);
    cairo_t* cr = img.cr();
    const double cx = 25, cy = 25;
    for (int pass = 0; pass < 2; ++pass) {  // first the shadow, then the wheel
        cairo_save(cr);
        if (pass == 0) cairo_translate(cr, 1.6, 1.8);
        const Rgb tyre = pass ? shade(kPink, 0.72) : Rgb{0, 0, 0};
        const Rgb metal = pass ? kPink : Rgb{0, 0, 0};
        const double a = pass ? 1.0 : 0.35;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 2.4);
        setSource(cr, metal, a);
        for (int s = 0; s < 6; ++s) {
            const double ang = (turnDeg + s * 60) * M_PI / 180;
            cairo_move_to(cr, cx + 4 * std::cos(ang), cy + 4 * std::sin(ang));
            cairo_line_to(cr, cx + 15 * std::cos(ang), cy + 15 * std::sin(ang));
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 4);
        setSource(cr, tyre, a);
        cairo_arc(cr, cx, cy, 16, 0, 2 * M_PI);
        cairo_stroke(cr);
        if (pass) {
            // The tyre's tread: short notches that turn with the wheel.
            cairo_set_line_width(cr, 1.2);
            setSource(cr, shade(kPink, 0.45));
            for (int n = 0; n < 18; ++n) {
                const double ang = (turnDeg + n * 20 + 10) * M_PI / 180;
                cairo_move_to(cr, cx + 14.3 * std::cos(ang), cy + 14.3 * std::sin(ang));
                cairo_line_to(cr, cx + 17.7 * std::cos(ang), cy + 17.7 * std::sin(ang));
            }
            cairo_stroke(cr);
            cairo_set_line_width(cr, 1);
            setSource(cr, shade(kPink, 1.5), 0.8);
            cairo_arc(cr, cx, cy, 17.6, M_PI * 1.05, M_PI * 1.6);
            cairo_stroke(cr);
            glossyBall(cr, cx, cy, 5, kPink);
        } else {
            setSource(cr, metal, a);
            cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// The white frame around a black face: the Zeitjoker.
void zeitjokerFrame(Image& img) {
    cairo_t* cr = img.cr();
    setSource(cr, rgb(96, 96, 100));
    cairo_paint(cr);
    bevelFrame(cr, 1, 1, 48, 48, 5, rgb(255, 255, 255), rgb(178, 180, 186));
    setSource(cr, rgb(236, 237, 240));
    cairo_rectangle(cr, 6, 6, 38, 38);
    cairo_fill(cr);
    setSource(cr, {0, 0, 0});
    cairo_rectangle(cr, 8, 8, 34, 34);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    setSource(cr, rgb(150, 150, 156));
    cairo_rectangle(cr, 7.5, 7.5, 35, 35);
    cairo_stroke(cr);
}

// The break that runs through the stone as it fails: from the top left edge across the glass, with a
// branch down to the bottom edge that opens one step later.
const double kCrack[][2] = {{1, 15}, {9, 18}, {15, 16.5}, {21, 23}, {27, 22}, {32, 28}, {39, 29}, {43, 36}, {49, 39}};
const double kBranch[][2] = {{27, 22}, {25.5, 30}, {28.5, 36}, {26, 42}, {27.5, 49}};

template <std::size_t N>
void crackPath(cairo_t* cr, const double (&points)[N][2]) {
    cairo_new_path(cr);
    for (const auto& p : points) cairo_line_to(cr, p[0], p[1]);
}

// The countdown's last "00" going out, `step` 0 to 4: the display fails in steps as a real one
// would. The digits dim from yellow to a dull ember, the glass cracks and then cracks again, and the
// whole stone darkens until only the faint outline of its frame is left before the empty cell.
void zeitjokerDecay(Image& img, int step) {
    static const double frameLight[] = {0.9, 0.7, 0.5, 0.3, 0.13};
    static const double digitLight[] = {0.85, 0.6, 0.38, 0.18, 0.0};
    cairo_t* cr = img.cr();
    zeitjokerFrame(img);
    setSource(cr, {0, 0, 0}, 1 - frameLight[step]);
    cairo_paint(cr);
    cairo_new_path(cr);
    textPath(cr, {"Liberation Mono", false, 23, false}, "00", 25, 25);
    setSource(cr, mix({0, 0, 0}, rgb(255, 255, 0), digitLight[step]));
    cairo_fill(cr);
    const double light = frameLight[step];
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    auto crack = [&](auto& points) {
        // A dark split through the white frame; on the black glass the broken edge catches the light.
        crackPath(cr, points);
        cairo_set_line_width(cr, 2);
        setSource(cr, shade(rgb(24, 24, 28), light));
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_rectangle(cr, 8, 8, 34, 34);
        cairo_clip(cr);
        crackPath(cr, points);
        cairo_set_line_width(cr, 1);
        setSource(cr, shade(rgb(210, 212, 220), light));
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    if (step >= 1) crack(kCrack);
    if (step >= 2) crack(kBranch);
}

void lamp(Image& img, bool bright) {
    stoneTile(img, rgb(64, 66, 74));
    cairo_t* cr = img.cr();
    const double cx = 25, cy = 25;
    // Chrome bezel.
    cairo_pattern_t* ring = cairo_pattern_create_linear(8, 8, 42, 42);
    addStop(ring, 0, rgb(240, 240, 245));
    addStop(ring, 0.5, rgb(120, 122, 130));
    addStop(ring, 1, rgb(40, 40, 46));
    cairo_arc(cr, cx, cy, 17, 0, 2 * M_PI);
    cairo_set_source(cr, ring);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
    // Glass.
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx - 4, cy - 5, 1, cx, cy, 14);
    if (bright) {
        addStop(glass, 0, rgb(255, 255, 215));
        addStop(glass, 0.3, rgb(255, 210, 60));
        addStop(glass, 0.75, rgb(255, 80, 0));
        addStop(glass, 1, rgb(190, 30, 0));
    } else {
        addStop(glass, 0, rgb(150, 70, 50));
        addStop(glass, 0.4, rgb(110, 30, 10));
        addStop(glass, 1, rgb(50, 8, 0));
    }
    cairo_arc(cr, cx, cy, 14, 0, 2 * M_PI);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    // The protective cage over the glass.
    cairo_set_line_width(cr, 1.4);
    setSource(cr, bright ? rgb(120, 40, 0) : rgb(30, 10, 5), 0.8);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 7, cy - 13);
        cairo_line_to(cr, cx + i * 7, cy + 13);
    }
    cairo_move_to(cr, cx - 13, cy);
    cairo_line_to(cr, cx + 13, cy);
    cairo_stroke(cr);
    // Reflection on the glass, and the glow over the housing when lit.
    setSource(cr, {1, 1, 1}, bright ? 0.7 : 0.35);
    ellipsePath(cr, cx - 5, cy - 7, 4.5, 2.5);
    cairo_fill(cr);
    if (bright) {
        cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 12, cx, cy, 26);
        addStop(halo, 0, rgb(255, 150, 40), 0.75);
        addStop(halo, 1, rgb(255, 90, 0), 0);
        cairo_arc(cr, cx, cy, 26, 0, 2 * M_PI);
        cairo_arc_negative(cr, cx, cy, 17, 2 * M_PI, 0);
        cairo_set_source(cr, halo);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
    }
}

void blitz(Image& img) {
    cairo_t* cr = img.cr();
    setSource(cr, {0, 0, 0});
    cairo_paint(cr);
    bevelFrame(cr, 0, 0, 50, 50, 2, rgb(70, 70, 74), rgb(20, 20, 22));
    const double pts[][2] = {{30, 3}, {13, 27}, {23, 27}, {15, 47}, {38, 19}, {27, 19}, {36, 3}};
    auto bolt = [&] {
        cairo_new_path(cr);
        for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
    };
    Image glow(50, 50);
    {
        cairo_t* g = glow.cr();
        for (const auto& p : pts) cairo_line_to(g, p[0], p[1]);
        cairo_close_path(g);
        setSource(g, rgb(255, 170, 0));
        cairo_set_line_width(g, 4);
        cairo_stroke_preserve(g);
        cairo_fill(g);
        blurAlpha(glow, 3);
    }
    img.draw(glow, 0, 0);
    bolt();
    cairo_pattern_t* fill = cairo_pattern_create_linear(15, 5, 35, 45);
    addStop(fill, 0, rgb(255, 255, 170));
    addStop(fill, 0.4, kYellow);
    addStop(fill, 1, rgb(255, 170, 0));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, rgb(170, 90, 0));
    cairo_stroke(cr);
}

void skull(Image& img) {
    cairo_t* cr = img.cr();
    setSource(cr, {0, 0, 0});
    cairo_paint(cr);
    bevelFrame(cr, 0, 0, 50, 50, 2, rgb(70, 70, 74), rgb(20, 20, 22));
    const Rgb bone = rgb(236, 228, 204);
    cairo_pattern_t* g = cairo_pattern_create_radial(20, 15, 2, 25, 22, 22);
    addStop(g, 0, rgb(255, 252, 240));
    addStop(g, 0.6, bone);
    addStop(g, 1, rgb(150, 138, 112));
    // Cranium and cheekbones, then the jaw.
    cairo_new_path(cr);
    ellipsePath(cr, 25, 20, 14, 13);
    cairo_rectangle(cr, 16, 24, 18, 10);
    roundedRect(cr, 18, 31, 14, 10, 3);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Eye sockets, nose, teeth.
    setSource(cr, rgb(12, 8, 6));
    ellipsePath(cr, 19.5, 23, 4.2, 4.6);
    ellipsePath(cr, 30.5, 23, 4.2, 4.6);
    cairo_fill(cr);
    cairo_move_to(cr, 25, 27.5);
    cairo_line_to(cr, 22.8, 32);
    cairo_line_to(cr, 27.2, 32);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 20.5 + i * 3, 35);
        cairo_line_to(cr, 20.5 + i * 3, 40.5);
    }
    cairo_move_to(cr, 18.5, 37.5);
    cairo_line_to(cr, 31.5, 37.5);
    cairo_stroke(cr);
    setSource(cr, rgb(255, 60, 40), 0.5);  // a dull glow deep in the sockets
    cairo_arc(cr, 19.5, 23.5, 1.3, 0, 2 * M_PI);
    cairo_arc(cr, 30.5, 23.5, 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
}

void arrows(Image& img, double turnDeg, double reach, bool atRest) {
    stoneTile(img, rgb(16, 26, 110));
    cairo_t* cr = img.cr();
    auto shape = [&](double ox, double oy) {
        cairo_save(cr);
        cairo_translate(cr, 25 + ox, 25 + oy);
        cairo_rotate(cr, turnDeg * M_PI / 180);
        cairo_new_path(cr);
        for (int k = 0; k < 4; ++k) {
            // One arm with its head, the arms joined in the middle.
            cairo_line_to(cr, 2.6, -2.6);
            cairo_line_to(cr, 2.6, -(reach - 7));
            cairo_line_to(cr, 6.5, -(reach - 7));
            cairo_line_to(cr, 0, -reach);
            cairo_line_to(cr, -6.5, -(reach - 7));
            cairo_line_to(cr, -2.6, -(reach - 7));
            cairo_line_to(cr, -2.6, -2.6);
            cairo_rotate(cr, -M_PI / 2);
        }
        cairo_close_path(cr);
        cairo_restore(cr);
    };
    shape(1.5, 1.5);
    setSource(cr, {0, 0, 0}, 0.5);
    cairo_fill(cr);
    shape(0, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(8, 8, 42, 42);
    addStop(g, 0, rgb(255, 250, 160));
    addStop(g, 0.45, kYellow);
    addStop(g, 1, rgb(230, 150, 0));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 0.8);
    setSource(cr, rgb(120, 70, 0));
    cairo_stroke(cr);
    if (atRest) glossyBall(cr, 25, 25, 3.2, rgb(80, 120, 255));
}

}  // namespace

Rgb stoneFace(int colourCode) {
    static const Rgb faces[] = {rgb(255, 0, 0),   rgb(0, 102, 255),  rgb(153, 204, 255),
                                rgb(0, 153, 102), rgb(255, 152, 50), rgb(153, 51, 0)};
    return faces[colourCode - 4];
}

// The colour aid's faces, stone code by stone code: lightness climbs by half again from one to the
// next in the order dark purple, dark green, violet, olive, lilac, yellow green, and purple and green
// take turns, so that every two stay apart in lightness and in hue under every colour-vision
// deficiency (tests/resources/colour_aid_test.cpp measures it).
Rgb aidFace(int colourCode) {
    static const Rgb faces[] = {rgb(81, 11, 106), rgb(155, 46, 231), rgb(218, 151, 255),
                                rgb(0, 94, 0),    rgb(213, 232, 32), rgb(143, 148, 1)};
    return faces[colourCode - 4];
}

Image stonePicture(int number) {
    Image img(50, 50);
    if (number >= 1 && number <= 3)
        wheel(img, (number - 1) * 20.0);
    else if (number >= 4 && number <= 9)
        stoneTile(img, stoneFace(number));
    else if (number == 10)
        zeitjokerFrame(img);
    else if (number >= 11 && number <= 15)
        zeitjokerDecay(img, number - 11);
    else if (number == 16)
        img.fill({0, 0, 0});
    else if (number == 20 || number == 21)
        lamp(img, number == 21);
    else if (number == 30)
        blitz(img);
    else if (number == 31)
        skull(img);
    else if (number == 40)
        arrows(img, 0, 19, true);
    else if (number >= 41 && number <= 44)
        arrows(img, (number - 41) * 22.5, 21, false);
    else
        throw std::runtime_error("no stone picture " + std::to_string(number));
    return img;
}

void stoneFigure(cairo_t* cr, int pattern) {
    cairo_save(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    // The figure in white over its shadow two pixels lower right, as the game paints them.
    for (int pass = 0; pass < 2; ++pass) {
        const double o = pass ? 0 : 2;
        setSource(cr, pass ? Rgb{1, 1, 1} : rgb(40, 40, 40));
        cairo_new_path(cr);
        switch (pattern) {
        case 1:
            ellipsePath(cr, 25 + o, 25 + o, 14, 14);
            cairo_stroke(cr);
            break;
        case 2:
            for (int i = 0; i < 3; ++i) cairo_arc(cr, 13.5 + 11 * i + o, 13.5 + 11 * i + o, 3.5, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case 3:
            cairo_move_to(cr, 25 + o, 10 + o);
            cairo_line_to(cr, 12 + o, 38 + o);
            cairo_line_to(cr, 39 + o, 38 + o);
            cairo_close_path(cr);
            cairo_stroke(cr);
            break;
        case 4:
            cairo_rectangle(cr, 13 + o, 13 + o, 24, 24);
            cairo_stroke(cr);
            break;
        case 5:
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, 13 + 11 * i + o, 13 + o);
                cairo_line_to(cr, 13 + 11 * i + o, 38 + o);
            }
            cairo_stroke(cr);
            break;
        default:
            cairo_move_to(cr, 25 + o, 13 + o);
            cairo_line_to(cr, 25 + o, 36 + o);
            cairo_move_to(cr, 13 + o, 25 + o);
            cairo_line_to(cr, 37 + o, 25 + o);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

Image patternedStone(int colourCode, int pattern) {
    Image img = stonePicture(colourCode);
    stoneFigure(img.cr(), pattern);
    return img;
}

void drawPatternedStone(cairo_t* cr, int colourCode, int pattern) {
    stoneShape(cr, stoneFace(colourCode));
    stoneFigure(cr, pattern);
}

void makeStones(Output& out) {
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 30, 31, 40, 41, 42, 43, 44})
        out.bitmap(std::to_string(number), stonePicture(number));
    for (int phase = 1; phase <= 3; ++phase) out.bitmap("RAD" + std::to_string(phase), stonePicture(phase));
}

void makeAidStones(Output& out) {
    for (int code = 4; code <= 9; ++code) {
        Image aid(50, 50);
        stoneTile(aid, aidFace(code));
        out.bitmap("FH" + std::to_string(code), aid);
    }
}

}  // namespace art
