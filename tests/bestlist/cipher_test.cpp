/*
 * Checks the cipher and the checksum behind the stored list values. ver combines each character
 * code with the key characters in turn by exclusive or and writes it as at least three digits; ent
 * reads groups of three back into text. hash gives the five digits that stand in front of a
 * cipher.
 */
#include "bestlist/bestlist_cipher.h"

#include <gtest/gtest.h>

#include "bestlist/utf8_text.h"

namespace {

using bestlist::ent;
using bestlist::hash;
using bestlist::ver;

TEST(BestListCipher, EveryLatin1CharacterSurvivesEncipheringWithAnyKey) {
    std::u32string latin1;
    // Starting at 0 puts a zero byte into the text, which must not end it early.
    for (char32_t c = 0; c <= 0xFF; ++c) latin1 += c;
    const std::string text = bestlist::toUtf8(latin1);
    for (const char* key : {"0", "7", "42", "123456", "999999"}) {
        SCOPED_TRACE(key);
        const std::string cipher = ver(text, key);
        // 256 characters give 768 digits, although the text has 384 bytes in UTF-8.
        EXPECT_EQ(cipher.size(), 3 * latin1.size()) << "three digits for every character";
        EXPECT_EQ(cipher.find_first_not_of("0123456789"), std::string::npos);
        EXPECT_EQ(ent(cipher, key), text);
    }
}

TEST(BestListCipher, EachCodeIsCombinedWithTheKeyCharactersInTurn) {
    // 'A' (65) with '1' (49) gives 112, 'B' (66) with '2' (50) gives 112, 'C' with '1' again 114.
    EXPECT_EQ(ver("ABC", "12"), "112112114");
    EXPECT_EQ(ent("112112114", "12"), "ABC");
    // Codes of a key character's value give 0; codes are never shortened below three digits.
    EXPECT_EQ(ver("7", "7"), "000");
    EXPECT_EQ(ver("\x01", "0"), "049");
}

TEST(BestListCipher, CharactersBeyondThreeDigitsGetMoreDigits) {
    // U+4E2D (20013) combined with '5' (53) is 19992.
    EXPECT_EQ(ver("\xE4\xB8\xAD", "5"), "19992");
}

TEST(BestListCipher, EmptyTextOrKeyGivesAnEmptyResult) {
    EXPECT_EQ(ver("", "123"), "");
    EXPECT_EQ(ver("abc", ""), "");
    EXPECT_EQ(ent("", "123"), "");
    EXPECT_EQ(ent("112", ""), "");
}

TEST(BestListCipher, CipherTextThatIsNoGroupsOfThreeDigitsDecipheresToNothing) {
    // A lenient number parser could accept "+12" or "1 2". "112 12" starts with a good group, yet
    // nothing of it may be returned.
    for (const char* bad : {"1", "11", "1121", "11a", "1 2", "+12", "-12", "112 12", "112\xC3\xA4"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ent(bad, "12"), "");
    }
}

TEST(BestListChecksum, AlwaysHasFiveDigits) {
    std::string allBytes;
    for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
    for (const std::string& text : {std::string(), std::string("0"), std::string(146, '9'), allBytes,
                                    std::string(1 << 20, '5')}) {
        SCOPED_TRACE(text.size());
        const std::string h = hash(text);
        // The cipher is split off at index 5, so a checksum without its leading zeros would shift
        // it.
        EXPECT_EQ(h.size(), 5u);
        EXPECT_EQ(h.find_first_not_of("0123456789"), std::string::npos);
        EXPECT_EQ(hash(text), h) << "a pure function";
    }
}

}  // namespace
