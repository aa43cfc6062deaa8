// The embedded pictures: each one the game draws is there with the size the layout relies on, and
// the colours other code reads or keys out are where that code expects them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "resources/resources.h"
#include "ui/picture.h"

namespace {

using resources::Kind;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A BMP as stored: reads its header and pixels straight from the embedded bytes.
class Bmp {
public:
    explicit Bmp(const std::string& name) : name_(name), bytes_(resources::find(Kind::bitmap, name)) {}
    int width() const { return i32(18); }
    int height() const { return i32(22); }
    int bits() const { return u16(28); }
    Rgb at(int x, int y) const {
        const int stride = ((width() * bits() + 31) / 32) * 4;
        const std::size_t row = static_cast<std::size_t>(u32(10)) + static_cast<std::size_t>(height() - 1 - y) * stride;
        if (bits() == 8) {
            const std::size_t entry = 14 + u32(14) + 4u * bytes_[row + x];
            return {bytes_[entry + 2], bytes_[entry + 1], bytes_[entry]};
        }
        const std::size_t p = row + static_cast<std::size_t>(x) * (bits() / 8);
        return {bytes_[p + 2], bytes_[p + 1], bytes_[p]};
    }
    Rgb bottomLeft() const { return at(0, height() - 1); }

private:
    std::uint32_t u32(std::size_t o) const {
        return bytes_[o] | bytes_[o + 1] << 8 | bytes_[o + 2] << 16 | static_cast<std::uint32_t>(bytes_[o + 3]) << 24;
    }
    int i32(std::size_t o) const { return static_cast<int>(u32(o)); }
    int u16(std::size_t o) const { return bytes_[o] | bytes_[o + 1] << 8; }
    std::string name_;
    std::span<const std::uint8_t> bytes_;
};

struct Entry {
    const char* name;
    int width, height, bits;
};

// Every picture the game loads, with its size and colour depth.
const Entry kCatalogue[] = {
    {"1", 50, 50, 24},
    {"2", 50, 50, 24},
    {"3", 50, 50, 24},
    {"4", 50, 50, 24},
    {"5", 50, 50, 24},
    {"6", 50, 50, 24},
    {"7", 50, 50, 24},
    {"8", 50, 50, 24},
    {"9", 50, 50, 24},
    {"10", 50, 50, 24},
    {"11", 50, 50, 24},
    {"12", 50, 50, 24},
    {"13", 50, 50, 24},
    {"14", 50, 50, 24},
    {"15", 50, 50, 24},
    {"16", 50, 50, 24},
    {"20", 50, 50, 24},
    {"21", 50, 50, 24},
    {"30", 50, 50, 24},
    {"31", 50, 50, 24},
    {"40", 50, 50, 24},
    {"41", 50, 50, 24},
    {"42", 50, 50, 24},
    {"43", 50, 50, 24},
    {"44", 50, 50, 24},
    {"101", 50, 50, 24},
    {"102", 50, 50, 24},
    {"103", 50, 50, 24},
    {"104", 50, 50, 24},
    {"105", 50, 50, 24},
    {"106", 50, 50, 24},
    {"107", 50, 50, 24},
    {"108", 50, 50, 24},
    {"109", 50, 50, 24},
    {"110", 50, 50, 24},
    {"119", 40, 40, 24},
    {"RAD1", 50, 50, 24},
    {"RAD2", 50, 50, 24},
    {"RAD3", 50, 50, 24},
    {"FH4", 50, 50, 24},
    {"FH5", 50, 50, 24},
    {"FH6", 50, 50, 24},
    {"FH7", 50, 50, 24},
    {"FH8", 50, 50, 24},
    {"FH9", 50, 50, 24},
    {"SCHILD", 197, 453, 24},
    {"KASTEN", 159, 103, 24},
    {"UHR", 55, 55, 24},
    {"HIG2", 64, 58, 8},
    {"ROLLBY", 18, 250, 24},
    {"ROLLRY", 18, 250, 24},
    {"EO", 69, 23, 24},
    {"EU", 69, 23, 24},
    {"RU", 69, 23, 24},
    {"GRO", 69, 23, 24},
    {"GGN", 30, 30, 24},
    {"GGR", 30, 30, 24},
    {"GRT", 30, 30, 24},
    {"OB", 59, 10, 24},
    {"UN", 58, 7, 24},
    {"LI", 10, 60, 24},
    {"RE", 6, 58, 24},
    {"TFORM1.lio", 24, 22, 24},
    {"TFORM1.reo", 19, 17, 24},
    {"TFORM1.liu", 22, 18, 24},
    {"TFORM1.reu", 25, 24, 24},
    {"TFORM1.eu", 69, 23, 24},
    {"TFORM1.ru", 69, 23, 24},
    {"TFORM1.rck", 69, 23, 24},
    {"TFORM1.nouhr", 64, 58, 8},
    {"TFORM1.nobild", 50, 50, 24},
    {"TFORM1.gross", 145, 151, 24},
    {"TFORM1.zeitb", 146, 151, 24},
    {"TFORM1.stille", 308, 145, 24},
    {"TFORM1.maus", 217, 110, 24},
    {"TFORM1.schwier", 215, 110, 24},
    {"TFORM1.fuhr", 106, 110, 24},
    {"TFORM1.schwierig", 310, 148, 24},
    {"TFORM1.punkt", 13, 12, 24},
    {"TFORM1.punkt2", 13, 12, 24},
    {"TFORM1.punkt3", 13, 12, 24},
    {"TFORM1.punkt4", 13, 12, 24},
    {"TFORM1.haken", 25, 24, 24},
    {"TFORM1.nein", 25, 24, 24},
    {"L8", 17, 20, 24},
    {"L9", 11, 20, 24},
    {"L10", 18, 20, 24},
    {"TONGO", 19, 20, 24},
    {"TONO", 21, 14, 24},
    {"TONU", 21, 15, 24},
    {"TONGU", 17, 20, 24},
    {"HELL", 12, 12, 24},
    {"DUNKEL", 12, 12, 24},
    {"PINK", 13, 13, 24},
    {"X8", 135, 41, 24},
    {"X9", 135, 41, 24},
    {"X10", 135, 41, 24},
    {"MI10", 135, 48, 24},
    {"MI15", 135, 48, 24},
    {"MI20", 135, 48, 24},
    {"TFORM1.neu", 133, 62, 24},
    {"TFORM1.neu2", 107, 39, 24},
    {"TFORM1.ende", 133, 62, 24},
    {"TFORM1.ende2", 110, 40, 24},
    {"TFORM1.frage", 55, 55, 24},
    {"FRGZ", 55, 55, 24},
    {"FRGH", 55, 55, 24},
    {"FRGU", 55, 55, 24},
    {"TFORM1.ring", 41, 41, 24},
    {"TFORM1.schieber", 150, 17, 24},
    {"TFORM1.kopf", 25, 25, 24},
    {"TFORM1.klicker", 58, 102, 24},
    {"TFORM1.note", 40, 65, 24},
    {"TFORM1.Image1", 220, 120, 24},
    {"TFORM1.Image2", 68, 41, 8},
    {"TFORM1.Image3", 314, 120, 24},
    {"FASE1", 80, 80, 24},
    {"FASE2", 80, 80, 24},
    {"FASE3", 80, 80, 24},
    {"FASE4", 80, 80, 24},
    {"FASE5", 80, 80, 24},
    {"TFORMSTART.Image1", 407, 149, 8},
    {"ZELBR", 227, 61, 24},
    {"ZELR", 193, 75, 24},
    {"TFORM5.Image1", 25, 25, 24},
    {"TFORM5.Image3", 19, 20, 24},
    {"TFORM5.Image4", 19, 20, 24},
    {"TFORM5.Image5", 19, 20, 24},
    {"TFORME.Image1", 351, 225, 24},
    {"TFORME.Image2", 69, 23, 24},
    {"TFORME.Image3", 69, 23, 24},
    {"TFORMY.schild", 422, 231, 24},
    {"TFORMY.fehler", 40, 40, 24},
    {"TFORMY.info", 40, 40, 24},
    {"TFORM1.Liste", 819, 478, 8},
    {"TFORM1.Image4", 416, 68, 24},
    {"TFORM1.Image5", 416, 68, 24},
};

TEST(Pictures, EveryCataloguePictureHasItsSizeAndDepth) {
    for (const Entry& e : kCatalogue) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(resources::has(Kind::bitmap, e.name));
        const Bmp bmp(e.name);
        EXPECT_EQ(bmp.width(), e.width);
        EXPECT_EQ(bmp.height(), e.height);
        EXPECT_EQ(bmp.bits(), e.bits);
    }
}

