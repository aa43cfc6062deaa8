// The title on a 1000 x 720 screen under the virtual clock: the logo's growth, the glint, the five
// letters in their places, the hint and the version plate; nothing answers a click or a key until the
// hint shows; a letter whose timer stops is finished at once.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "main_window/window_layout.h"
#include "shell_scenario.h"

namespace {

constexpr ui::Color edge = ui::rgb(115, 191, 249);
constexpr ui::Color front = ui::rgb(0, 0, 255);

// The bounding box of the pixels of colour `c` on the title surface within columns [from, to).
std::optional<ui::Rect> boxOf(const ui::Picture& p, ui::Color c, int from, int to) {
    std::optional<ui::Rect> box;
    for (int y = 0; y < p.height(); ++y)
        for (int x = std::max(0, from); x < std::min(to, p.width()); ++x) {
            if (p.pixel(x, y) != c) continue;
            if (!box) box = ui::Rect{x, y, x + 1, y + 1};
            box->left = std::min(box->left, x);
            box->top = std::min(box->top, y);
            box->right = std::max(box->right, x + 1);
            box->bottom = std::max(box->bottom, y + 1);
        }
    return box;
}

bool sameCorner(const ui::Picture& logo, const char* glint) {
    const ui::Picture g = ui::Picture::fromResource(glint);
    for (int y = 0; y < 80; y += 3)
        for (int x = 0; x < 80; x += 3)
            if (logo.pixel(x, y) != g.pixel(x, y)) return false;
    return true;
}

class Title : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        form->show();
        shell::startTitle();
        start = now();
    }

    int letters() const { return shell::title().zelmoz - 1; }
    // The window as it shows the letters.
    const ui::Picture& surface() const { return form->render(); }
    bool menuShown() const { return form->Panel1.visible(); }

    // A click on the bare surface and the release of a few keys.
    void clickAndType() {
        form->mouseDown(ui::MouseButton::left, ui::shiftLeft, 500, 680);
        form->mouseUp(ui::MouseButton::left, ui::shiftNone, 500, 680);
        for (int k : {int{'N'}, int{'E'}, ui::key::escape, ui::key::enter}) form->keyUp(k, ui::shiftNone);
    }

    std::uint64_t start = 0;
};

TEST_F(Title, GrowsGlintsWritesAndShowsTheHintOnTime) {
    EXPECT_EQ(form->Image1.left(), 1000 / 12);
    EXPECT_EQ(form->Image1.top(), 720 / 10);
    EXPECT_EQ(form->Image1.width(), 0);
    // The logo: 10 pixels wider every 30 ms, its height keeping the picture's shape.
    for (int w = 10; w <= 210; w += 10) {
        ASSERT_TRUE(runUntil([&] { return form->Image1.width() == w; }, 100)) << w;
        EXPECT_EQ(now() - start, static_cast<std::uint64_t>(3 * w)) << w;
        EXPECT_EQ(form->Image1.height(), static_cast<int>(std::nearbyint(w * 120.0 / 220))) << w;
    }
    // Full size on the 22nd tick, then half a second's rest inside that tick.
    ASSERT_TRUE(runUntil([&] { return form->Image1.width() == 220; }, 100));
    EXPECT_EQ(form->Image1.height(), 120);
    EXPECT_EQ(now() - start, 660u + 500u);
    EXPECT_EQ(form->Timer1.interval(), 75);

    // The glint in the logo's corner, a picture every 75 ms; the plain corner from the fourth on.
    const std::uint64_t glint = now();
    for (const char* picture : {"FASE4", "FASE3", "FASE2"}) {
        ASSERT_TRUE(runUntil([&] { return sameCorner(form->Image1.picture(), picture); }, 100)) << picture;
        EXPECT_EQ((now() - glint) % 75, 0u) << picture;
    }
    ASSERT_TRUE(runUntil([&] { return form->Timer1.interval() == 400; }, 100));
    EXPECT_EQ(now() - glint, 4 * 75u + 100u);
    EXPECT_TRUE(sameCorner(form->Image1.picture(), "FASE5"));

    // The letters, one every 400 ms, each built in ten steps of 10 ms; nothing else shows yet.
    const std::uint64_t writing = now();
    for (int k = 1; k <= 5; ++k) {
        ASSERT_TRUE(runUntil([&] { return letters() == k; }, 600)) << k;
        EXPECT_GE(now() - writing, static_cast<std::uint64_t>(400 * k + 100)) << k;
        EXPECT_LE(now() - writing, static_cast<std::uint64_t>(500 * k)) << k;
        if (k < 5) {
            EXPECT_FALSE(form->Label3.visible());
            EXPECT_EQ(shell::title().danach, 0);
        }
    }
    EXPECT_EQ(shell::title().danach, 1);
    EXPECT_TRUE(form->Label3.visible());
    EXPECT_TRUE(form->Image2.visible());
    EXPECT_TRUE(form->Image3.visible());
    EXPECT_EQ(form->Timer1.interval(), 0);
    EXPECT_LE(now() - start, 4000u);  // about four seconds in all
    EXPECT_FALSE(menuShown());
}

