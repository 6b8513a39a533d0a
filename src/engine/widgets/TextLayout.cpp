/*
 * Turns a marked-up string into glyphs and places them on lines, with all widths in ems. SetText
 * decodes the text, stripping the tags it understands into a colour and a link index on each
 * glyph. Break then gives each glyph its x and line and records each line's width, from which
 * Width takes the widest. SetText leaves the old line widths standing, so Break has to follow it
 * before Width is read; Break alone can be repeated for other widths.
 */
#include "engine/widgets/TextLayout.h"

#include <algorithm>

#include "engine/base/Parse.h"
#include "engine/base/Utf8.h"
#include "engine/render/Font.h"

namespace bellhop {
namespace {

// Both bans come first, so they win over the ideograph rule: "，" after a Chinese character stays
// with it. A space may not start a line, which puts the break after a run of spaces, not before
// it.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" \u00A0，。、；：！？）》」』】”’…,.;:!?)%";
    constexpr std::u32string_view kNeverLast = U"\u00A0（《「『【“‘(";
    constexpr char32_t kFirstIdeographic = 0x2E80;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

}  // namespace

void TextLayout::SetText(std::string_view text, bool markup) {
    glyphs.clear();
    links.clear();
    std::optional<Color> color;
    int link = -1;
    const auto readTag = [&](std::string_view tag) {
        // A colour that does not parse makes the tag unread, and it then stays in the text as
        // ordinary characters.
        if (tag.starts_with("color=")) return ParseValue(tag == "color=red" ? "#FF0000" : tag.substr(6), color);
        if (tag.starts_with("a href=")) {
            // The index is taken before the name is added. Each opening tag gets its own entry,
            // even if the name was used before.
            link = static_cast<int>(links.size());
            links.emplace_back(tag.substr(7));
            return true;
        }
        // There is no stack of tags: closing a colour goes back to none, not to an outer colour.
        if (tag == "/color") color.reset();
        if (tag == "/a") link = -1;
        return tag == "/color" || tag == "/a";
    };
    while (!text.empty()) {
        const size_t close = markup && text[0] == '<' ? text.find('>') : text.npos;
        if (close != text.npos && readTag(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1 so that a '<' that opened no known tag is taken as text and the
        // loop still moves on. Cutting at '<' cannot split a UTF-8 sequence.
        const size_t end = std::min(text.find('<', 1), text.size());
        for (const char32_t character : Utf8::Decode(text.substr(0, end))) {
            if (character != '\r')
                glyphs.push_back({character, character == '\n' ? 0 : Font::Advance(character), color, link});
        }
        text.remove_prefix(end);
    }
}

void TextLayout::Break(float width) {
    lineWidths.clear();
    for (size_t start = 0, end = 0; start < glyphs.size(); start = end) {
        float x = 0;
        size_t lastBreak = start;
        for (end = start; end < glyphs.size() && (end == start || glyphs[end - 1].character != '\n'); ++end) {
            Glyph& glyph = glyphs[end];
            if (end > start && CanBreakBetween(glyphs[end - 1].character, glyph.character)) lastBreak = end;
            // The first glyph of a line is accepted however wide, so each pass moves on. Spaces
            // may hang over the edge. With advances of 0.5 and a width of 2, "ab cd" overflows at
            // 'd', goes back to 'c' and records a width of 1 for "ab". A word with no earlier
            // break is cut where it stops fitting.
            if (end > start && glyph.character > ' ' && x + glyph.advance > width + 1e-3f) {
                if (lastBreak > start) end = lastBreak;
                break;
            }
            glyph.x = x;
            glyph.line = static_cast<int>(lineWidths.size());
            x += glyph.advance;
        }
        // Trailing spaces do not count in a line's width, except at the end of the whole text.
        size_t last = end - 1;
        while (last > start && glyphs[last].character <= ' ' && end < glyphs.size()) --last;
        lineWidths.push_back(glyphs[last].x + glyphs[last].advance);
    }
}

float TextLayout::Width() const {
    return lineWidths.empty() ? 0 : std::ranges::max(lineWidths);
}

}  // namespace bellhop
