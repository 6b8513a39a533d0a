#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

// Strict, locale-free readers of values in text. ParseValue answers false, and leaves its result alone, unless the
// whole text is one value of the type.
namespace bellhop {

// Keeps empty pieces, the last one too.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string_view> SplitWords(std::string_view text);

bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, int64_t& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, bool& value);  // true, false, 1 or 0
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);   // "x y", "x,y", or one number for both
bool ParseValue(std::string_view text, Color& value);  // #RRGGBB or #RRGGBBAA

// An enum is read by name or number, and can be written by name, once this function stands beside it:
//
//   constexpr auto EnumNames(Side) { return std::to_array<EnumName<Side>>({{Side::Left, "Left"}, ...}); }
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames(E{});
};

template <NamedEnum E>
bool ParseValue(std::string_view text, E& value) {
    int number = 0;
    const bool numeric = ParseValue(text, number);
    for (const auto& entry : EnumNames(E{})) {
        if (numeric ? static_cast<int>(entry.value) == number : entry.name == text) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

template <NamedEnum E>
std::string_view NameOf(E value) {
    for (const auto& entry : EnumNames(value)) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

// A list is separated by white space.
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
    std::vector<T> parsed;
    for (std::string_view word : SplitWords(text)) {
        if (!ParseValue(word, parsed.emplace_back())) return false;
    }
    values = std::move(parsed);
    return true;
}

template <class T>
bool ParseValue(std::string_view text, std::optional<T>& value) {
    T parsed{};
    if (!ParseValue(text, parsed)) return false;
    value = std::move(parsed);
    return true;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    std::optional<T> value;
    ParseValue(text, value);
    return value;
}

}  // namespace bellhop
