#pragma once

#include "engine/base/Parse.h"

namespace bellhop {

// The EnumNames of an enum that counts up from 0.
template <class E, size_t N>
constexpr auto NamedInOrder(const std::string_view (&names)[N]) {
    std::array<EnumName<E>, N> entries{};
    for (size_t i = 0; i < N; ++i) entries[i] = {static_cast<E>(i), names[i]};
    return entries;
}

}  // namespace bellhop
