// The menu's option plates and what the game lays over them: the two dials with their red knob,
// the sound selector with its blue knob, the mouse speed row, the difficulty chart's frame, the
// clock switch and the special-stone switches; their needles and lamps.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "menu_style.h"
#include "output.h"
#include "words.h"

namespace art {
namespace {

// Whole pixels, since the needle rectangles are handed to crop unchanged.
struct Rect {
    int x, y, w, h;
};
struct Point {
    double x, y;
};

// The point of r nearest to p, pulled `inset` pixels into r.
Point nearestIn(const Rect& r, Point p, double inset) {
    // Each side of r must be at least twice the inset, or the bounds given to std::clamp cross,
    // which it does not allow. For the first dial needle, in a 17 x 20 rectangle at (43, 57), the
    // lamp centre (41.5, 53) with inset 1.5 becomes (44.5, 58.5), and the knob centre (72, 90)
    // with inset 2.5 becomes (57.5, 74.5).
    return {std::clamp(p.x, r.x + inset, r.x + r.w - inset), std::clamp(p.y, r.y + inset, r.y + r.h - inset)};
}

// A knob with needles that point from it to the lamp of the chosen position. The needle of a
// position is drawn only inside its picture's rectangle, since that picture is all the game shows.
struct Selector {
    Point knob;
    double knobRadius;
    Rgb knobColour;
    Rgb needleColour;
    // The three lists run in parallel: index i is one position, with its picture's name, the area
    // cut out for it and its lamp. writeSelector counts by needles alone, so the other two must be
    // at least as long.
    std::vector<std::string> needleNames;
    std::vector<Rect> needles;  // rectangles of the needle pictures on the plate
    std::vector<Rect> lamps;    // rectangles of the lit lamps on the plate

    Point lampCentre(int i) const { return {lamps[i].x + lamps[i].w / 2.0, lamps[i].y + lamps[i].h / 2.0}; }

    // Painted from the bottom up: shadow, collar, cap, ribs, then a smaller ball in the middle.
    // The knob has to be on the plate before a needle is drawn, because the needle rectangles
    // reach over its rim.
    void drawKnob(cairo_t* cr) const {
        setSource(cr, {0, 0, 0}, 0.5);
        cairo_arc(cr, knob.x + 2, knob.y + 2.5, knobRadius + 1, 0, 2 * M_PI);
        cairo_fill(cr);
        // A neutral collar, then the coloured cap with a ribbed edge.
        cairo_pattern_t* collar = cairo_pattern_create_linear(knob.x - knobRadius, knob.y - knobRadius,
                                                              knob.x + knobRadius, knob.y + knobRadius);
        addStop(collar, 0, rgb(200, 200, 200));
        addStop(collar, 1, rgb(30, 30, 30));
        cairo_arc(cr, knob.x, knob.y, knobRadius + 1.5, 0, 2 * M_PI);
        cairo_set_source(cr, collar);
        cairo_fill(cr);
        cairo_pattern_destroy(collar);
        glossyBall(cr, knob.x, knob.y, knobRadius, knobColour);
        cairo_set_line_width(cr, 1);
        for (int i = 0; i < 36; ++i) {
            const double a = i * M_PI / 18;
            cairo_move_to(cr, knob.x + (knobRadius - 2.5) * std::cos(a), knob.y + (knobRadius - 2.5) * std::sin(a));
            cairo_line_to(cr, knob.x + (knobRadius - 0.5) * std::cos(a), knob.y + (knobRadius - 0.5) * std::sin(a));
        }
        setSource(cr, shade(knobColour, 0.6), 0.8);
        cairo_stroke(cr);
        glossyBall(cr, knob.x, knob.y, knobRadius * 0.55, shade(knobColour, 0.9));
    }

