// A picture shown in an image reports what part of it changed, so the form composes only that part
// again: a stone drawn into the board repaints its square, not the board.
#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace {

constexpr ui::Color newColour = ui::rgb(0, 0, 255);

class PartialRepaint : public ::testing::Test {
protected:
    void SetUp() override {
        ui::app().reset();
        form.setBounds(0, 0, 200, 200);
        under.setBounds(0, 0, 200, 200);
        under.color = ui::colors::red;
        // See-through white over the red panel.
        image.picture() = ui::Picture(100, 100, ui::colors::white);
        image.transparent = true;
        image.setPosition(50, 50);
        form.render();
        // Changed without marking: only what is composed again shows the new colour.
        under.color = newColour;
    }
    void TearDown() override { ui::app().reset(); }

    ui::Form form;
    ui::Panel under{&form};
    ui::Image image{&under};
};

TEST_F(PartialRepaint, DrawingIntoAPictureComposesOnlyWhatTheDrawingTouched) {
    struct Case {
        const char* what;
        void (*draw)(ui::Canvas&);
        ui::Point inside, outside;  // in image coordinates
    };
    const Case cases[] = {
        {"fillRect",
         [](ui::Canvas& c) {
             c.brush.color = ui::colors::black;
             c.fillRect(ui::Rect{10, 10, 20, 20});
         },
         {15, 15},
         {60, 60}},
        {"draw", [](ui::Canvas& c) { c.draw(70, 5, ui::Picture(10, 10, ui::colors::black)); }, {75, 9}, {40, 40}},
        {"setPixel", [](ui::Canvas& c) { c.setPixel(3, 90, ui::colors::black); }, {3, 90}, {30, 90}},
        {"lineTo",
         [](ui::Canvas& c) {
             c.pen.color = ui::colors::black;
             c.moveTo(40, 80);
             c.lineTo(50, 80);
         },
         {45, 80},
         {45, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.draw(image.picture().canvas());
        const ui::Picture& shown = form.render();
        EXPECT_EQ(shown.pixel(50 + c.inside.x, 50 + c.inside.y), ui::colors::black);
        // The panel's new colour is not composed where the drawing did not reach.
        EXPECT_EQ(shown.pixel(50 + c.outside.x, 50 + c.outside.y), ui::colors::red);
        EXPECT_EQ(shown.pixel(10, 10), ui::colors::red);
    }
}

TEST_F(PartialRepaint, ANewPictureComposesTheWholeImage) {
    image.picture().loadFromResource(4);
    const ui::Picture& shown = form.render();
    // The new picture is smaller than the image was: the area it left shows the panel again.
    EXPECT_EQ(shown.pixel(50 + 70, 50 + 70), newColour);
    EXPECT_EQ(shown.pixel(10, 10), ui::colors::red);
}

}  // namespace

namespace {

// A board's cells: 50 x 50 stones at a pitch of 53, so neighbouring stones neither overlap nor touch.
ui::Rect cell(int column, int row) { return ui::Rect{53 * column, 53 * row, 53 * column + 50, 53 * row + 50}; }

long long covered(const std::vector<ui::Rect>& areas) {
    long long sum = 0;
    for (ui::Rect r : areas) sum += static_cast<long long>(r.width()) * r.height();
    return sum;
}

bool coveredBy(ui::Rect r, const std::vector<ui::Rect>& areas) {
    for (ui::Rect a : areas)
        if (ui::intersect(a, r) == r) return true;
    return false;
}

}  // namespace

// Nine stones set far apart on a 10 x 10 board, in one tick: the two nearest share one box, the
// others keep their own, instead of one box around the whole board.
TEST(RepaintAreas, BeyondEightTheTwoNearestAreasBecomeOne) {
    ui::app().reset();
    ui::Form form;
    form.setBounds(0, 0, 600, 600);
    form.render();
    const ui::Rect stones[] = {cell(0, 0), cell(9, 0), cell(0, 9), cell(9, 9), cell(4, 4),
                               cell(2, 7), cell(7, 2), cell(9, 5), cell(1, 0)};  // the last one beside the first
    for (ui::Rect r : stones) form.markDirty(r);
    const std::vector<ui::Rect>& areas = form.dirtyAreas();
    EXPECT_EQ(areas.size(), 8u);
    for (ui::Rect r : stones) EXPECT_TRUE(coveredBy(r, areas)) << r.left << "," << r.top;
    EXPECT_TRUE(coveredBy(ui::Rect{0, 0, 103, 50}, areas));  // the first two cells and the gap between
    EXPECT_EQ(covered(areas), 7 * 50 * 50 + 103 * 50);

    // The last cells of the board's edges, still more of them: every stone stays covered and the
    // boxes stay far smaller than the board.
    for (int i = 0; i < 10; ++i) {
        form.markDirty(cell(i, 9 - i));
        form.markDirty(cell(9 - i, 0));
    }
    EXPECT_LE(form.dirtyAreas().size(), 8u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(coveredBy(cell(i, 9 - i), form.dirtyAreas())) << i;
        EXPECT_TRUE(coveredBy(cell(9 - i, 0), form.dirtyAreas())) << i;
    }
    EXPECT_LT(covered(form.dirtyAreas()), 530LL * 530 / 2);
    ui::app().reset();
}