TEST_F(Title, LettersStandInTheirPlacesWithTheirThreeDimensionalEdge) {
    const int a = (1000 - 576) / 2;
    EXPECT_EQ(shell::title().zelst, (std::array<int, 6>{0, 212, 332, 454, 544, 649}));
    EXPECT_EQ(a, 212);
    std::array<int, 6> columns = shell::title().zelst;
    for (int k = 1; k <= 5; ++k) {
        ASSERT_TRUE(runUntil([&] { return letters() == k; }, 5000)) << k;
        // Each new letter is sought right of where the one before it began its front copy.
        const int x = columns[static_cast<std::size_t>(k)];
        const auto edges = boxOf(surface(), edge, x, x + 40);
        const auto face = boxOf(surface(), front, x + 10, x + 50);
        ASSERT_TRUE(edges && face) << k;
        EXPECT_EQ(face->left - edges->left, 10) << k;  // the front copy 10 pixels on
        EXPECT_EQ(face->top - edges->top, 10) << k;
        EXPECT_GE(edges->top, (720 - 150) / 2 + 20) << k;  // 305: the letters' top
        EXPECT_LT(edges->top, 305 + 40) << k;
    }
    // Nothing was drawn left of the first letter or above the letters.
    EXPECT_FALSE(boxOf(surface(), edge, 0, 212));
    EXPECT_FALSE(boxOf(surface(), front, 0, 222));
}

// At their places the letters stand apart: five runs of inked columns, each beginning at its
// letter's place, with black columns between them (the M in its condensed cut clears the O).
TEST_F(Title, TheLettersDoNotTouchOneAnother) {
    ASSERT_TRUE(runUntil([&] { return letters() == 5; }, 5000));
    const ui::Picture& p = surface();
    const int top = (720 - 150) / 2 + 20, bottom = top + 150;
    std::vector<std::pair<int, int>> runs;  // first and one past the last inked column
    for (int x = 0; x < p.width(); ++x) {
        bool inked = false;
        for (int y = top; y < bottom && !inked; ++y) {
            const ui::Color c = p.pixel(x, y);
            inked = c.r + c.g + c.b > 120;
        }
        if (!inked) continue;
        if (runs.empty() || runs.back().second < x) runs.emplace_back(x, x + 1);
        runs.back().second = x + 1;
    }
    ASSERT_EQ(runs.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_GE(runs[k].first, shell::title().zelst[k + 1]) << "ZELMO"[k];
        EXPECT_LT(runs[k].first, shell::title().zelst[k + 1] + 15) << "ZELMO"[k];
    }
}

