#pragma once
// The colour aid: for players who cannot tell the stones' own colours apart, the regular stones
// wear six colours that stay apart in hue and in lightness under every colour-vision deficiency.
// Its key F works on the menu and on the play panel; the menu shows its switch as the six faces of
// the palette in use.

namespace menu {

// The switch's faces: each stone at half its size on the board, a little apart.
constexpr int aidFace = 25;
constexpr int aidGap = 3;
constexpr int aidStripWidth = 6 * aidFace + 5 * aidGap;

// The switch on the menu for the setting: the six faces and "FARBHILFE AN" or "FARBHILFE AUS".
void showColourAid();
// Turns the aid on or off and shows it at once: on the board, in the hand and on the menu.
void switchColourAid();
// A press on the switch: like every option of the menu, it closes the help viewer first.
void farbeMouseDown();

}  // namespace menu
