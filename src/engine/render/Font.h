#pragma once

#include "engine/base/Bitmap.h"
#include "engine/base/Math.h"

// The game's one typeface. Measuring needs no graphics context.
namespace bellhop::Font {

// In ems. The baseline lies this far below the middle of a line, which centres Chinese characters on it.
inline constexpr float kBaselineDrop = 0.38f;

float Advance(char32_t character);  // in ems

struct GlyphImage {
    Bitmap bitmap;  // white
    Vec2 topLeft;   // in pixels from the pen, y up
};

// With `outline` above 0, the glyph grown by that many pixels all round.
GlyphImage Render(char32_t character, int pixelSize, float outline);

}  // namespace bellhop::Font