TEST_F(Title, ClicksAndKeysDoNothingUntilTheHintShowsThenOpenTheMenu) {
    // During the growth, the pause, the glint and the letters.
    for (int at : {100, 700, 1300, 2100, 3000}) {
        runFor(at - static_cast<int>(now() - start));
        clickAndType();
        EXPECT_FALSE(menuShown()) << at;
        EXPECT_EQ(shell::title().danach, 0) << at;
        EXPECT_FALSE(ui::app().terminated()) << at;
    }
    ASSERT_TRUE(runUntil([] { return shell::title().danach == 1; }, 3000));
    EXPECT_EQ(form->cursor, ui::cursor::none);
    form->mouseDown(ui::MouseButton::right, ui::shiftRight, 500, 680);
    form->mouseUp(ui::MouseButton::right, ui::shiftNone, 500, 680);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(shell::title().danach, 2);
    EXPECT_EQ(form->cursor, pointer::panel);
    for (const ui::Control* c :
         {static_cast<const ui::Control*>(&form->Image1), static_cast<const ui::Control*>(&form->Image2),
          static_cast<const ui::Control*>(&form->Image3), static_cast<const ui::Control*>(&form->Label3),
          static_cast<const ui::Control*>(&form->titleSurface)})
        EXPECT_FALSE(c->visible()) << c->name;
    // From now on a release over the window is no business of the title.
    form->Panel1.hide();
    shell::FormMouseUp();
    EXPECT_FALSE(menuShown());
}

TEST_F(Title, TheFirstKeyAfterTheHintOnlyOpensTheMenu) {
    ASSERT_TRUE(runUntil([] { return shell::title().danach == 1; }, 5000));
    form->keyUp('N', ui::shiftNone);
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(form->Panel2.visible());  // N did not also open the play panel
    EXPECT_EQ(shell::title().danach, 2);
}

TEST_F(Title, ALetterWhoseTimerStopsGetsItsFrontCopyAtOnce) {
    ASSERT_TRUE(runUntil([&] { return form->Timer1.interval() == 400; }, 3000));
    // Stops the title's timer in the middle of the first letter's build, as shutdown would.
    ui::Timer stopper;
    stopper.setOnTimer([&] {
        stopper.setInterval(0);
        form->Timer1.setInterval(0);
    });
    stopper.setInterval(400 + 35);
    ASSERT_TRUE(runUntil([&] { return letters() == 1; }, 1000));
    const auto edges = boxOf(surface(), edge, 212, 252);
    const auto face = boxOf(surface(), front, 212, 262);
    ASSERT_TRUE(edges && face);
    EXPECT_GT(face->left - edges->left, 0);
    EXPECT_LT(face->left - edges->left, 10);
    runFor(3000);
    EXPECT_EQ(letters(), 1);
    EXPECT_EQ(shell::title().danach, 0);
}

TEST_F(Title, TheVersionPlateCarriesTheVersionInOrange) {
    const ui::Picture plain = ui::Picture::fromResource("TFORM1.Image2");
    const ui::Picture& plate = form->Image2.picture();
    int orange = 0, changed = 0;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 68; ++x) {
            if (plate.pixel(x, y) == ui::rgb(255, 128, 0)) ++orange;
            if (plate.pixel(x, y) != plain.pixel(x, y)) ++changed;
        }
    EXPECT_GT(orange, 10);
    EXPECT_GT(changed, orange);  // and its black shadow
    EXPECT_EQ(form->Image2.left(), (1000 - 68) / 2);
    EXPECT_EQ(form->Image2.top(), 720 / 2 - 100);
    EXPECT_EQ(form->Image3.left(), (1000 - 314) / 2);
    EXPECT_EQ(form->Image3.top(), (260 - 120) / 2);
    EXPECT_EQ(form->Label3.top(), 260 + 250);
    EXPECT_EQ(form->Label3.left(), (1000 - form->Label3.width()) / 2);
    EXPECT_EQ(form->Label3.caption(), "Bitte eine Maustaste drücken !");
}

}  // namespace
