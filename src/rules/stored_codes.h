#pragma once
// The code under which each character of a row is enciphered. A code of three digits, combined with
// a key digit, must stay below 1000, so the list holds every character whose code is below 960:
// Latin-1, the Latin extensions and Greek by their own codes, and the Windows-1252 characters of
// 0x80 .. 0x9F ("€", "„", "Š", "Œ", "™" ...) by those byte codes, as a list written on a German
// Windows machine holds them.
#include <optional>

namespace rules {

// The stored code of `c`; nothing for a character the list cannot hold. The C1 controls
// U+0080 .. U+009F are among those, since their codes stand for the Windows characters. A Windows
// character that also has a code below 960 ("Š" is U+0160) is stored under its Windows code; its
// own code reads back as the same character.
std::optional<char32_t> storedCode(char32_t c);

// The character a stored code stands for; '?' for a code no character is stored under (the five
// codes Windows-1252 leaves free, and codes of 960 and above).
char32_t storedCharacter(char32_t code);

}  // namespace rules