    void drawNeedle(cairo_t* cr, int i) const {
        const Rect& r = needles[i];
        // The lamp and the knob's centre both lie outside the picture, so each end of the needle
        // goes to the point inside that is nearest to them.
        const Point tip = nearestIn(r, lampCentre(i), 1.5), base = nearestIn(r, knob, 2.5);
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        // The needle is 6.5 wide at a base that may be only 2.5 from the border, so it can stick
        // out. The save and restore keep this clip from limiting later drawing.
        cairo_clip(cr);
        needle(cr, base.x, base.y, tip.x, tip.y, 6.5, needleColour);
        cairo_restore(cr);
    }
};

// A plate drawn with position `chosen` lit and its needle shown, or all dark with -1.
template <class DrawPlate>
Image withChoice(DrawPlate plate, const Selector& s, int chosen) {
    Image img = plate();
    if (chosen >= 0) {
        const Rect& l = s.lamps[chosen];
        // lampWindow starts with opaque black, so it replaces the dark lamp already on the plate.
        // The needle comes after it because the two rectangles can overlap: for the first dial
        // position they share x 43 to 48 and y 57 to 59, so that cut-out also holds a corner of
        // the lit lamp.
        lampWindow(img.cr(), l.x, l.y, l.w, l.h, true);
        s.drawNeedle(img.cr(), chosen);
    }
    return img;
}

// Each position starts from a newly drawn plate, so no needle or lit lamp is left over from the
// one before. The plate must therefore come out the same on each call, or a cut-out would not
// match the picture it lies on. For the dial this writes the dark plate, then L8, L9 and L10.
template <class DrawPlate>
void writeSelector(Output& out, const std::string& plateName, DrawPlate plate, const Selector& s) {
    out.bitmap(plateName, withChoice(plate, s, -1));
    for (std::size_t i = 0; i < s.needles.size(); ++i) {
        const Image state = withChoice(plate, s, static_cast<int>(i));
        const Rect& r = s.needles[i];
        out.bitmap(s.needleNames[i], state.crop(r.x, r.y, r.w, r.h));
    }
}

// ---- the dials ------------------------------------------------------------------------------------

Selector dialSelector() {
    // The lamp centres work out at (41.5, 53), (71.5, 44) and (102.5, 53), all 46 to 48 pixels
    // from the knob's centre. The scale of radius 47 in dialPlate relies on that, so the knob, the
    // lamps and the scale have to move together.
    return {{72, 90},
            20.5,
            rgb(205, 28, 24),
            rgb(232, 40, 30),
            {"L8", "L9", "L10"},
            {{43, 57, 17, 20}, {66, 50, 11, 20}, {84, 56, 18, 20}},
            {{35, 47, 13, 12}, {65, 38, 13, 12}, {96, 47, 13, 12}}};
}

// The knob, scale, lamps and labels stay in place whatever the width, so the 145 and 146 pixel
// dials have their needles at the same spots. labels must hold three strings; as a parameter it is
// only a pointer, and its length is not checked.
Image dialPlate(int width, const char* caption, const char* const labels[3]) {
    const Selector s = dialSelector();
    Image img = graphitePlate(width, 151);
    cairo_t* cr = img.cr();
    // The scale: a groove on the circle through the three lamps, with ticks between them.
    cairo_set_line_width(cr, 3);
    setSource(cr, rgb(28, 28, 28));
    // Cairo's y axis points down, so this arc from 216 to 324 degrees passes over the top of the
    // knob, with 270 straight up. The ticks below cover the same span in steps of 9 degrees.
    cairo_arc(cr, s.knob.x, s.knob.y, 47, M_PI * 1.2, M_PI * 1.8);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    setSource(cr, rgb(120, 120, 120));
    cairo_arc(cr, s.knob.x, s.knob.y, 48.6, M_PI * 1.2, M_PI * 1.8);
    cairo_stroke(cr);
    for (int t = 0; t <= 12; ++t) {
        const double a = M_PI * (1.2 + 0.05 * t);
        const double r0 = t % 6 == 0 ? 52 : 50.5;
        cairo_move_to(cr, s.knob.x + r0 * std::cos(a), s.knob.y + r0 * std::sin(a));
        cairo_line_to(cr, s.knob.x + 55 * std::cos(a), s.knob.y + 55 * std::sin(a));
    }
    setSource(cr, kSilver, 0.8);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        const Rect& l = s.lamps[i];
        lampWindow(cr, l.x, l.y, l.w, l.h, false);
    }
    const Point labelAt[3] = {{20, 42}, {71.5, 22}, {124, 42}};
    for (int i = 0; i < 3; ++i) menuCaption(cr, labels[i], labelAt[i].x, labelAt[i].y, 15);
    s.drawKnob(cr);
    menuCaption(cr, caption, width / 2.0, 132, 15);
    return img;
}

// ---- the sound selector ------------------------------------------------------------------------------

Selector soundSelector() {
    return {{74, 77},
            28.5,
            rgb(40, 96, 236),
            rgb(236, 236, 236),
            {"TONGO", "TONO", "TONU", "TONGU"},
            {{87, 37, 19, 20}, {100, 56, 21, 14}, {100, 80, 21, 15}, {88, 98, 17, 20}},
            {{102, 28, 13, 12}, {119, 53, 13, 12}, {120, 86, 13, 12}, {103, 116, 13, 12}}};
}

Image soundPlate() {
    const Selector s = soundSelector();
    Image img = graphitePlate(308, 145);
    cairo_t* cr = img.cr();
    const char* const* labels = words().sound;
    for (int i = 0; i < 4; ++i) {
        const Rect& l = s.lamps[i];
        lampWindow(cr, l.x, l.y, l.w, l.h, false);
        const Font f = menuFont(13);
        // menuCaption takes the middle of the text, so half the measured width is added to make
        // every label start 9 pixels right of its lamp; the first starts at 102 + 13 + 9 = 124. f
        // must be the font and size menuCaption draws with, or the starts no longer line up.
        const double left = l.x + l.w + 9, width = measure(cr, f, labels[i]).width;
        menuCaption(cr, labels[i], left + width / 2, l.y + l.h / 2.0, 13);
    }
    s.drawKnob(cr);
    // A small loudspeaker on the knob's left, for what the knob is about.
    setSource(cr, kSilver, 0.85);
    cairo_move_to(cr, 14, 72);
    cairo_line_to(cr, 19, 72);
    cairo_line_to(cr, 26, 65);
    cairo_line_to(cr, 26, 89);
    cairo_line_to(cr, 19, 82);
    cairo_line_to(cr, 14, 82);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.6);
    for (double r : {5.0, 9.0}) {
        cairo_arc(cr, 27, 77, r, -0.8, 0.8);
        cairo_stroke(cr);
    }
    return img;
}

