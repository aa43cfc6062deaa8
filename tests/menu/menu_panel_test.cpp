// Presses on the menu's option plates: what each region chooses, the pointers and lamps that show it,
// the play panel's captions and board that follow, and the system mouse parameters.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/play_fixture.h"
#include "help/help_viewer.h"
#include "menu/grade.h"
#include "menu/menu_display.h"
#include "settings/mouse_speed.h"
#include "settings/settings.h"

namespace {

using settings::state;

class MenuPanelTest : public PlayPanelTest {
protected:
    // The base comes first because it builds the main window used here. Replacing the port's set
    // function then records parameters in `sent` instead of changing the mouse of the machine
    // running the tests.
    void SetUp() override {
        PlayPanelTest::SetUp();
        settings::mousePort().set = [this](const platform::MouseParameters& p) { sent.push_back(p); };
        form->show();
        form->Panel1.show();
        help = std::make_unique<TForm5>();
    }
    // The help window goes before the base takes down the main window and resets the application,
    // the reverse of SetUp.
    void TearDown() override {
        help.reset();
        PlayPanelTest::TearDown();
    }

    // A press at a point of a plate, through the window, so whatever lies on top takes it.
    void press(ui::Control& c, int x, int y) { click(c, x, y); }

    // Compares pixels, because a picture does not tell here which resource it came from.
    static bool samePicture(const ui::Picture& a, const char* resource) {
        return samePixels(a, ui::Picture::fromResource(resource));
    }

    // Pointer picture and place and lamp place of a plate, relative to the plate.
    void expectShown(const ui::Image& plate, const ui::Image& pointer, const char* picture, ui::Point pointerAt,
                     const ui::Image& lamp, ui::Point lampAt) {
        // Places are measured from the plate's corner, which lets one table of positions serve
        // both dials although they lie at different places on the panel.
        EXPECT_TRUE(samePicture(pointer.picture(), picture)) << pointer.name << " shows " << picture;
        EXPECT_EQ(pointer.left() - plate.left(), pointerAt.x) << pointer.name;
        EXPECT_EQ(pointer.top() - plate.top(), pointerAt.y) << pointer.name;
        EXPECT_EQ(lamp.left() - plate.left(), lampAt.x) << lamp.name;
        EXPECT_EQ(lamp.top() - plate.top(), lampAt.y) << lamp.name;
        EXPECT_TRUE(lamp.visible()) << lamp.name;
    }

    // The three parameters of speed step g, from 0 to 6, as a press should send them. The index is
    // not checked.
    static platform::MouseParameters step(int g) {
        return {settings::mgeschw[g][0], settings::mgeschw[g][1], settings::mgeschw[g][2]};
    }

