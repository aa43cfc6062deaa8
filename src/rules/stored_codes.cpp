#include "rules/stored_codes.h"

#include <algorithm>
#include <array>

namespace rules {

namespace {

constexpr char32_t windowsFirst = 0x80;
constexpr char32_t storedBound = 960;
constexpr char32_t noCharacter = 0;

// The characters of Windows-1252 at 0x80 .. 0x9F; its five free codes hold none.
constexpr std::array<char32_t, 32> windowsCharacters = {
    0x20AC,      noCharacter, 0x201A, 0x0192, 0x201E, 0x2026,      0x2020, 0x2021,       // € ‚ ƒ „ … † ‡
    0x02C6,      0x2030,      0x0160, 0x2039, 0x0152, noCharacter, 0x017D, noCharacter,  // ˆ ‰ Š ‹ Œ Ž
    noCharacter, 0x2018,      0x2019, 0x201C, 0x201D, 0x2022,      0x2013, 0x2014,       // ‘ ’ “ ” • – —
    0x02DC,      0x2122,      0x0161, 0x203A, 0x0153, noCharacter, 0x017E, 0x0178,       // ˜ ™ š › œ ž Ÿ
};

bool windowsCode(char32_t code) { return code >= windowsFirst && code < windowsFirst + windowsCharacters.size(); }

}  // namespace

std::optional<char32_t> storedCode(char32_t c) {
    if (windowsCode(c)) return std::nullopt;
    // Latin-1 holds none of the Windows characters, and most names are Latin-1.
    if (c <= 0xFF) return c;
    const auto windows = std::ranges::find(windowsCharacters, c);
    if (windows != windowsCharacters.end())
        return windowsFirst + static_cast<char32_t>(windows - windowsCharacters.begin());
    if (c < storedBound) return c;
    return std::nullopt;
}

char32_t storedCharacter(char32_t code) {
    if (windowsCode(code)) {
        const char32_t c = windowsCharacters[code - windowsFirst];
        return c == noCharacter ? U'?' : c;
    }
    return code < storedBound ? code : U'?';
}

}  // namespace rules
