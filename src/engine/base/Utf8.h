#pragma once

#include <string>
#include <string_view>

namespace bellhop::Utf8 {

// Bytes that are not UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// In any script, by the C library's Unicode classes: 铃, é and ５ are, and ， and 。 are not.
bool IsLetterOrDigit(char32_t character);

}  // namespace bellhop::Utf8
