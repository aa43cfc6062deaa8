/*
 * Checks pictures at the level of single pixels: loading from bitmaps and resources, drawing,
 * copying, resizing and reporting changes. Bitmaps are built in memory from a small palette and a
 * formula for the index, so the expected colour of each pixel can be worked out without a stored
 * image. Much of it works by comparison, with the same image loaded once with a palette and once
 * in true colour, and both must behave alike. Tests that need built-in pictures skip themselves
 * when there are none.
 */
#include <gtest/gtest.h>

#include "bmp_fixture.h"
#include "resources/resources.h"
#include "ui/picture.h"

namespace {

using ui::Color;
using ui::Picture;

// Four colours for the four indices that paletteIndexAt can give.
const std::vector<Color> kPalette = {ui::rgb(0, 0, 0), ui::rgb(255, 0, 128), ui::rgb(12, 200, 34),
                                     ui::rgb(255, 255, 255)};

// Row 0 runs 0, 3, 2, 1 and repeats, and each row is shifted by one, so neighbouring pixels differ
// and a swapped or shifted row shows up.
std::uint8_t paletteIndexAt(int x, int y) { return static_cast<std::uint8_t>((x * 3 + y) % 4); }

TEST(Picture, PaletteBitmapLoadsToTheSamePixelsAsTrueColour) {
    // An odd width makes the rows padded differently in the two files.
    const int w = 7, h = 5;
    Picture fromPalette;
    fromPalette.loadFromBmp(bmp_fixture::palette(w, h, kPalette, paletteIndexAt));
    Picture fromTrueColour;
    fromTrueColour.loadFromBmp(
        bmp_fixture::trueColour(w, h, [](int x, int y) { return kPalette[paletteIndexAt(x, y)]; }));
    ASSERT_EQ(fromPalette.width(), w);
    ASSERT_EQ(fromPalette.height(), h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Compared with the formula as well as with the other picture, so a mistake common to
            // both loaders can't go unnoticed.
            EXPECT_EQ(fromPalette.pixel(x, y), kPalette[paletteIndexAt(x, y)]) << x << "," << y;
            EXPECT_EQ(fromTrueColour.pixel(x, y), fromPalette.pixel(x, y)) << x << "," << y;
        }
    }
}

// A palette picture keeps its one byte a pixel: drawn elsewhere, drawn into and copied, it behaves as
// the same picture in true colour does.
TEST(Picture, PalettePictureDrawsAndIsDrawnIntoAsTrueColourDoes) {
    const int w = 7, h = 5;
    Picture palette, trueColour;
    palette.loadFromBmp(bmp_fixture::palette(w, h, kPalette, paletteIndexAt));
    trueColour.loadFromBmp(bmp_fixture::trueColour(w, h, [](int x, int y) { return kPalette[paletteIndexAt(x, y)]; }));
    EXPECT_EQ(palette.surface()->format->BytesPerPixel, 1) << "kept small while nothing draws into it";

    for (const bool transparent : {false, true}) {
        // The targets are two pixels larger each way, which leaves a yellow border around the
        // picture drawn at (1, 1) and shows any drawing beyond its edge.
        Picture onPalette(w + 2, h + 2, ui::colors::yellow), onTrueColour(w + 2, h + 2, ui::colors::yellow);
        onPalette.canvas().draw(1, 1, palette, transparent);
        onTrueColour.canvas().draw(1, 1, trueColour, transparent);
        // Scales the 7 x 5 source down to 3 x 2, so both kinds must also pick the same source
        // pixels.
        onPalette.canvas().stretchDraw(ui::Rect{0, 0, 3, 2}, palette, transparent);
        onTrueColour.canvas().stretchDraw(ui::Rect{0, 0, 3, 2}, trueColour, transparent);
        for (int y = 0; y < h + 2; ++y)
            for (int x = 0; x < w + 2; ++x)
                EXPECT_EQ(onPalette.pixel(x, y), onTrueColour.pixel(x, y)) << x << "," << y << " " << transparent;
    }
    EXPECT_EQ(palette.transparentColor(), trueColour.transparentColor());

    // Taken before the drawing below, so it must keep the old pixels even though the original
    // changes.
    const Picture copy(palette);
    palette.canvas().brush = ui::Brush{ui::colors::red, false};
    palette.canvas().fillRect(ui::Rect{2, 1, 4, 3});
    palette.setPixel(6, 4, ui::colors::yellow);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The right and bottom edges of a rectangle are not part of it: {2, 1, 4, 3} fills
            // columns 2 and 3 in rows 1 and 2.
            const bool filled = x >= 2 && x < 4 && y >= 1 && y < 3;
            const Color expected = filled             ? ui::colors::red
                                   : x == 6 && y == 4 ? ui::colors::yellow
                                                      : trueColour.pixel(x, y);
            EXPECT_EQ(palette.pixel(x, y), expected) << x << "," << y;
            EXPECT_EQ(copy.pixel(x, y), trueColour.pixel(x, y)) << "the copy keeps its own pixels " << x << "," << y;
        }
    }
}

