/*
 * Controls are drawn into off-screen pictures and checked pixel by pixel, or sent keys directly
 * and checked through their text, caret and size. Text sizes are not written as numbers: a
 * one-pixel Picture with the same font measures the string, and the control must agree. Most
 * controls stand alone and paint at an offset, so that painting outside their bounds can be seen.
 * Where focus, repainting or loading matters, the control is attached to a Form and the result of
 * render() is read. Those tests use the shared application object and reset it before and after.
 */
#include <gtest/gtest.h>

#include "resources/resources.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace {

using ui::Color;
using ui::Picture;
using ui::Rect;

// None of the controls below is given this colour, so a pixel that still holds it was not painted
// over.
constexpr Color kBack = ui::rgb(1, 2, 3);

// Right and bottom are exclusive, as in every Rect here. An empty area returns false, so an
// EXPECT_FALSE on it would pass without looking at a pixel.
bool anyPixelNot(const Picture& p, Rect area, Color c) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (p.pixel(x, y) != c) return true;
        }
    }
    return false;
}

TEST(Label, AutoSizeWidthFollowsTheCaption) {
    ui::Label label;
    label.setFont(ui::Font::pixels("Arial", 13));
    Picture measure(1, 1);
    measure.canvas().font = label.font();
    // Even an empty string measures one line high, which gives the unit for the one-line and
    // two-line heights below.
    const int lineHeight = measure.canvas().textHeight("");

    label.setCaption("Keine Punkte");
    EXPECT_EQ(label.width(), measure.canvas().textWidth("Keine Punkte"));
    EXPECT_EQ(label.height(), lineHeight);
    label.setCaption("1");
    EXPECT_EQ(label.width(), measure.canvas().textWidth("1"));
    // A CR LF pair counts as one line break. The width follows the longest line and the height the
    // number of lines, here two.
    label.setCaption("kurz\r\nein viel l\xc3\xa4ngerer Text");
    EXPECT_EQ(label.width(), measure.canvas().textWidth("ein viel l\xc3\xa4ngerer Text"));
    EXPECT_EQ(label.height(), 2 * lineHeight);

    label.setCaption("x");
    // The height is changed in place, not through setFont, and fontChanged follows so that the
    // label can measure its caption again.
    label.editFont().height = 40;
    label.fontChanged();
    measure.canvas().font.height = 40;
    EXPECT_EQ(label.width(), measure.canvas().textWidth("x"));

    // With autoSize off, the size set by hand stays, even for a caption that needs a different
    // width.
    label.autoSize = false;
    label.setSize(200, 20);
    label.setCaption("wider and wider and wider");
    EXPECT_EQ(label.width(), 200);
}

TEST(Label, RightAlignedAutoSizeKeepsItsRightEdge) {
    ui::Label label;
    label.alignment = ui::Label::Align::right;
    label.setCaption("12");
    // The width must be read after the caption is set, because it places the right edge at exactly
    // 300. The longer caption then has to move the left edge, not the right one.
    label.setLeft(300 - label.width());
    label.setCaption("12345");
    EXPECT_EQ(label.right(), 300);
}

TEST(Label, PaintsTextOnAnOpaqueOrTransparentBackground) {
    for (const bool transparent : {true, false}) {
        ui::Label label;
        label.setFont(ui::Font::pixels("Arial", 20, true, ui::colors::yellow));
        label.setCaption("Bitte");
        label.transparent = transparent;
        label.color = ui::rgb(0, 0, 128);
        Picture target(200, 60, kBack);
        label.paint(target.canvas(), 10, 5);
        const Rect box{10, 5, 10 + label.width(), 5 + label.height()};
        // The label's top left pixel is free of text, so it shows the background alone: the form's
        // colour through a transparent label, the label's own otherwise.
        EXPECT_EQ(target.pixel(10, 5), transparent ? kBack : ui::rgb(0, 0, 128));
        int yellow = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            // Only pixels of the pure text colour are counted. Edge pixels blended with the
            // background do not match, so the threshold is a low one.
            for (int x = box.left; x < box.right; ++x) yellow += target.pixel(x, y) == ui::colors::yellow;
        }
        EXPECT_GT(yellow, 20);
        EXPECT_FALSE(anyPixelNot(target, Rect{box.right, 0, 200, 60}, kBack));
        // The form's canvas settings are as the label found them.
        EXPECT_TRUE(target.canvas().font == ui::Font{});
        EXPECT_EQ(target.canvas().brush.color, ui::colors::white);
    }
}

