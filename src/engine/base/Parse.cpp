/*
 * Splits text into pieces and reads numbers, booleans, vectors and colours from it. The numeric
 * readers rest on ParseNumber, and results are assigned only after the checks have passed. The
 * pieces are views into the caller's text and must not outlive it.
 */
#include "engine/base/Parse.h"

#include <algorithm>
#include <charconv>

namespace bellhop {
namespace {

template <class T, class... Base>
bool ParseNumber(std::string_view text, T& value, Base... base) {
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, base...);
    // from_chars stops at the first character that it cannot use, so "12px" is caught by comparing
    // the end. Empty text, leading spaces and numbers out of range fail too.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "", and empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start; (start = text.find_first_not_of(kSpace)) != std::string_view::npos;) {
        // The last word may have no space behind it; npos then becomes the end of the text.
        const size_t end = std::min(text.find_first_of(kSpace, start), text.size());
        words.push_back(text.substr(start, end - start));
        text.remove_prefix(end);
    }
    return words;
}

bool ParseValue(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, int64_t& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, float& value) {
    float parsed = 0;
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!ParseNumber(text, parsed) || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool ParseValue(std::string_view text, bool& value) {
    const bool yes = text == "true" || text == "1";
    if (!yes && text != "false" && text != "0") return false;
    value = yes;
    return true;
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    // Split keeps spaces, so "1,2" is read but "1, 2" fails on its second number.
    const auto parts = text.find(',') != std::string_view::npos ? Split(text, ',') : SplitWords(text);
    Vec2 parsed;
    if (parts.empty() || parts.size() > 2) return false;
    // With a single part, front and back are the same, so "3" gives (3, 3).
    if (!ParseValue(parts.front(), parsed.x) || !ParseValue(parts.back(), parsed.y)) return false;
    value = parsed;
    return true;
}

bool ParseValue(std::string_view text, Color& value) {
    uint32_t bits = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !ParseNumber(text.substr(1), bits, 16))
        return false;
    // Without alpha the colour is opaque: "#FF8000" becomes 0xFF8000FF, so red is 1 and green 128
    // / 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
    return true;
}

}  // namespace bellhop
