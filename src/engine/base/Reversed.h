#pragma once

#include <iterator>

namespace bellhop {

// A container walked from its last element. Clang 14, which the linter parses the tree with, cannot compile the GCC 12
// library's views.
template <class C>
struct Reversed {
    C& items;

    auto begin() const { return std::rbegin(items); }
    auto end() const { return std::rend(items); }
};

template <class C>
Reversed(C&) -> Reversed<C>;

}  // namespace bellhop