    // Parameters in the order they were sent. Tests clear it before a press, so comparing with a
    // one-element vector also proves that nothing was sent twice.
    std::vector<platform::MouseParameters> sent;
    std::unique_ptr<TForm5> help;
};

// The knob's middle, and a row above the dial's marks where no knob is.
constexpr ui::Point knob{71, 89};
constexpr int aboveTheKnob = 20;

// What a dial shows for one of its three values, with places relative to the plate. The index
// rises with the value: 0 means 8 cells on one dial and 10 minutes on the other.
struct DialPosition {
    const char* pointer;
    ui::Point pointerAt, lampAt;
};
constexpr std::array<DialPosition, 3> dial{{
    {"L8", {43, 57}, {35, 47}},
    {"L9", {66, 50}, {65, 38}},
    {"L10", {84, 56}, {96, 47}},
}};

// The cases sit on both sides of each boundary: up to 55 is the first value, 56 to 89 the second,
// from 90 the third.
TEST_F(MenuPanelTest, DialsChooseByXAloneOutsideTheKnob) {
    struct Case {
        int x, index;
    };
    const Case cases[] = {{0, 0}, {55, 0}, {56, 1}, {89, 1}, {90, 2}, {145, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The size dial is 145 wide, so the case 145 becomes its last column, 144.
        const int x = std::min(c.x, form->gross.width() - 1);
        // The knob is told by its colour. Red exceeding green by more than 6 would make this a
        // knob press, and the column would no longer decide.
        ASSERT_LE(form->gross.picture().pixel(x, aboveTheKnob).r - form->gross.picture().pixel(x, aboveTheKnob).g, 6);
        press(form->gross, x, aboveTheKnob);
        EXPECT_EQ(state().grsse, (std::array{8, 9, 10}[c.index]));
        expectShown(form->gross, form->teil2, dial[c.index].pointer, dial[c.index].pointerAt, form->punkt2,
                    dial[c.index].lampAt);
        EXPECT_TRUE(samePicture(form->grzeig.picture(), std::array{"X8", "X9", "X10"}[c.index]));
        // Each cell takes 53 pixels and the frame 3 more: 427 for 8 cells, 480 for 9 and 533 for
        // 10.
        EXPECT_EQ(form->feld.width(), 53 * state().grsse + 3) << "the board is built for the size";

        press(form->zeitb, x, aboveTheKnob);
        EXPECT_EQ(state().zeit, (std::array{10, 15, 20}[c.index]));
        expectShown(form->zeitb, form->teil3, dial[c.index].pointer, dial[c.index].pointerAt, form->punkt3,
                    dial[c.index].lampAt);
        EXPECT_TRUE(samePicture(form->minzeig.picture(), std::array{"MI10", "MI15", "MI20"}[c.index]));
    }
}

// Each knob press goes one value up and wraps after the highest: sizes 10, 8, 9, 10, 8 and lengths
// 15, 20, 10, 15, 20.
TEST_F(MenuPanelTest, RedKnobStepsRoundTheValues) {
    // The expected rows below start from these defaults, so other starting values must stop the
    // test here.
    ASSERT_EQ(state().grsse, 10);
    ASSERT_EQ(state().zeit, 15);
    const std::vector<int> sizes{8, 9, 10, 8};
    const std::vector<int> lengths{20, 10, 15, 20};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        press(form->gross, knob.x, knob.y);
        press(form->zeitb, knob.x, knob.y);
        EXPECT_EQ(state().grsse, sizes[i]) << "press " << i + 1;
        EXPECT_EQ(state().zeit, lengths[i]) << "press " << i + 1;
    }
    // Knob pixels lie left of 56 and right of 89 too: there the colour decides, not x.
    state().grsse = 10;
    press(form->gross, 52, 89);
    EXPECT_EQ(state().grsse, 8);
    // By its column, 91 would choose 10 cells. Getting 9, one step up from 8, shows that the
    // colour is looked at first.
    press(form->gross, 91, 89);
    EXPECT_EQ(state().grsse, 9);
}

TEST_F(MenuPanelTest, EveryDialPressShowsTheGradeAnew) {
    press(form->gross, 0, aboveTheKnob);  // 8 cells: two grades up per cell less
    // The default grade is 3, and two cells fewer add 2 * 2. Going from 15 to 20 minutes below
    // adds one more. The caption is padded to two digits.
    EXPECT_EQ(state().keit, 7);
    EXPECT_EQ(form->Label5.caption(), "07");
    press(form->zeitb, 140, aboveTheKnob);  // 20 minutes
    EXPECT_EQ(form->Label5.caption(), "08");
}

// One position of the sound selector. The index is 2 * musik + ton, so position 1 has ton alone
// and position 2 musik alone.
struct SelectorPosition {
    bool musik, ton;
    const char* pointer;
    ui::Point pointerAt, lampAt;
};
constexpr std::array<SelectorPosition, 4> selector{{
    {false, false, "TONGO", {87, 37}, {102, 28}},
    {false, true, "TONO", {100, 56}, {119, 53}},
    {true, false, "TONU", {100, 80}, {120, 86}},
    {true, true, "TONGU", {88, 98}, {103, 116}},
}};

TEST_F(MenuPanelTest, BlueKnobStepsUpAndRoundFromTheTop) {
    state().musik = true;
    state().ton = true;
    const ui::Color blue = form->stille.picture().pixel(60, 70);
    // Makes sure the point pressed really is on the blue knob; elsewhere on the plate the row
    // would choose the position.
    ASSERT_GT(blue.b - blue.r, 6);
    // Starts from position 3, both on, and counts down to 0, then wraps to 3 again.
    for (int expected : {2, 1, 0, 3}) {
        press(form->stille, 60, 70);
        SCOPED_TRACE(selector[expected].pointer);
        EXPECT_EQ(state().musik, selector[expected].musik);
        EXPECT_EQ(state().ton, selector[expected].ton);
        expectShown(form->stille, form->teil, selector[expected].pointer, selector[expected].pointerAt, form->punkt,
                    selector[expected].lampAt);
    }
}

// Column 250 is away from the knob. The cases take the first and last row of each band: 0 to 42,
// 43 to 73, 74 to 106 and 107 to the plate's last row, 144.
TEST_F(MenuPanelTest, SelectorChoosesByYAloneOutsideTheKnob) {
    struct Case {
        int y, position;
    };
    const Case cases[] = {{0, 0}, {42, 0}, {43, 1}, {73, 1}, {74, 2}, {106, 2}, {107, 3}, {144, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        press(form->stille, 250, c.y);
        EXPECT_EQ(state().musik, selector[c.position].musik);
        EXPECT_EQ(state().ton, selector[c.position].ton);
        EXPECT_TRUE(samePicture(form->teil.picture(), selector[c.position].pointer));
    }
}

// Each stone is pressed at the first and the last column of its strip, so it is switched and then
// switched back, and its lamp is seen both bright and dark. Row 115 is the lowest one that still
// reacts.
TEST_F(MenuPanelTest, SpecialStonesToggleByColumnDownToTheirLamps) {
    struct Case {
        int x;
        // A pointer to member lets a case name its switch, so one loop can check that this switch
        // changed and the other four did not.
        bool settings::Settings::*stone;
    };
    using S = settings::Settings;
    const Case cases[] = {{0, &S::blitz}, {67, &S::blitz},  {68, &S::joker},  {125, &S::joker},    {126, &S::rad},
                          {184, &S::rad}, {185, &S::lampe}, {242, &S::lampe}, {243, &S::wanderer}, {309, &S::wanderer}};
    const ui::Picture hell = ui::Picture::fromResource("HELL");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const settings::Settings before = state();
        press(form->schwierig, c.x, 115);
        EXPECT_NE(state().*c.stone, before.*c.stone);
        for (bool S::*other : {&S::blitz, &S::joker, &S::rad, &S::lampe, &S::wanderer})
            if (other != c.stone) {
                EXPECT_EQ(state().*other, before.*other);
            }
        // The column's lamp is bright exactly while its stone is in play.
        const int lampX = 30 + 59 * ((c.x >= 68) + (c.x >= 126) + (c.x >= 185) + (c.x >= 243));
        // For x 126 two comparisons hold, giving column 2 and lampX 148. The pixel compared is 6
        // in from the lamp's corner, at 154, 102.
        EXPECT_EQ(form->schwierig.picture().pixel(lampX + 6, 96 + 6) == hell.pixel(6, 6), state().*c.stone);
        EXPECT_EQ(state().schw, menu::schwFor(state()));
        EXPECT_EQ(form->Label5.caption(), (state().keit < 10 ? "0" : "") + std::to_string(state().keit));
    }
}

// Row 116 is the first below the reacting area and 147 the plate's last. The columns pressed cover
// all five stones. Comparing the pictures catches a redraw that the unchanged settings would not
// show.
TEST_F(MenuPanelTest, BelowTheLampsAPressOnTheStonesChangesNothingAndDrawsNothing) {
    const settings::Settings before = state();
    const ui::Picture plate = form->schwierig.picture();
    const ui::Picture chart = form->schwier.picture();
    for (int x : {0, 40, 100, 160, 220, 300}) press(form->schwierig, x, 116);
    press(form->schwierig, 40, 147);
    EXPECT_EQ(state().blitz, before.blitz);
    EXPECT_EQ(state().joker, before.joker);
    EXPECT_EQ(state().keit, before.keit);
    EXPECT_TRUE(samePixels(form->schwierig.picture(), plate));
    EXPECT_TRUE(samePixels(form->schwier.picture(), chart));
}

// The lamps are 25 columns apart: 46 to 70 is step 1, 71 to 95 step 2, and so on to 195. Step 0
// begins at 20, one column wider. Rows 24 to 53 belong to the strip.
TEST_F(MenuPanelTest, MouseSpeedLampsChooseTheirStep) {
    struct Case {
        int x, y, g;
    };
    const Case cases[] = {
        {20, 24, 0},  {45, 53, 0},  {46, 40, 1},  {70, 40, 1},  {71, 40, 2},
        {120, 40, 3}, {121, 40, 4}, {170, 40, 5}, {171, 40, 6}, {195, 40, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        sent.clear();
        // The lit lamp takes presses itself: start from a step whose lamp lies away from the point.
        state().gm = c.g == 0 ? 6 : 0;
        // Moves the lit lamp to the starting step without sending anything; otherwise `sent` would
        // hold two entries after the press.
        menu::setmaus();
        press(form->maus, c.x, c.y);
        EXPECT_EQ(state().gm, c.g);
        EXPECT_EQ(sent, std::vector{step(c.g)});
        EXPECT_EQ(form->punkt4.left(), form->maus.left() + 27 + 25 * c.g);
        EXPECT_EQ(form->punkt4.top(), form->maus.top() + 33);
    }
}

// Minus covers columns 7 to 38 and plus 178 to 206, both in rows 68 to 105. At step 0 minus stays
// at 0 and at step 6 plus stays at 6, yet the step's parameters are sent again.
TEST_F(MenuPanelTest, MinusAndPlusStopAtTheEndsButStillSetTheSystemsParameters) {
    struct Case {
        int from, x, to;
    };
    const Case cases[] = {
        {3, 7, 2}, {3, 38, 2}, {0, 20, 0}, {3, 178, 4}, {3, 206, 4}, {6, 190, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " at " + std::to_string(c.x));
        for (int y : {68, 105}) {
            sent.clear();
            state().gm = c.from;
            press(form->maus, c.x, y);
            EXPECT_EQ(state().gm, c.to);
            EXPECT_EQ(sent, std::vector{step(c.to)});
        }
    }
}

TEST_F(MenuPanelTest, APressOutsideEveryRegionSetsTheCurrentStepsParameters) {
    // Most points lie one pixel beyond an edge of the lamp strip, of minus or of plus. The last,
    // 216, 109, is the plate's bottom right corner.
    const ui::Point outside[] = {{19, 40}, {196, 40}, {100, 23}, {100, 54}, {100, 60}, {6, 80},
                                 {39, 80}, {177, 80}, {207, 80}, {20, 106}, {216, 109}};
    for (ui::Point p : outside) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        sent.clear();
        state().gm = 5;
        menu::setmaus();
        press(form->maus, p.x, p.y);
        EXPECT_EQ(state().gm, 5);
        EXPECT_EQ(sent, std::vector{step(5)});
    }
}

// A press on a pointer or lamp must not fall through to the plate beneath, where it would change
// an option, send mouse parameters or close the help.
TEST_F(MenuPanelTest, ThePointersAndLampsTakeThePressThemselves) {
    press(form->gross, 0, aboveTheKnob);  // 8 cells: the pointer lies on the knob's rim
    press(form->stille, 250, 20);         // STILLE
    state().gm = 3;
    menu::setmaus();
    const settings::Settings before = state();
    sent.clear();
    // Opened after the presses that set the scene, because a press on an option closes the help
    // again.
    openHelpViewer();
    ASSERT_TRUE(help->visible());
    for (ui::Image* over :
         {&form->teil2, &form->punkt2, &form->teil3, &form->punkt3, &form->teil, &form->punkt, &form->punkt4}) {
        SCOPED_TRACE(over->name);
        ASSERT_TRUE(over->visible());
        const ui::Point middle = over->toForm({over->width() / 2, over->height() / 2});
        // Confirms that the image is topmost at its middle. If something else covered it, the
        // presses below would prove nothing about this image.
        ASSERT_EQ(form->controlAt(middle.x, middle.y), over);
        press(*over, over->width() / 2, over->height() / 2);
        // The last pixel of the rectangle has to take the press just as the middle does.
        press(*over, over->width() - 1, over->height() - 1);
    }
    EXPECT_EQ(state().grsse, before.grsse);
    EXPECT_EQ(state().zeit, before.zeit);
    EXPECT_EQ(state().musik, before.musik);
    EXPECT_EQ(state().ton, before.ton);
    EXPECT_EQ(state().gm, before.gm);
    EXPECT_TRUE(sent.empty()) << "no parameters reach the system";
    EXPECT_TRUE(help->visible()) << "the help stays open";
}

// The viewer is opened anew for each case, so each press has to close it by itself. Column 120
// picks the 10 cells that are already set, and the last press hits no region at all.
TEST_F(MenuPanelTest, EveryPressOnAnOptionClosesTheHelpViewerEvenWhenItChangesNothing) {
    struct Case {
        ui::Image& plate;
        ui::Point at;
    };
    const Case cases[] = {
        {form->gross, {120, 20}},        {form->gross, {120, 20}},  // the same size again
        {form->zeitb, {knob.x, knob.y}}, {form->stille, {250, 20}},
        {form->schwierig, {40, 50}},     {form->schwierig, {40, 116}},  // below the lamps: no change
        {form->maus, {100, 40}},         {form->maus, {2, 2}},          // outside every region
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate.name + " " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        openHelpViewer();
        ASSERT_TRUE(help->visible());
        press(c.plate, c.at.x, c.at.y);
        EXPECT_FALSE(help->visible());
    }
}

// Rectangles give left, top, right and bottom, with right and bottom just outside: the mouse plate
// is 217 by 110. The edge columns and rows pressed in the other tests depend on these sizes.
TEST_F(MenuPanelTest, PlatesSitWhereTheMenuIsLaidOut) {
    const struct {
        const ui::Image& plate;
        ui::Rect at;
    } plates[] = {
        {form->maus, {463, 0, 680, 110}},        {form->gross, {0, 200, 145, 351}},
        {form->zeitb, {534, 200, 680, 351}},     {form->stille, {0, 440, 308, 585}},
        {form->schwierig, {370, 440, 680, 588}},
    };
    for (const auto& p : plates) {
        EXPECT_EQ(p.plate.bounds(), p.at) << p.plate.name;
        EXPECT_EQ(p.plate.parent(), &form->Panel1) << p.plate.name;
        EXPECT_EQ(p.plate.cursor, pointer::clickable) << p.plate.name;
    }
}

TEST_F(MenuPanelTest, RestoringGivesBackExactlyTheParametersFoundAtStartAndNothingWhenNoneWereFound) {
    std::vector<platform::PointerControl> restored;
    settings::mousePort().restore = [&restored](const platform::PointerControl& p) { restored.push_back(p); };
    // Stands for the pointer settings found at the program's start; the press that follows then
    // sends a speed step, so there is a change to undo.
    state().mmerk = platform::PointerControl{3, 1, 6};
    press(form->maus, 100, 40);
    sent.clear();
    settings::restoreMouseParameters();
    // Restoring goes through the port's separate restore function. Nothing may pass through set,
    // which carries the speed steps.
    EXPECT_TRUE(sent.empty()) << "no speed step";
    EXPECT_EQ(restored, (std::vector{platform::PointerControl{3, 1, 6}}));

    restored.clear();
    // An empty optional means nothing was found at the start, so restoring must not call the port
    // at all.
    state().mmerk.reset();
    settings::restoreMouseParameters();
    EXPECT_TRUE(restored.empty());
}

}  // namespace
