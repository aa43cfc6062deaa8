// The six stone patterns: a white figure with its dark shadow two pixels lower right, on every face.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/stone_painters.h"
#include "ui/picture.h"

namespace {

struct PatternCase {
    std::string name;
    std::function<void(ui::Canvas&)> painter;
    ui::Point white;     // a pixel of the figure
    ui::Point shadow;    // a pixel of the shadow that the figure does not cover
    ui::Point untouched; // a pixel that keeps the face colour
};

const ui::Color faces[] = {ui::rgb(255, 0, 0),    ui::rgb(0, 102, 255),  ui::rgb(153, 204, 255),
                           ui::rgb(0, 153, 102),  ui::rgb(255, 152, 50), ui::rgb(153, 51, 0)};

const PatternCase patterns[] = {
    {"kreis", board::kreis, {25, 12}, {36, 36}, {25, 25}},
    {"drei", board::drei, {13, 13}, {40, 40}, {40, 10}},
    {"eck", board::eck, {25, 38}, {27, 41}, {5, 45}},
    {"vier", board::vier, {25, 13}, {39, 25}, {25, 25}},
    {"strich", board::strich, {13, 25}, {16, 30}, {5, 5}},
    {"kreuz", board::kreuz, {25, 20}, {28, 35}, {40, 10}},
};

}  // namespace

TEST(StonePainters, EachPatternIsWhiteWithItsShadowLowerRightOnEveryFace) {
    for (const PatternCase& p : patterns) {
        for (ui::Color face : faces) {
            ui::Picture stone(50, 50, face);
            stone.canvas().pen.width = 4;
            p.painter(stone.canvas());
            SCOPED_TRACE(p.name);
            EXPECT_EQ(stone.pixel(p.white.x, p.white.y), ui::colors::white);
            EXPECT_EQ(stone.pixel(p.shadow.x, p.shadow.y), board::schatten);
            EXPECT_EQ(stone.pixel(p.untouched.x, p.untouched.y), face);
        }
    }
}

TEST(StonePainters, PatternIndexSelectsThePainterInTheOrderOfThePatternNumbers) {
    for (int index = 0; index < 6; ++index) {
        ui::Picture byIndex(50, 50, faces[0]), direct(50, 50, faces[0]);
        byIndex.canvas().pen.width = direct.canvas().pen.width = 4;
        board::paintPattern(byIndex.canvas(), index);
        patterns[index].painter(direct.canvas());
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) ASSERT_EQ(byIndex.pixel(x, y), direct.pixel(x, y)) << index << " at " << x << "," << y;
    }
}
