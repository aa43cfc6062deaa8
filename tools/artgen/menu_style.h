#pragma once
// The menu's look: graphite plates with silver lettering on the black menu panel, green indicator
// lamps in black windows, and needles that point from a knob to the chosen position.
//
// Two colour rules hold on the option plates, because the game tells a click on a knob from other
// clicks by the colour of the pixel: on a dial only the red knob may have more red than green (by
// more than 6), on the sound selector only the blue knob more blue than red. Graphite and silver
// are pure greys, and the green lamps have as much blue as red, so both rules hold everywhere else.
#include <string>

#include "image.h"
#include "look.h"

namespace art {

inline const Rgb kGraphite = rgb(64, 64, 64);
inline const Rgb kSilver = rgb(218, 218, 218);
inline const Rgb kLampOn = rgb(70, 255, 70);
inline const Rgb kLampOff = rgb(22, 70, 22);

// A graphite plate filling w x h on black, rounded, bevelled, with a screw in each corner unless
// something else sits there.
Image graphitePlate(int w, int h, bool screws = true);
Font menuFont(double size);
void menuCaption(cairo_t* cr, const std::string& text, double cx, double cy, double size = 14);
// The 13 x 12 window of an indicator lamp at (x, y), lit or not; the lit one is also the picture
// `punkt` the game lays over it.
void lampWindow(cairo_t* cr, double x, double y, double w, double h, bool lit);
Image litLamp();
// A needle from base to tip: broad at the base, pointed at the tip.
void needle(cairo_t* cr, double bx, double by, double tx, double ty, double width, Rgb colour);

}  // namespace art