struct TypedEdit {
    // An edit box with a count of its onChange calls. The callback keeps a pointer to this object,
    // so a copy would go on counting in the original.
    ui::EditBox box;
    int changes = 0;
    // A maxLength of 0 sets no limit; the tests that are not about length pass it.
    TypedEdit(int maxLength) {
        box.maxLength = maxLength;
        box.onChange = [this] { ++changes; };
    }
    void key(int k) { box.handleKeyDown(k, ui::shiftNone); }
};

TEST(EditBox, MaxLengthCountsCharactersNotBytes) {
    TypedEdit e(3);
    e.box.handleKeyPress("\xc3\xa4");      // ä
    e.box.handleKeyPress("\xc3\xb6");      // ö
    e.box.handleKeyPress("\xe2\x82\xac");  // €
    // The three characters before this take seven bytes but fill the limit of 3. The x is refused
    // and does not call onChange, so the count stays at 3.
    e.box.handleKeyPress("x");
    EXPECT_EQ(e.box.text(), "\xc3\xa4\xc3\xb6\xe2\x82\xac");
    EXPECT_EQ(e.box.caret(), 3);
    EXPECT_EQ(e.changes, 3);

    TypedEdit pasted(4);
    // The literal is in two parts because c and d are hex digits and would otherwise be read as
    // part of the \x9f escape. Text that is too long is cut, not refused as a whole: four of the
    // six characters go in.
    pasted.box.handleKeyPress(
        "ab\xc3\xbc\xc3\x9f"
        "cd");  // "abüßcd" arriving at once
    EXPECT_EQ(pasted.box.text(), "ab\xc3\xbc\xc3\x9f");
}

TEST(EditBox, BackspaceAndDeleteRemoveWholeCharacters) {
    TypedEdit e(0);
    // setText leaves the caret behind the last character, so the first backspace takes the ö.
    e.box.setText("a\xc3\xa4\xc3\xb6");  // "aäö"
    e.key(ui::key::back);
    EXPECT_EQ(e.box.text(), "a\xc3\xa4");
    e.key(ui::key::left);
    e.key(ui::key::back);
    EXPECT_EQ(e.box.text(), "\xc3\xa4");
    EXPECT_EQ(e.box.caret(), 0);
    e.key(ui::key::back);  // nothing before the caret
    EXPECT_EQ(e.box.text(), "\xc3\xa4");
    e.key(ui::key::del);
    EXPECT_EQ(e.box.text(), "");
    e.key(ui::key::del);
    // The four changes are setText, two backspaces and one delete. The backspace at the start and
    // the delete in the empty box change nothing and are not counted.
    EXPECT_EQ(e.changes, 4);
}

TEST(EditBox, CaretKeysMoveWithinTheTextAndTypingInsertsThere) {
    TypedEdit e(0);
    e.box.setText("Nme");
    e.key(ui::key::home);
    e.key(ui::key::right);
    // Home and one step right put the caret at 1, between N and m. The typed letter goes in there
    // and the caret moves behind it, to 2.
    e.box.handleKeyPress("a");
    EXPECT_EQ(e.box.text(), "Name");
    EXPECT_EQ(e.box.caret(), 2);
    e.key(ui::key::end);
    EXPECT_EQ(e.box.caret(), 4);
    e.key(ui::key::right);
    EXPECT_EQ(e.box.caret(), 4);
    e.box.handleKeyPress("\t");  // control characters are not typed
    EXPECT_EQ(e.box.text(), "Name");
}

