/*
 * Formats text through fmt, with the pattern checked against its arguments at compile time.
 */
#pragma once

#include <string>

#include <fmt/core.h>

namespace bellhop {

template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

}  // namespace bellhop
