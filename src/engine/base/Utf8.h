#pragma once

#include <string>
#include <string_view>

namespace bellhop::Utf8 {

// Bytes that are not UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace bellhop::Utf8