// ---- the other plates ------------------------------------------------------------------------------

Image mousePlate() {
    Image img = graphitePlate(217, 110);
    cairo_t* cr = img.cr();
    // A wedge under the seven lamps: the further right, the faster.
    cairo_move_to(cr, 27, 56);
    cairo_line_to(cr, 190, 51);
    cairo_line_to(cr, 190, 61);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(27, 0, 190, 0);
    addStop(g, 0, rgb(90, 90, 90));
    addStop(g, 1, kSilver);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The last lamp starts at 27 + 25 * 6 = 177 and ends at 190, where the wedge and its gradient
    // end too, so a new spacing or count has to change those as well.
    for (int step = 0; step < 7; ++step) lampWindow(cr, 27 + 25 * step, 33, 13, 12, false);
    for (const auto& [cx, sign] : {std::pair{22.5, "−"}, std::pair{192.5, "+"}}) {
        setSource(cr, {0, 0, 0}, 0.5);
        cairo_arc(cr, cx + 1.5, 88.5, 14, 0, 2 * M_PI);
        cairo_fill(cr);
        glossyBall(cr, cx, 87, 14, rgb(120, 120, 120));
        embossText(cr, menuFont(22), sign, cx, 86.5, rgb(240, 240, 240), 1);
    }
    menuCaption(cr, words().maustempo, 107.5, 87, 14);
    return img;
}

Image chartPlate() {
    // No screws here: the upper ones, centred 8.5 pixels from the edges, would land on the frame
    // that starts at 7.
    Image img = graphitePlate(215, 110, false);
    cairo_t* cr = img.cr();
    bevelFrame(cr, 7, 7, 201, 75, 3, rgb(20, 20, 20), rgb(150, 150, 150));
    setSource(cr, {0, 0, 0});
    cairo_rectangle(cr, 10, 10, 194, 69);
    cairo_fill(cr);
    menuCaption(cr, words().schwierigkeit, 107.5, 95, 14);
    return img;
}

Image clockSwitchPlate() {
    Image img = graphitePlate(106, 110);
    cairo_t* cr = img.cr();
    menuCaption(cr, words().uhr, 53, 15, 14);
    bevelFrame(cr, 35, 24, 36, 35, 3, rgb(20, 20, 20), rgb(150, 150, 150));
    setSource(cr, {0, 0, 0});
    cairo_rectangle(cr, 38, 27, 30, 29);
    cairo_fill(cr);
    // A little wall clock.
    const double cx = 53, cy = 83;
    glossyBall(cr, cx, cy, 15, rgb(170, 170, 170));
    setSource(cr, rgb(24, 24, 24));
    cairo_arc(cr, cx, cy, 12, 0, 2 * M_PI);
    cairo_fill(cr);
    setSource(cr, kSilver);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_arc(cr, cx + 9.5 * std::cos(a), cy + 9.5 * std::sin(a), i % 3 ? 0.6 : 1.1, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - 8);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 5.5, cy + 2);
    cairo_stroke(cr);
    return img;
}

Image tick() {
    Image img(25, 24);
    img.fill({0, 0, 0});
    cairo_t* cr = img.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The wide dark stroke goes first; the narrow bright one on top leaves (5.4 - 3.2) / 2 = 1.1
    // pixels of it on either side as an outline. The path is built again in each pass because
    // cairo_stroke clears it.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 5, 13);
        cairo_line_to(cr, 10, 18.5);
        cairo_line_to(cr, 20, 5.5);
        cairo_set_line_width(cr, pass ? 3.2 : 5.4);
        setSource(cr, pass ? kLampOn : shade(kLampOn, 0.35));
        cairo_stroke(cr);
    }
    return img;
}

