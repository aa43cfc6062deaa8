// artgen <asset folder>: draws every picture, pointer and icon of the game into the folder, and the
// pictures with words once more for each other language.
#include <cstdio>
#include <exception>

#include "output.h"
#include "words.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <asset folder>\n", argv[0]);
        return 2;
    }
    try {
        art::Output out(argv[1]);
        for (auto* make : {art::makeStones, art::makeSweep, art::makePlayPanel, art::makeFunctionBar,
                           art::makeBoardFrame, art::makePointers, art::makeMenu, art::makeMenuButtons, art::makeTitle,
                           art::makeWindows, art::makeBestList, art::makeIcons, art::makeAidStones})
            make(out);
        // The pictures with words once more, in English.
        art::useWords(art::english);
        out.setLanguage(art::english.language);
        for (auto* make : {art::makeFunctionBar, art::makeMenu, art::makeMenuButtons, art::makeTitle, art::makeWindows,
                           art::makeBestList})
            make(out);
        std::printf("artgen: %zu files written to %s\n", out.written().size(), argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