TEST(EditBox, SelectAllIsReplacedByTypingAndRemovedByBackspace) {
    TypedEdit e(0);
    e.box.setText("alt");
    e.box.selectAll();
    e.box.handleKeyPress("n");
    EXPECT_EQ(e.box.text(), "n");
    // Typing has used up the selection, so the text is set and selected afresh for the backspace.
    e.box.setText("alt");
    e.box.selectAll();
    e.key(ui::key::back);
    EXPECT_EQ(e.box.text(), "");
}

TEST(EditBox, KeyHandlersMaySwallowKeysAndCharacters) {
    TypedEdit e(0);
    // Both handlers get their argument by reference and run before the box acts on it. Clearing
    // the text or setting the key to 0 leaves the box nothing to do.
    e.box.onKeyPress = [](std::string& text) {
        if (text == "#") text.clear();
    };
    e.box.onKeyDown = [](int& key, ui::ShiftState) {
        if (key == ui::key::back) key = 0;
    };
    e.box.handleKeyPress("#");
    e.box.handleKeyPress("a");
    e.key(ui::key::back);
    EXPECT_EQ(e.box.text(), "a");
}

TEST(EditBox, PaintsItsTextOnItsColour) {
    ui::EditBox box;
    box.setBounds(0, 0, 120, 28);
    box.color = ui::colors::white;
    box.font = ui::Font::pixels("Arial", 16);
    box.setText("Name");
    Picture target(150, 40, kBack);
    box.paint(target.canvas(), 5, 5);
    // Painted at 5,5 with 120 by 28 pixels, the box covers x 5 to 124 and y 5 to 32. Both corners
    // must have its colour, and 125,33 is the first pixel diagonally outside.
    EXPECT_EQ(target.pixel(5, 5), ui::colors::white);
    EXPECT_EQ(target.pixel(124, 32), ui::colors::white);
    EXPECT_EQ(target.pixel(125, 33), kBack);
    EXPECT_TRUE(anyPixelNot(target, Rect{5, 5, 60, 33}, ui::colors::white));
    // The text starts at the left, so from x 70 on the box must be blank.
    EXPECT_FALSE(anyPixelNot(target, Rect{70, 5, 125, 33}, ui::colors::white));
}

// A headless form, for what depends on focus and repainting.
class OnForm : public ::testing::Test {
protected:
    // The application outlives each test, so it is reset before it gets this fixture's clock.
    void SetUp() override {
        ui::app().reset();
        ui::app().setClock(&clock);
        form.setBounds(0, 0, 200, 80);
        form.color = kBack;
    }
    // The application was handed a pointer to the clock, so it is reset here, while the clock and
    // the form still exist.
    void TearDown() override { ui::app().reset(); }
    ui::VirtualClock clock;
    ui::Form form;
};

TEST_F(OnForm, FocusedEditBoxDrawsItsCaretAtTheCaretPosition) {
    ui::EditBox box(&form);
    box.setBounds(10, 5, 150, 28);
    box.font = ui::Font::pixels("Arial", 16);
    box.setText("ab");
    box.setCaret(1);
    // This is a copy, so the second render cannot change the picture it is compared with.
    const Picture unfocused = form.render();
    box.setFocus();
    ASSERT_TRUE(box.focused());
    const Picture& focused = form.render();
    Picture measure(1, 1);
    measure.canvas().font = box.font;
    // The box starts at x 10, the text 2 pixels further in, and the caret at position 1 stands
    // behind the "a".
    const int caretColumn = 10 + 2 + measure.canvas().textWidth("a");
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // Focus may change nothing but the caret: each differing pixel must lie in that one
            // column and be black.
            if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
            ++changed;
            EXPECT_EQ(x, caretColumn) << y;
            EXPECT_EQ(focused.pixel(x, y), ui::colors::black);
        }
    }
    EXPECT_GE(changed, 10);
}