// The game reads the files through SDL: palette pictures included, it must see the stored pixels.
TEST(Pictures, EveryPictureLoadsToItsStoredPixels) {
    for (const Entry& e : kCatalogue) {
        SCOPED_TRACE(e.name);
        const Bmp bmp(e.name);
        const ui::Picture picture = ui::Picture::fromResource(e.name);
        ASSERT_EQ(picture.width(), e.width);
        ASSERT_EQ(picture.height(), e.height);
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                const ui::Color c = picture.pixel(x, y);
                ASSERT_EQ((Rgb{c.r, c.g, c.b}), bmp.at(x, y)) << "at " << x << ", " << y;
            }
    }
}

TEST(Pictures, EveryStoneCodeNamesAFiftyPixelPicture) {
    for (int code : {3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40}) {
        SCOPED_TRACE(code);
        const Bmp bmp(std::to_string(code));
        EXPECT_EQ(bmp.width(), 50);
        EXPECT_EQ(bmp.height(), 50);
    }
}

// The patterns are painted over the whole middle of a stone, so its face must be the one colour.
TEST(Pictures, StoneFacesAreExactlyTheirColour) {
    const struct {
        const char* name;
        Rgb face;
    } faces[] = {{"4", {255, 0, 0}},
                 {"5", {0, 102, 255}},
                 {"6", {153, 204, 255}},
                 {"7", {0, 153, 102}},
                 {"8", {255, 152, 50}},
                 {"9", {153, 51, 0}},
                 // The colour aid's.
                 {"FH4", {81, 11, 106}},
                 {"FH5", {155, 46, 231}},
                 {"FH6", {218, 151, 255}},
                 {"FH7", {0, 94, 0}},
                 {"FH8", {213, 232, 32}},
                 {"FH9", {143, 148, 1}}};
    for (const auto& f : faces) {
        SCOPED_TRACE(f.name);
        const Bmp bmp(f.name);
        for (int y = 6; y < 44; ++y)
            for (int x = 6; x < 44; ++x) ASSERT_EQ(bmp.at(x, y), f.face) << "at " << x << ", " << y;
        EXPECT_NE(bmp.at(2, 2), f.face) << "the bevel is missing";
    }
}

