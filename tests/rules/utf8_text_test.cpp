/*
 * Checks the conversion between UTF-8 bytes and strings of char32_t in both directions. One table
 * fixes what decoding gives for good, cut short, overlong and out-of-range bytes. A round trip
 * then covers the edges of the encoded lengths, and codes that stand for no character must be
 * written as U+FFFD.
 */
#include "rules/utf8_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Text, DecodesCharactersAndReplacesBytesThatAreNoUtf8) {
    struct Case {
        std::string bytes;
        std::u32string chars;
    };
    // A literal is split after \xFF because the b behind it is a hex digit and would be read into
    // the escape. The last row gives its length, as its text begins with a NUL.
    const Case cases[] = {
        {"Zo\xC3\xAB", U"Zo\u00EB"},
        {"\xC2\xB7\xE4\xB8\xAD\xF0\x9F\x98\x80", U"\u00B7\u4E2D\U0001F600"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xC3", U"\uFFFD"},                                // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate, the first
        {"\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},            // and the last
        {"\xEE\x80\x80", U"\uE000"},                        // the first character after them
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond Unicode
        {std::string("\0x", 2), std::u32string(U"\0x", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(rules::fromUtf8(c.bytes), c.chars);
    }
}

TEST(Utf8Text, EveryCharacterReadsBackFromItsEncoding) {
    // These values lie on both sides of each change in length, such as U+007F with one byte and
    // U+0080 with two, and on both sides of the surrogates.
    for (char32_t c : {U'\u0000', U'\u007F', U'\u0080', U'\u07FF', U'\u0800', U'\uD7FF', U'\uE000', U'\uFFFD',
                       U'\U00010000', U'\U0001F600', U'\U0010FFFF'}) {
        std::u32string one(1, c);
        EXPECT_EQ(rules::fromUtf8(rules::toUtf8(one)), one) << static_cast<unsigned>(c);
    }
}

TEST(Utf8Text, CodesThatAreNoCharactersAreWrittenAsTheReplacementCharacter) {
    for (char32_t c : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        EXPECT_EQ(rules::toUtf8(std::u32string(1, c)), "\xEF\xBF\xBD") << static_cast<unsigned>(c);
    }
}

}  // namespace