TEST(Picture, ResourceSizeComesFromTheHeaderAsTheDecodedPictureHasIt) {
    if (!resources::has(resources::Kind::bitmap, "TFORM1.Liste")) GTEST_SKIP() << "no pictures built in";
    for (const char* name : {"TFORM1.Liste", "TFORME.Image1", "HIG2"}) {
        const Picture decoded = Picture::fromResource(name);
        // The decoded picture is the reference, so a size read without decoding can't drift from
        // what loading gives.
        EXPECT_EQ(Picture::resourceSize(name), (ui::Point{decoded.width(), decoded.height()})) << name;
    }
    EXPECT_THROW(Picture::resourceSize("no such picture at all"), resources::Missing);
}

TEST(Picture, UnreadableBytesAndMissingResourcesThrow) {
    Picture p;
    // Forty bytes of 7 lack the letters "BM" that a bitmap file starts with.
    const std::vector<std::uint8_t> junk(40, 7);
    EXPECT_THROW(p.loadFromBmp(junk), std::runtime_error);
    EXPECT_THROW(Picture::fromResource("no such picture at all"), resources::Missing);
}

TEST(Picture, CopiesHaveTheirOwnPixels) {
    Picture original(3, 3, ui::colors::red);
    original.transparent = true;
    Picture copy(original);
    Picture assigned;
    assigned = original;
    original.setPixel(1, 1, ui::colors::yellow);
    EXPECT_EQ(copy.pixel(1, 1), ui::colors::red);
    EXPECT_EQ(assigned.pixel(1, 1), ui::colors::red);
    EXPECT_TRUE(copy.transparent);
    EXPECT_TRUE(assigned.transparent);
    // The other direction: writing to the copy must not reach the original.
    copy.setPixel(0, 0, ui::colors::black);
    EXPECT_EQ(original.pixel(0, 0), ui::colors::red);
}

TEST(Picture, AssigningKeepsTheTargetsPenAndChangeHandlerAndReportsTheChange) {
    Picture shown(2, 2);
    shown.canvas().pen.width = 4;
    int changes = 0;
    shown.onChange = [&] { ++changes; };
    shown = Picture(5, 4, ui::colors::yellow);
    // Exactly one report for the whole assignment, although size and pixels both change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shown.canvas().pen.width, 4);
    EXPECT_EQ(shown.width(), 5);
    EXPECT_EQ(shown.pixel(4, 3), ui::colors::yellow);
}

TEST(Picture, SetSizeKeepsTheKeptAreaAndWhitensTheNewArea) {
    Picture p(2, 2, ui::colors::red);
    // Wider and lower at once: row 0 keeps its two red pixels, columns 2 and 3 are new and row 1
    // is cut off.
    p.setSize(4, 1);
    EXPECT_EQ(p.pixel(1, 0), ui::colors::red);
    EXPECT_EQ(p.pixel(3, 0), ui::colors::white);
    p.setSize(4, 3);
    EXPECT_EQ(p.pixel(0, 2), ui::colors::white);
    EXPECT_EQ(p.pixel(1, 0), ui::colors::red);
    p.setSize(0, 0);
    EXPECT_TRUE(p.empty());
}

TEST(Picture, TransparentColourIsThatOfTheBottomLeftPixel) {
    Picture p(3, 2, ui::colors::white);
    p.setPixel(0, 1, ui::rgb(1, 2, 3));
    // The top-left pixel gets another colour, so taking the wrong corner would fail the check.
    p.setPixel(0, 0, ui::colors::red);
    EXPECT_EQ(p.transparentColor(), ui::rgb(1, 2, 3));
}

// Ten calls change pixels and each must report once, including the outlined shapes, loading and
// resizing. moveTo only sets the start of the line and adds nothing to the count.
TEST(Picture, EveryPixelChangeIsReported) {
    Picture p(10, 10);
    int changes = 0;
    p.onChange = [&] { ++changes; };
    p.setPixel(1, 1, ui::colors::black);
    p.canvas().moveTo(0, 0);
    p.canvas().lineTo(5, 5);
    p.canvas().rectangle(1, 1, 4, 4);
    p.canvas().ellipse(1, 1, 4, 4);
    p.canvas().fillRect(ui::Rect{0, 0, 2, 2});
    p.canvas().draw(0, 0, Picture(2, 2));
    p.canvas().copyRect(ui::Rect{0, 0, 2, 2}, Picture(2, 2), ui::Rect{0, 0, 2, 2});
    p.canvas().stretchDraw(ui::Rect{0, 0, 4, 4}, Picture(2, 2));
    p.loadFromBmp(bmp_fixture::trueColour(2, 2, [](int, int) { return ui::colors::red; }));
    p.setSize(3, 3);
    EXPECT_EQ(changes, 10);
}

}  // namespace
