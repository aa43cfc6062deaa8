/*
 * Turns a text into groups of decimal digits and back, and computes a checksum. ver and ent both
 * start at the key's first character and advance it once per character, so the second exclusive or
 * cancels the first. They work on decoded characters, while hash takes raw bytes and no key.
 */
#include "rules/bestlist_cipher.h"

#include <array>
#include <cstdint>

#include "rules/bestlist_scheme.h"
#include "rules/stored_codes.h"
#include "rules/utf8_text.h"

namespace rules {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string ver(std::string_view text, std::string_view key) {
    std::string result;
    if (key.empty()) return result;
    const std::u32string characters = fromUtf8(text);
    result.reserve(3 * characters.size());
    std::size_t k = 0;
    for (char32_t c : characters) {
        // A stored code of 65 under the key character '7' (55) gives 118, written "118"; a code of
        // 55 gives 0, written "000".
        std::uint32_t code = storedCode(c).value_or(U'?') ^ static_cast<unsigned char>(key[k]);
        k = (k + 1) % key.size();
        // At least three digits, with leading zeros.
        if (code >= 1000) result += std::to_string(code / 1000);
        result += static_cast<char>('0' + code / 100 % 10);
        result += static_cast<char>('0' + code / 10 % 10);
        result += static_cast<char>('0' + code % 10);
    }
    return result;
}

std::string ent(std::string_view cipherText, std::string_view key) {
    if (cipherText.empty() || cipherText.size() % 3 != 0 || key.empty()) return {};
    std::u32string plain;
    std::size_t k = 0;
    for (std::size_t i = 0; i < cipherText.size(); i += 3) {
        std::string_view group = cipherText.substr(i, 3);
        // One bad group discards the text decoded so far as well.
        if (!isDigit(group[0]) || !isDigit(group[1]) || !isDigit(group[2])) return {};
        char32_t code = static_cast<char32_t>((group[0] - '0') * 100 + (group[1] - '0') * 10 + (group[2] - '0'));
        // Group "118" under '7' gives 118 ^ 55 = 65 again.
        plain += storedCharacter(code ^ static_cast<unsigned char>(key[k]));
        k = (k + 1) % key.size();
    }
    return toUtf8(plain);
}

std::string hash(std::string_view text) {
    // Unsigned arithmetic gives the same values, since the build settings keep every product and
    // sum below 2^63, and needs no overflow checks in a checked build.
    const std::array<std::uint64_t, 5> weights{scheme::hashW1, scheme::hashW2, scheme::hashW3, scheme::hashW4,
                                               scheme::hashW5};
    constexpr std::uint64_t f = scheme::hashF, m = scheme::hashM;
    std::uint64_t v = scheme::hashV0;
    std::string result;
    // v carries over from one weight to the next, so a digit also depends on the passes before it.
    // An empty text skips the inner loop and yields the last digit of hashV0 five times.
    for (std::uint64_t weight : weights) {
        for (std::size_t x = 1; x <= text.size(); ++x) {
            // Counted from 1, bytes at odd positions weigh 1 and those at even positions take the
            // weight of the pass.
            const std::uint64_t w = x % 2 == 1 ? 1 : weight;
            v = (w * static_cast<unsigned char>(text[x - 1]) + f * v) % m;
        }
        result += static_cast<char>('0' + v % 10);
    }
    return result;
}

}  // namespace rules