// 16 ends the Zeitjoker's decay and 109 the line sweep: both must look like an empty cell.
TEST(Pictures, LastDecayAndSweepPhasesArePlainBlack) {
    for (const char* name : {"16", "109"}) {
        SCOPED_TRACE(name);
        const Bmp bmp(name);
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) ASSERT_EQ(bmp.at(x, y), (Rgb{0, 0, 0})) << "at " << x << ", " << y;
    }
}

// These are drawn leaving out their bottom-left colour; white must be that colour, and the star
// itself must not contain it.
TEST(Pictures, StarsOverStonesAreOnWhite) {
    for (const char* name : {"101", "102", "103", "104", "105", "119"}) {
        SCOPED_TRACE(name);
        const Bmp bmp(name);
        EXPECT_EQ(bmp.bottomLeft(), (Rgb{255, 255, 255}));
        const int c = bmp.width() / 2;
        EXPECT_NE(bmp.at(c, c), (Rgb{255, 255, 255})) << "no star in the middle";
    }
}

// The hands are erased by drawing them in the colour of the face's centre, so the face must be
// that colour wherever a hand can reach (23 pixels from the centre, rounded to a pixel).
TEST(Pictures, ClockFaceIsOneColourUnderTheHands) {
    const Bmp bmp("UHR");
    const Rgb centre = bmp.at(27, 27);
    for (int y = 0; y < 55; ++y)
        for (int x = 0; x < 55; ++x)
            if (std::hypot(x - 27, y - 27) <= 23.8) {
                ASSERT_EQ(bmp.at(x, y), centre) << "at " << x << ", " << y;
            }
    EXPECT_NE(bmp.bottomLeft(), centre);
}

// A click on a menu option tells the knob from the rest by the colour of the clicked pixel: on the
// dials the knob is the only place with more red than green (by more than 6), on the sound selector
// the only place with more blue than red.
TEST(Pictures, MenuKnobsAreTheOnlyAreasOfTheirColour) {
    const struct {
        const char* name;
        int knobX, knobY, radius;
        bool blue;
    } plates[] = {
        {"TFORM1.gross", 72, 90, 23, false}, {"TFORM1.zeitb", 72, 90, 23, false}, {"TFORM1.stille", 74, 77, 30, true}};
    for (const auto& p : plates) {
        SCOPED_TRACE(p.name);
        const Bmp bmp(p.name);
        auto isKnob = [&](int x, int y) {
            const Rgb c = bmp.at(x, y);
            return p.blue ? c.b - c.r > 6 : c.r - c.g > 6;
        };
        int knob = 0;
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) {
                if (!isKnob(x, y)) continue;
                ++knob;
                ASSERT_LE(std::hypot(x - p.knobX, y - p.knobY), p.radius) << "knob colour at " << x << ", " << y;
            }
        // The knob must be there and take clicks over most of its disc.
        EXPECT_GT(knob, 3.14 * (p.radius - 4) * (p.radius - 4) * 0.9);
        EXPECT_TRUE(isKnob(p.knobX, p.knobY));
    }
}

