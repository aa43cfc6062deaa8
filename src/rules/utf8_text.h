#pragma once
// The best list works on characters, while the labels hold UTF-8 text.
#include <string>
#include <string_view>

namespace rules {

// Bytes that are no valid UTF-8 become U+FFFD each.
std::u32string fromUtf8(std::string_view text);
std::string toUtf8(std::u32string_view text);

}  // namespace rules