Image cross() {
    Image img(25, 24);
    img.fill({0, 0, 0});
    cairo_t* cr = img.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 6, 6);
        cairo_line_to(cr, 18, 18);
        cairo_move_to(cr, 18, 6);
        cairo_line_to(cr, 6, 18);
        cairo_set_line_width(cr, pass ? 3.2 : 5.4);
        setSource(cr, pass ? rgb(255, 60, 50) : rgb(90, 10, 8));
        cairo_stroke(cr);
    }
    return img;
}

// The five special stones, shrunk onto the plate, each with its lamp below.
Image specialStonesPlate() {
    Image img = graphitePlate(310, 148);
    cairo_t* cr = img.cr();
    const int stones[5] = {30, 10, 3, 21, 40};
    for (int i = 0; i < 5; ++i) {
        const double cx = 36 + 59 * i, cy = 50;
        Image stone = stonePicture(stones[i]);
        if (stones[i] == 10) {
            // Drops any path left in the picture's context, since cairo_fill would paint it along
            // with the digits.
            cairo_new_path(stone.cr());
            textPath(stone.cr(), monoBold(22), "90", 25, 25);
            setSource(stone.cr(), rgb(255, 255, 0));
            cairo_fill(stone.cr());
        }
        setSource(cr, {0, 0, 0}, 0.55);
        // The stone will cover cx - 22 to cx + 22, so this square of the same size, moved by 2,
        // shows as a narrow shadow on the right and below.
        cairo_rectangle(cr, cx - 20, cy - 20, 44, 44);
        cairo_fill(cr);
        cairo_save(cr);
        // Translating before scaling keeps the offset in plate pixels while the stone shrinks from
        // 50 to 44. The source is set after both, because Cairo places it by the transformation in
        // force at that moment.
        cairo_translate(cr, cx - 22, cy - 22);
        cairo_scale(cr, 44 / 50.0, 44 / 50.0);
        cairo_set_source_surface(cr, stone.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // The frame starts 2 pixels outside the 12 pixel lamp. With i = 1 the lamp starts at 89,
        // so its middle, 95, is the cx of the stone above it.
        bevelFrame(cr, 30 + 59 * i - 2, 94, 16, 16, 2, rgb(20, 20, 20), rgb(150, 150, 150));
        lampWindow(cr, 30 + 59 * i, 96, 12, 12, false);
    }
    menuCaption(cr, words().sondersteine, 155, 131, 14);
    return img;
}

// The switch lamps, drawn over the plate leaving out black.
Image switchLamp(bool on) {
    Image img(12, 12);
    glossyBall(img.cr(), 6, 6, 5.2, on ? kLampOn : kLampOff);
    keyOut(img, {0, 0, 0}, {0, 0, 0});
    return img;
}

Image pinkDot() {
    Image img(13, 13);
    glossyBall(img.cr(), 6.5, 6.5, 5.5, rgb(255, 96, 200));
    keyOut(img, {0, 0, 0}, {0, 0, 0});
    return img;
}

}  // namespace

// The words are looked up while the plates are drawn, so useWords has to be called before this for
// another language. Once a language is set on the output, pictures that match the German file byte
// for byte are dropped by Output::keep.
void makeMenu(Output& out) {
    // Static, so that the lambda below can use it without a capture.
    static const char* const sizes[3] = {"8", "9", "10"};
    static const char* const minutes[3] = {"10", "15", "20"};
    writeSelector(
        out, "TFORM1.gross", [] { return dialPlate(145, words().groesse, sizes); }, dialSelector());
    // Both dials share the needle pictures; the duration dial's own are the same cut-outs.
    out.bitmap("TFORM1.zeitb", dialPlate(146, words().zeit, minutes));
    writeSelector(out, "TFORM1.stille", soundPlate, soundSelector());
    out.bitmap("TFORM1.maus", mousePlate());
    out.bitmap("TFORM1.schwier", chartPlate());
    out.bitmap("TFORM1.fuhr", clockSwitchPlate());
    out.bitmap("TFORM1.schwierig", specialStonesPlate());
    for (const char* lamp : {"TFORM1.punkt", "TFORM1.punkt2", "TFORM1.punkt3", "TFORM1.punkt4"})
        out.bitmap(lamp, litLamp());
    out.bitmap("TFORM1.haken", tick());
    out.bitmap("TFORM1.nein", cross());
    out.bitmap("HELL", switchLamp(true));
    out.bitmap("DUNKEL", switchLamp(false));
    out.bitmap("PINK", pinkDot());
}

}  // namespace art
