#pragma once
// Where the generated pictures go: assets/bitmaps, assets/cursors and assets/icons under one root.
#include <string>
#include <vector>

#include "image.h"

namespace art {

class Output {
public:
    explicit Output(std::string assetRoot);
    void bitmap(const std::string& name, const Image& img);     // 24-bit BMP
    void bitmap256(const std::string& name, const Image& img);  // 256-colour BMP
    void cursor(const std::string& name, const Image& img);     // 32-bit BMP with alpha
    void icon(const Image& img);                                 // zelmo-<size>.png
    const std::vector<std::string>& written() const { return written_; }

private:
    std::string root_;
    std::vector<std::string> written_;
};

// A stone picture by its number (1 ... 44), for pictures that show stones.
Image stonePicture(int number);
// A regular stone (4 ... 9) with its pattern (1 ring ... 6 plus) painted on, as it looks in play.
Image patternedStone(int colourCode, int pattern);

// Every group of pictures, in the order they are made.
void makeStones(Output& out);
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