// The lit lamps the game lays over the menu plates must land on the plates' own unlit lamps.
TEST(Pictures, MenuPlatesHaveLampsWhereTheLitOnesGo) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> lamps;  // top-left corners of the lamp pictures
    } plates[] = {
        {"TFORM1.gross", {{35, 47}, {65, 38}, {96, 47}}},
        {"TFORM1.zeitb", {{35, 47}, {65, 38}, {96, 47}}},
        {"TFORM1.stille", {{102, 28}, {119, 53}, {120, 86}, {103, 116}}},
        {"TFORM1.maus", {{27, 33}, {52, 33}, {77, 33}, {102, 33}, {127, 33}, {152, 33}, {177, 33}}},
        {"TFORM1.schwierig", {{30, 96}, {89, 96}, {148, 96}, {207, 96}, {266, 96}}},
    };
    for (const auto& p : plates) {
        SCOPED_TRACE(p.name);
        const Bmp bmp(p.name);
        for (const auto& [x, y] : p.lamps) {
            const Rgb c = bmp.at(x + 6, y + 6);
            EXPECT_GT(c.g, c.r + 15) << "no lamp at " << x << ", " << y << ": " << c;
            EXPECT_GT(c.g, c.b + 15) << "no lamp at " << x << ", " << y << ": " << c;
        }
    }
}

// The switch lamps and the chart's dots are drawn leaving out black, onto black.
TEST(Pictures, MenuDotsAreOnBlack) {
    for (const char* name : {"HELL", "DUNKEL", "PINK"}) {
        SCOPED_TRACE(name);
        const Bmp bmp(name);
        EXPECT_EQ(bmp.bottomLeft(), (Rgb{0, 0, 0}));
        EXPECT_NE(bmp.at(bmp.width() / 2, bmp.height() / 2), (Rgb{0, 0, 0}));
    }
}

// Pictures drawn leaving out their bottom-left colour, each on the colour it must leave out.
TEST(Pictures, TransparentPicturesHaveTheirKeyColourAtTheBottomLeft) {
    const struct {
        const char* name;
        Rgb key;
        int insideX, insideY;  // a point of the drawing itself
    } keyed[] = {{"ZELR", {255, 255, 255}, 96, 37},
                 {"TFORM1.Image1", {0, 0, 0}, 110, 60},
                 {"TFORM1.Image3", {0, 0, 0}, 41, 58},
                 {"TFORM5.Image1", {128, 128, 255}, 12, 12},
                 {"TFORMY.schild", {255, 255, 0}, 211, 115}};
    for (const auto& k : keyed) {
        SCOPED_TRACE(k.name);
        const Bmp bmp(k.name);
        EXPECT_EQ(bmp.bottomLeft(), k.key);
        EXPECT_NE(bmp.at(k.insideX, k.insideY), k.key);
    }
}

// The notice's round buttons are drawn leaving out their bottom-left colour; a button pixel of that
// colour would show a hole.
TEST(Pictures, NoticeButtonsHaveNoHoles) {
    for (const char* name : {"TFORMY.fehler", "TFORMY.info"}) {
        SCOPED_TRACE(name);
        const Bmp bmp(name);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (std::hypot(x - 20, y - 20) < 19.5) {
                    ASSERT_NE(bmp.at(x, y), bmp.bottomLeft()) << "at " << x << ", " << y;
                }
    }
}

// The notice window makes every yellow pixel see-through: the yellow may only lie outside the
// plate's rounded corners, never on the plate.
TEST(Pictures, NoticePlateIsYellowOnlyAtItsCorners) {
    const Bmp bmp("TFORMY.schild");
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            const bool corner = (x < 30 || x >= bmp.width() - 30) && (y < 30 || y >= bmp.height() - 30);
            if (!corner) {
                ASSERT_NE(bmp.at(x, y), (Rgb{255, 255, 0})) << "at " << x << ", " << y;
            }
        }
    EXPECT_EQ(bmp.at(bmp.width() - 1, 0), (Rgb{255, 255, 0}));
}