TEST_F(OnForm, ImageRepaintsWhenItsPictureChanges) {
    ui::Image image(&form);
    image.setPosition(20, 10);
    image.picture() = Picture(8, 8, ui::colors::yellow);
    EXPECT_EQ(form.render().pixel(20, 10), ui::colors::yellow);
    // Rendering has cleared the dirty flag, so the check after the drawing can only see a flag set
    // by the drawing.
    ASSERT_FALSE(form.dirty());
    image.picture().canvas().pen.color = ui::colors::red;
    image.picture().canvas().moveTo(0, 0);
    // A line leaves out its end point, so this one colours x 0 to 7. The last of them is at 20 + 7
    // = 27 on the form.
    image.picture().canvas().lineTo(8, 0);
    EXPECT_TRUE(form.dirty());
    EXPECT_EQ(form.render().pixel(27, 10), ui::colors::red);
}

TEST(Gauge, FillsInProportionToProgress) {
    struct Case {
        int min, max, progress, width, filled;
    };
    // 7 of 60 on 120 pixels gives 7 * 120 / 60 = 14. Progress above the maximum fills the gauge,
    // progress below the minimum leaves it empty, and a range of zero length also counts as empty.
    const Case cases[] = {
        {0, 100, 25, 100, 25}, {0, 60, 7, 120, 14}, {0, 60, 99, 120, 120}, {10, 20, 5, 50, 0}, {0, 0, 0, 30, 0}};
    for (const Case& c : cases) {
        ui::Gauge gauge;
        gauge.minValue = c.min;
        gauge.maxValue = c.max;
        gauge.setProgress(c.progress);
        gauge.foreColor = ui::colors::red;
        gauge.backColor = ui::colors::yellow;
        gauge.setBounds(0, 0, c.width, 4);
        Picture target(c.width + 2, 6, kBack);
        gauge.paint(target.canvas(), 1, 1);
        int red = 0;
        // The gauge covers rows 1 to 4 of the target, so row 2 runs through it, with a column of
        // background on either side.
        for (int x = 0; x < target.width(); ++x) red += target.pixel(x, 2) == ui::colors::red;
        EXPECT_EQ(red, c.filled) << c.progress << " of " << c.min << ".." << c.max;
        EXPECT_EQ(target.pixel(1 + c.width - 1, 2), c.filled == c.width ? ui::colors::red : ui::colors::yellow);
        EXPECT_EQ(target.pixel(0, 2), kBack);
    }
}

TEST(Image, TakesThePicturesSizeUnlessStretched) {
    ui::Image image;
    image.picture() = Picture(40, 65);
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 65);
    // The image follows its picture when that is resized in place as well as when it is replaced.
    image.picture().setSize(50, 50);
    EXPECT_EQ(image.width(), 50);
    // From here on the picture's size no longer reaches the control, which keeps its 10 by 10.
    image.stretch = true;
    image.setSize(10, 10);
    image.picture().setSize(60, 60);
    EXPECT_EQ(image.width(), 10);
}

TEST(Image, PaintsStretchedAndTransparently) {
    ui::Image image;
    Picture logo(2, 2, ui::colors::black);  // bottom-left black: left out when transparent
    logo.setPixel(1, 0, ui::colors::red);
    image.picture() = logo;
    image.stretch = true;
    image.transparent = true;
    // Each of the four source pixels becomes a 2 by 2 block. Painted at 1,1, the red one covers x
    // 3 to 4 and y 1 to 2, while the black ones let the background through.
    image.setBounds(0, 0, 4, 4);
    Picture target(6, 6, kBack);
    image.paint(target.canvas(), 1, 1);
    EXPECT_EQ(target.pixel(3, 1), ui::colors::red);
    EXPECT_EQ(target.pixel(4, 2), ui::colors::red);
    EXPECT_EQ(target.pixel(1, 1), kBack);
    EXPECT_EQ(target.pixel(2, 4), kBack);
    EXPECT_TRUE(image.hitTest(0, 3));  // see-through pixels still take the mouse
}

