// Finding resources by kind and name: case does not matter, the kind does, and an unknown name
// says which name was asked for.
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using resources::Kind;

TEST(ResourceLookup, NamesIgnoreCase) {
    const auto stored = resources::find(Kind::font, "LiberationSans-Bold.ttf");
    for (const char* spelling : {"liberationsans-bold.ttf", "LIBERATIONSANS-BOLD.TTF", "LiberationSANS-bold.Ttf"}) {
        SCOPED_TRACE(spelling);
        const auto found = resources::find(Kind::font, spelling);
        // Equal addresses, not just equal bytes: every spelling must lead to the same stored
        // block.
        EXPECT_EQ(found.data(), stored.data());
        EXPECT_EQ(found.size(), stored.size());
        EXPECT_TRUE(resources::has(Kind::font, spelling));
    }
}

TEST(ResourceLookup, UnknownNameThrowsMissingWithTheName) {
    try {
        // FAIL returns from the test rather than throwing, so the handler below cannot swallow it
        // when find does not throw.
        resources::find(Kind::wave, "gibtsnicht");
        FAIL() << "expected resources::Missing";
    } catch (const resources::Missing& missing) {
        EXPECT_NE(std::string(missing.what()).find("gibtsnicht"), std::string::npos) << missing.what();
    }
    EXPECT_FALSE(resources::has(Kind::wave, "gibtsnicht"));
}

TEST(ResourceLookup, KindIsPartOfTheKey) {
    // Has to hold first; if the font were absent altogether, the two checks below would pass
    // without showing that the kind matters.
    ASSERT_TRUE(resources::has(Kind::font, "LiberationMono-Regular.ttf"));
    EXPECT_FALSE(resources::has(Kind::data, "LiberationMono-Regular.ttf"));
    EXPECT_THROW(resources::find(Kind::bitmap, "LiberationMono-Regular.ttf"), resources::Missing);
}

// A name lacking its extension and one with a letter too many rule out matching by prefix in
// either direction.
TEST(ResourceLookup, NameMustMatchWhole) {
    EXPECT_FALSE(resources::has(Kind::font, "LiberationSans-Bold"));
    EXPECT_FALSE(resources::has(Kind::font, "LiberationSans-Bold.ttfx"));
    EXPECT_FALSE(resources::has(Kind::font, ""));
}

TEST(ResourceLookup, SixFontsAreEmbeddedAsTrueType) {
    const auto fonts = resources::names(Kind::font);
    for (const char* family : {"Sans", "Serif", "Mono"}) {
        for (const char* style : {"Regular", "Bold"}) {
            const std::string name = std::string("Liberation") + family + "-" + style + ".ttf";
            SCOPED_TRACE(name);
            // This comparison is exact, so names() must give the spelling with its capitals,
            // although find() ignores case.
            EXPECT_NE(std::ranges::find(fonts, name), fonts.end());
            const auto bytes = resources::find(Kind::font, name);
            // Fatal, so that the four bytes read below are sure to exist.
            ASSERT_GT(bytes.size(), 10000u);
            // Every TrueType file begins with the scaler type 0x00010000.
            EXPECT_EQ(bytes[0], 0x00);
            EXPECT_EQ(bytes[1], 0x01);
            EXPECT_EQ(bytes[2], 0x00);
            EXPECT_EQ(bytes[3], 0x00);
        }
    }
    // Three families in two styles make six distinct names, all found above, so a total of six
    // leaves no room for another font or a duplicate.
    EXPECT_EQ(fonts.size(), 6u);
}

}  // namespace
