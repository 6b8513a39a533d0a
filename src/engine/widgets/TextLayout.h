#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace bellhop {

// A text broken into lines, measured in ems. Chinese breaks between any two characters, except around punctuation
// that may not begin or end a line; other words break at spaces, but never at U+00A0. `<color=#RRGGBB>` and
// `<a href=name>` mark stretches of it.
struct TextLayout {
    struct Glyph {
        char32_t character;
        float advance;
        std::optional<Color> color;
        int link;  // an index into `links`, or -1
        float x = 0;
        int line = 0;
    };

    void SetText(std::string_view text, bool markup);
    void Break(float width);
    float Width() const;

    std::vector<Glyph> glyphs;
    std::vector<std::string> links;
    std::vector<float> lineWidths;
};

}  // namespace bellhop
