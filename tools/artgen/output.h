#pragma once
// Where the generated pictures go: assets/bitmaps, assets/cursors and assets/icons under one root.
#include <functional>
#include <string>
#include <vector>

#include "image.h"

namespace art {

class Output {
public:
    explicit Output(std::string assetRoot);
    // The pictures written from now on are a language's set in bitmaps/<language>/; one that comes
    // out the same as the German picture of its name is left out, so the German one stands for it.
    void setLanguage(const std::string& language);
    void bitmap(const std::string& name, const Image& img);     // 24-bit BMP
    void bitmap256(const std::string& name, const Image& img);  // 256-colour BMP
    void cursor(const std::string& name, const Image& img);     // 32-bit BMP with alpha
    void icon(const Image& img);                                // zelmo-<size>.png
    // zelmo.svg, drawn by `draw` into a square of `size` units.
    void scalableIcon(double size, const std::function<void(cairo_t*, double)>& draw);
    const std::vector<std::string>& written() const { return written_; }

private:
    // Where the picture of that name goes; records it unless it only repeats the German one.
    void keep(const std::string& name, const std::function<void(const std::string&)>& write);
    std::string root_;
    std::string language_;
    std::vector<std::string> written_;
};

// A stone picture by its number (1 ... 44), for pictures that show stones.
Image stonePicture(int number);
// The face colour of a regular stone (4 ... 9).
Rgb stoneFace(int colourCode);
// A pattern (1 ring ... 6 plus) in white over its shadow, in the 50 x 50 square of a stone.
void stoneFigure(cairo_t* cr, int pattern);
// A regular stone (4 ... 9) with its pattern painted on, as it looks in play.
Image patternedStone(int colourCode, int pattern);
// The same stone drawn in the square (0, 0) to (50, 50) of any surface, for pictures that scale.
void drawPatternedStone(cairo_t* cr, int colourCode, int pattern);

// Every group of pictures, in the order they are made.
void makeStones(Output& out);
// The colour aid's stone tiles, FH4 to FH9.
void makeAidStones(Output& out);
void makeSweep(Output& out);
void makePlayPanel(Output& out);
void makeFunctionBar(Output& out);
void makeBoardFrame(Output& out);
void makePointers(Output& out);
void makeMenu(Output& out);
void makeMenuButtons(Output& out);
void makeTitle(Output& out);
void makeWindows(Output& out);
void makeBestList(Output& out);
void makeIcons(Output& out);

}  // namespace art
