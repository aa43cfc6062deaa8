#pragma once
// The cipher and checksum of the stored best lists. Texts are UTF-8; each character is enciphered
// by its code. All three are pure functions of their arguments.
#include <string>
#include <string_view>

namespace rules {

// Each character's stored code (a character the list cannot hold counts as '?'), combined by
// exclusive or with the next character of the key (cycling), as decimal text of at least three
// digits. Empty for an empty text or an empty key.
std::string ver(std::string_view text, std::string_view key);

// The text back from groups of three digits, each code read as the character stored under it;
// empty when the length is no multiple of three or a group is not a number.
std::string ent(std::string_view cipherText, std::string_view key);

// Five checksum digits over the text's bytes (always five, also for an empty text).
std::string hash(std::string_view text);

}  // namespace rules
