#include "rules/bestlist_cipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "rules/bestlist_scheme.h"
#include "rules/utf8_text.h"

namespace {

using rules::ent;
using rules::hash;
using rules::ver;

// The 27 characters Windows-1252 has at 0x80 .. 0x9F, in the order of their codes.
const std::u32string windowsCharacters = U"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";

TEST(BestListCipher, EveryCharacterTheListHoldsSurvivesEncipheringWithAnyKey) {
    std::u32string held = windowsCharacters;
    for (char32_t c = 0; c < 960; ++c)
        if (c < 0x80 || c > 0x9F) held += c;
    const std::string text = rules::toUtf8(held);
    for (const char* key : {"0", "7", "42", "123456", "999999"}) {
        SCOPED_TRACE(key);
        const std::string cipher = ver(text, key);
        EXPECT_EQ(cipher.size(), 3 * held.size()) << "three digits for every character";
        EXPECT_EQ(cipher.find_first_not_of("0123456789"), std::string::npos);
        EXPECT_EQ(ent(cipher, key), text);
    }
}

// A list written on a German Windows machine holds the byte codes of Windows-1252; the same codes
// are written here, and any code below 960 reads as its character.
TEST(BestListCipher, WindowsCharactersHaveTheirByteCodesAndOtherCharactersTheirOwn) {
    struct Case {
        const char* text;
        std::vector<unsigned> codes;
    };
    const Case cases[] = {
        {"€„“”‚‘’–—…", {0x80, 0x84, 0x93, 0x94, 0x82, 0x91, 0x92, 0x96, 0x97, 0x85}},
        {"ŠšŽžŒœŸ™•†‡‰‹›ƒˆ˜",
         {0x8A, 0x9A, 0x8E, 0x9E, 0x8C, 0x9C, 0x9F, 0x99, 0x95, 0x86, 0x87, 0x89, 0x8B, 0x9B, 0x83, 0x88, 0x98}},
        {"AÿĀŁřΣο", {'A', 0xFF, 0x100, 0x141, 0x159, 0x3A3, 0x3BF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string expected;
        for (unsigned code : c.codes) {
            char group[8];
            std::snprintf(group, sizeof group, "%03u", code ^ '0');
            expected += group;
        }
        EXPECT_EQ(ver(c.text, "0"), expected);
        EXPECT_EQ(ent(expected, "0"), c.text);
    }
    // The own codes of the Windows characters beyond Latin-1 read as them too.
    EXPECT_EQ(ent("336", "0"), "Š");  // U+0160 (352) combined with '0' (48)
}

TEST(BestListCipher, CharactersTheListCannotHoldAreEncipheredAsQuestionMarks) {
    // '?' (63) combined with '5' (53) is 010: C1 controls, codes from 960 on and beyond Unicode's
    // first plane alike, so every group keeps three digits.
    for (const char* text : {"\xC2\x80", "\xC2\x9F", "\xCF\x80", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ver(text, "5"), "010");
    }
}

// Codes no character is stored under (the five Windows-1252 leaves free, 960 and above) come from
// no list written here; they read as '?', as the list would store them again.
TEST(BestListCipher, CodesOfNoStoredCharacterReadAsQuestionMarks) {
    for (unsigned code : {0x81u, 0x8Du, 0x8Fu, 0x90u, 0x9Du, 960u, 999u}) {
        SCOPED_TRACE(code);
        char group[8];
        std::snprintf(group, sizeof group, "%03u", code);  // a key character of code 0 leaves it as it is
        EXPECT_EQ(ent(group, std::string(1, '\0')), "?");
    }
}

TEST(BestListCipher, EachCodeIsCombinedWithTheKeyCharactersInTurn) {
    // 'A' (65) with '1' (49) gives 112, 'B' (66) with '2' (50) gives 112, 'C' with '1' again 114.
    EXPECT_EQ(ver("ABC", "12"), "112112114");
    EXPECT_EQ(ent("112112114", "12"), "ABC");
    // Codes of a key character's value give 0; codes are never shortened below three digits.
    EXPECT_EQ(ver("7", "7"), "000");
    EXPECT_EQ(ver("\x01", "0"), "049");
    // A key character beyond the digits can give a code of four digits: U+0317 (791) with 0xFF.
    EXPECT_EQ(ver("\u0317", "\xFF"), "1000");
    EXPECT_EQ(ver("\u0317\u0317", std::string("\xFF\x01", 2)), "1000790");
}

TEST(BestListCipher, EmptyTextOrKeyGivesAnEmptyResult) {
    EXPECT_EQ(ver("", "123"), "");
    EXPECT_EQ(ver("abc", ""), "");
    EXPECT_EQ(ent("", "123"), "");
    EXPECT_EQ(ent("112", ""), "");
}

TEST(BestListCipher, CipherTextThatIsNoGroupsOfThreeDigitsDecipheresToNothing) {
    for (const char* bad : {"1", "11", "1121", "11a", "1 2", "+12", "-12", "112 12", "112\xC3\xA4"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ent(bad, "12"), "");
    }
    // Digits after the end of the text are none of its own.
    const std::string digits = "112112114";
    EXPECT_EQ(ent(std::string_view(digits).substr(0, 4), "12"), "");
    EXPECT_EQ(ent(std::string_view(digits).substr(0, 8), "12"), "");
}

TEST(BestListChecksum, AlwaysHasFiveDigits) {
    std::string allBytes;
    for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
    for (const std::string& text :
         {std::string(), std::string("0"), std::string(146, '9'), allBytes, std::string(1 << 20, '5')}) {
        SCOPED_TRACE(text.size());
        const std::string h = hash(text);
        EXPECT_EQ(h.size(), 5u);
        EXPECT_EQ(h.find_first_not_of("0123456789"), std::string::npos);
        EXPECT_EQ(hash(text), h) << "a pure function";
    }
}

// The checksums that lists written with the standard build settings hold: a change of the
// formula would make every stored list read as damaged.
TEST(BestListChecksum, GivesTheDigitsThatStoredListsHold) {
    namespace s = rules::scheme;
    if (s::hashV0 != 17 || s::hashF != 31 || s::hashM != 99991 || s::hashW1 != 3 || s::hashW2 != 7 || s::hashW3 != 11 ||
        s::hashW4 != 13 || s::hashW5 != 19) {
        GTEST_SKIP() << "a build with checksum settings of its own";
    }
    struct Case {
        std::string text, checksum;
    };
    const Case cases[] = {
        {"", "77777"},
        {"0", "53682"},
        {"123456789", "71346"},
        {"987654321", "73514"},
        {"\xC3\xA4\xFF", "24666"},
        {"112112114", "25716"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(hash(c.text), c.checksum);
    }
}

}  // namespace