// The glint's last phase is drawn over the logo's corner and must leave the logo as it is.
TEST(Pictures, LastGlintPhaseIsTheLogosOwnCorner) {
    const Bmp logo("TFORM1.Image1"), corner("FASE5"), glint("FASE2");
    bool glintDiffers = false;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            ASSERT_EQ(corner.at(x, y), logo.at(x, y)) << "at " << x << ", " << y;
            glintDiffers = glintDiffers || !(glint.at(x, y) == logo.at(x, y));
        }
    EXPECT_TRUE(glintDiffers);
}

// The clock cover lies at (626, 11) on the panel tiled with HIG2; it hides the clock only if it is
// that very texture at that place.
TEST(Pictures, ClockCoverIsThePanelTextureAtItsPlace) {
    const Bmp cover("TFORM1.nouhr"), tile("HIG2");
    for (int y = 0; y < cover.height(); ++y)
        for (int x = 0; x < cover.width(); ++x)
            ASSERT_EQ(cover.at(x, y), tile.at((x + 626) % 64, (y + 11) % 58)) << x << ", " << y;
}

// The board's numbers, pale brown RGB(181, 145, 121), stand on the tiled HIG2 wherever a board size
// puts them, and each size puts them over other pixels of the tile; small text needs 4.5 : 1 against
// every one of them (relative luminance of sRGB).
TEST(Pictures, BoardNumbersStandOutFromEveryPixelOfThePanelTexture) {
    auto luminance = [](const Rgb& c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double text = luminance({181, 145, 121});
    const Bmp tile("HIG2");
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            ASSERT_GE((text + 0.05) / (luminance(tile.at(x, y)) + 0.05), 4.5)
                << "at " << x << ", " << y << ": " << tile.at(x, y);
}

// The best list's close button is a face in the list picture, under the rectangle of its pressed
// look at (374, 438), 69 x 23.
TEST(Pictures, BestListButtonFaceLiesUnderItsPressedLook) {
    const Bmp list("TFORM1.Liste");
    const Rgb face = list.at(374 + 34, 438 + 8), beside = list.at(374 - 12, 438 + 8);
    EXPECT_GT(face.b, face.g + 40) << face;
    EXPECT_GT(face.r, face.g + 20) << face;
    EXPECT_LT(std::abs(beside.b - beside.g) + std::abs(beside.r - beside.g), 40) << beside;
}

// Pointers carry their own transparency: the tip at (0, 0) is drawn, the far corner is clear.
TEST(Pictures, PointersAreArrowsWithTheirTipAtTheOrigin) {
    for (const char* name : {"CU1", "CU2", "CU3"}) {
        SCOPED_TRACE(name);
        const auto bytes = resources::find(Kind::cursor, name);
        auto u32 = [&](std::size_t o) {
            return bytes[o] | bytes[o + 1] << 8 | bytes[o + 2] << 16 | static_cast<std::uint32_t>(bytes[o + 3]) << 24;
        };
        ASSERT_EQ(u32(18), 32u);
        ASSERT_EQ(u32(22), 32u);
        ASSERT_EQ(bytes[28], 32);
        const std::size_t pixels = u32(10);
        auto alpha = [&](int x, int y) { return bytes[pixels + static_cast<std::size_t>((31 - y) * 32 + x) * 4 + 3]; };
        EXPECT_GT(alpha(0, 0), 128);
        EXPECT_EQ(alpha(31, 31), 0);
        EXPECT_EQ(alpha(31, 0), 0);
    }
}

// Digit d is copied from the rows 25 d to 25 d + 24: every band needs its own white digit on the
// strip's ground, which shows at the band's left edge.
TEST(Pictures, DigitStripsHoldTenWhiteDigits) {
    for (const char* name : {"ROLLBY", "ROLLRY"}) {
        SCOPED_TRACE(name);
        const Bmp bmp(name);
        for (int d = 0; d < 10; ++d) {
            int white = 0;
            for (int y = 25 * d; y < 25 * d + 25; ++y)
                for (int x = 0; x < 18; ++x) {
                    const Rgb c = bmp.at(x, y);
                    white += c.r > 230 && c.g > 230 && c.b > 230;
                }
            EXPECT_GT(white, 20) << "digit " << d;
            const Rgb ground = bmp.at(0, 25 * d + 12);
            const bool blue = std::string(name) == "ROLLBY";
            EXPECT_GT(blue ? ground.b : ground.r, (blue ? ground.r : ground.b) + 60) << "digit " << d;
        }
    }
}

}  // namespace
