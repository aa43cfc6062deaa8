// Every window of the game built in German and in English: the same controls in the same places
// with pictures of the same sizes; only the words differ, in the captions and in the pictures
// that carry words.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "help/help_text.h"
#include "language.h"
#include "shell/splash.h"
#include "shell_scenario.h"
#include "ui/controls.h"

namespace {

struct Seen {
    ui::Rect bounds;
    std::string caption;            // of a label
    std::vector<ui::Color> pixels;  // of an image's picture
    int pictureWidth = 0, pictureHeight = 0;
    bool label = false;
};

using Screens = std::map<std::string, Seen>;

std::vector<ui::Color> pixelsOf(const ui::Picture& p) {
    std::vector<ui::Color> all;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) all.push_back(p.pixel(x, y));
    return all;
}

void look(const std::string& path, ui::Control& c, Screens& screens) {
    Seen& seen = screens[path];
    seen.bounds = c.bounds();
    if (auto* label = dynamic_cast<ui::Label*>(&c)) {
        seen.label = true;
        seen.caption = label->caption();
    }
    if (auto* image = dynamic_cast<ui::Image*>(&c)) {
        seen.pixels = pixelsOf(image->picture());
        seen.pictureWidth = image->picture().width();
        seen.pictureHeight = image->picture().height();
    }
    int i = 0;
    for (ui::Control* child : c.children()) look(path + "/" + child->name + "#" + std::to_string(i++), *child, screens);
}

class EnglishScreens : public ShellScenario {
protected:
    // Every window as the program builds it, with the best list's lines for a finished game.
    Screens lookAtEverything() {
        startProgram();
        TFormStart splash;
        openMenu();
        Screens screens;
        for (ui::Form* window :
             std::initializer_list<ui::Form*>{form.get(), forme.get(), help.get(), notice.get(), &splash}) {
            look(window->name, *window, screens);
            screens[window->name].caption = window->caption();
        }
        endProgram();
        return screens;
    }
    void SetUp() override {}
    void TearDown() override {}
};

TEST_F(EnglishScreens, HaveTheGermanGeometryAndTheirOwnWords) {
    const Screens german = lookAtEverything();
    Screens english;
    {
        Language en("en");
        english = lookAtEverything();
    }
    ASSERT_EQ(german.size(), english.size());
    std::set<std::string> changedPictures, changedCaptions;
    for (const auto& [path, de] : german) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(english.contains(path));
        const Seen& en = english.at(path);
        // A label's width follows its text; it keeps its line and its height.
        if (de.label) {
            EXPECT_EQ(en.bounds.top, de.bounds.top);
            EXPECT_EQ(en.bounds.height(), de.bounds.height());
        } else {
            EXPECT_EQ(en.bounds, de.bounds);
        }
        EXPECT_EQ(en.pictureWidth, de.pictureWidth);
        EXPECT_EQ(en.pictureHeight, de.pictureHeight);
        if (en.pixels != de.pixels) changedPictures.insert(path.substr(path.rfind('/') + 1));
        if (en.caption != de.caption) changedCaptions.insert(path);
    }
    // The pictures with words: the menu's buttons and plates, the function bar's plate on the play
    // panel's background, the exit confirmation's plate and answers, the best list's heading, the splash.
    const std::set<std::string> withWords{"neu#",    "neu2#",   "ende#",    "ende2#",  "stille#",    "gross#",
                                          "zeitb#",  "maus#",   "schwier#", "fuhr#",   "schwierig#", "schild#",
                                          "Image1#", "Image2#", "Image3#",  "Image4#", "Image5#"};
    std::set<std::string> stems;
    for (const std::string& name : changedPictures) stems.insert(name.substr(0, name.find('#') + 1));
    EXPECT_EQ(stems, withWords);
    for (const char* window : {"Forme", "Form5", "Formy"}) EXPECT_TRUE(changedCaptions.contains(window)) << window;
    EXPECT_EQ(english.at("Form1").caption, german.at("Form1").caption) << "a second copy finds the first by it";
}

// Laid out for the viewer: as many lines as the German, so that the scroll bar's travel ends at the
// text's end, and every line within the text's width.
TEST_F(EnglishScreens, TheHelpFillsTheViewerAsTheGermanDoes) {
    startProgram();
    const std::vector<std::string> german = helpText();
    std::vector<std::string> english;
    {
        Language en("en");
        english = helpText();
    }
    EXPECT_NE(english, german);
    ASSERT_EQ(english.size(), german.size());
    ui::Picture measure;
    measure.canvas().font = help->Memo1.font;
    int widest = 0;
    for (const std::string& line : german) widest = std::max(widest, measure.canvas().textWidth(line));
    for (const std::string& line : english) EXPECT_LE(measure.canvas().textWidth(line), widest) << line;
    endProgram();
}

}  // namespace
