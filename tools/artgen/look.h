#pragma once
// The shared look of every picture: one light from the top left, bevelled edges, textures with
// seeded noise, embossed Liberation lettering and gradient buttons. Every picture is built from
// these, so that stones, plates and buttons read as the work of one hand.
#include <cstdint>
#include <string>

#include "image.h"

namespace art {

// ---- paths -------------------------------------------------------------------------------------
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double angleDeg);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// ---- textures (whole pictures; tileable ones repeat exactly at their size) ------------------------
// Mottled brown leather, shaded between three tones; the default ones are a mid brown.
struct LeatherTones {
    Rgb dark = rgb(70, 42, 20), mid = rgb(116, 73, 38), light = rgb(156, 104, 58);
};
Image brownTexture(int w, int h, std::uint32_t seed, bool tileable, const LeatherTones& tones = {});
Image woodTexture(int w, int h, std::uint32_t seed, Rgb light, Rgb dark, bool tileable);
Image marbleTexture(int w, int h, std::uint32_t seed, Rgb base, Rgb vein);
Image metalTexture(int w, int h, std::uint32_t seed, Rgb base, bool tileable);  // brushed, grey stays grey
// The texture as a repeating source at offset (ox, oy).
void setTexture(cairo_t* cr, const Image& tex, double ox = 0, double oy = 0);

// ---- bevels and plates ---------------------------------------------------------------------------
// Four bevel faces inside the rectangle, lit from the top left.
void bevelFrame(cairo_t* cr, double x, double y, double w, double h, double depth, Rgb light, Rgb dark);
void bevelFrame(cairo_t* cr, double x, double y, double w, double h, double depth, Rgb face, bool raised);
// A 50 x 50 stone: dark edge, six-pixel bevel, and a flat face of exactly `face` from (6, 6) to (44, 44).
void stoneTile(Image& img, Rgb face);
// The same stone drawn in the square (0, 0) to (50, 50) of any surface, for pictures that scale.
void stoneShape(cairo_t* cr, Rgb face);
// A rounded plate filled with a texture, with a raised rim.
void texturedPlate(cairo_t* cr, double x, double y, double w, double h, double r, const Image& tex, double rim);
// A sunken window (for digits and fields): dark inside with a shadow on its top and left.
void sunkenWindow(cairo_t* cr, double x, double y, double w, double h, Rgb inside);

// ---- lettering -----------------------------------------------------------------------------------
struct Font {
    const char* family = "Liberation Sans";
    bool bold = true;
    double size = 12;
    bool italic = false;
};
Font sansBold(double size);
Font sans(double size);
Font serifBold(double size);
Font monoBold(double size);

struct Extent {
    double width, height;
};
Extent measure(cairo_t* cr, const Font& f, const std::string& text);
// Adds the text's outline to the path, its ink box centred on (cx, cy).
void textPath(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy);
// The ink centre of a line of text whose baseline is at `baseline`, so that lines of one font keep
// their spacing whatever letters they hold.
double inkCentreY(cairo_t* cr, const Font& f, const std::string& text, double baseline);
// Letters raised out of the surface: light edge up left, shadow down right.
void embossText(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy, Rgb face,
                double depth = 1.0);
// Letters cut into the surface: shadow up left, light edge down right.
void engraveText(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy, Rgb face,
                 double depth = 1.0);
// Letters with a soft glow of `glow` around them.
void glowText(cairo_t* cr, const Font& f, const std::string& text, double cx, double cy, Rgb face, Rgb glow,
              double radius);

// ---- buttons, balls and glints ------------------------------------------------------------------------
// A button face filling the rectangle: vertical gradient, bevel, dark edge. Pressed: sunk in,
// gradient turned round.
void gradientButton(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base, bool pressed);
// A shaded sphere (knobs, lamps, indicator dots).
void glossyBall(cairo_t* cr, double cx, double cy, double r, Rgb base);
// A soft blur of the alpha of `img` by `radius` pixels (box blur, three passes).
void blurAlpha(Image& img, int radius);
// A four-pointed sparkle.
void glint(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha);

}  // namespace art