TEST(Memo, ShowsLinesFromTheTopLine) {
    ui::Memo memo;
    memo.font = ui::Font::pixels("Courier New", 19, true);
    memo.color = ui::colors::white;
    memo.lines = {"", "Zeile zwei", "Zeile drei"};
    // Room for two lines and a margin of 2 pixels above and below, which is why the first line's
    // strip starts at y 2.
    memo.setBounds(0, 0, 300, 2 * memo.lineHeight() + 4);
    Picture measure(1, 1);
    measure.canvas().font = memo.font;
    EXPECT_EQ(memo.lineHeight(), measure.canvas().textHeight(""));

    Picture top(300, memo.height(), kBack);
    memo.paint(top.canvas(), 0, 0);
    const Rect firstLine{0, 2, 300, 2 + memo.lineHeight()};
    EXPECT_FALSE(anyPixelNot(top, firstLine, ui::colors::white));

    memo.setTopLine(1);
    Picture scrolled(300, memo.height(), kBack);
    memo.paint(scrolled.canvas(), 0, 0);
    EXPECT_TRUE(anyPixelNot(scrolled, firstLine, ui::colors::white));

    // The top line is limited to valid indexes, 0 to 2 for three lines, so even the last line can
    // be scrolled to the top.
    memo.setTopLine(10);
    EXPECT_EQ(memo.topLine(), 2);
    memo.setTopLine(-3);
    EXPECT_EQ(memo.topLine(), 0);
}

TEST(Panel, PaintsItsColourBevelsAndChildren) {
    ui::Panel panel;
    panel.color = ui::rgb(128, 128, 255);
    panel.bevelOuter = 1;
    panel.setBounds(0, 0, 20, 10);
    // Given the panel as its parent, the child is painted by the panel's paint. At 5,3 within a
    // panel drawn at 2,2 it covers x 7 to 10 and y 5 to 8.
    ui::Panel child(&panel);
    child.color = ui::colors::red;
    child.setBounds(5, 3, 4, 4);
    Picture target(30, 20, kBack);
    panel.paint(target.canvas(), 2, 2);
    // A bevel of 1 is an edge one pixel wide, white at the top left and grey at the bottom right.
    // The panel's own colour begins at 3,3.
    EXPECT_EQ(target.pixel(2, 2), ui::colors::white);
    EXPECT_EQ(target.pixel(21, 11), ui::rgb(128, 128, 128));
    EXPECT_EQ(target.pixel(3, 3), ui::rgb(128, 128, 255));
    EXPECT_EQ(target.pixel(7, 5), ui::colors::red);
    EXPECT_EQ(target.pixel(10, 8), ui::colors::red);
    EXPECT_EQ(target.pixel(11, 9), ui::rgb(128, 128, 255));
    EXPECT_EQ(target.pixel(22, 12), kBack);
}

}  // namespace

TEST(Image, APictureLoadedWhenShownAndGivenBackLoadsAgainAsItWas) {
    ui::app().reset();
    if (!resources::has(resources::Kind::bitmap, "TFORM1.Image5")) GTEST_SKIP() << "no pictures built in";
    ui::Form form;
    form.setBounds(0, 0, 430, 80);
    ui::Image header(&form);
    header.setPosition(5, 5);
    header.loadWhenShown("TFORM1.Image5");
    // The bounds are already right before the form is shown: 416 by 68 pixels, placed at 5,5.
    EXPECT_EQ(header.bounds(), (ui::Rect{5, 5, 421, 73})) << "the size comes from the picture's header";
    form.show();
    const ui::Picture first = form.render();
    header.unload();
    EXPECT_EQ(header.bounds(), (ui::Rect{5, 5, 421, 73})) << "the image keeps its place and size";
    // Marking the form dirty asks for a new drawing, so that the comparison is not made with the
    // earlier frame.
    form.markDirty();
    const ui::Picture& again = form.render();
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) ASSERT_EQ(again.pixel(x, y), first.pixel(x, y)) << x << ", " << y;
    // Without this check, two frames that both lack the picture would compare equal and the test
    // would pass.
    EXPECT_NE(first.pixel(100, 30), form.color) << "the picture was there to compare";
    ui::app().reset();
}
