/*
 * Measures and rasterizes characters with FreeType through one typeface, which is opened on first
 * use and shared by both functions. Advance remembers each result, while Render makes a new image
 * on each call and sets the pixel size on the shared face. That does not disturb the measuring,
 * since Advance reads unscaled font units.
 */
#include "engine/render/Font.h"

#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"

namespace bellhop::Font {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSimplifiedChineseFace = 2;

struct Typeface {
    Typeface() {
        if (FT_Init_FreeType(&library) || FT_New_Face(library, kFontFile, kSimplifiedChineseFace, &face) ||
            FT_Stroker_New(library, &stroker)) {
            throw std::runtime_error(Format("cannot read the font {} (Debian package fonts-noto-cjk)", kFontFile));
        }
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Typeface& Face() {
    static Immortal<Typeface> typeface;
    return *typeface;
}

}  // namespace

float Advance(char32_t character) {
    // One lookup finds the stored width or makes a place for it; a failed measurement is stored
    // too, as 0.
    const auto [known, added] = Face().advances.try_emplace(character);
    if (added) {
        FT_Face face = Face().face;
        FT_Fixed advance = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
        // Font units to ems: 500 in a face of 1000 units to the em gives 0.5.
        known->second = static_cast<float>(advance) / face->units_per_EM;
    }
    return known->second;
}

GlyphImage Render(char32_t character, int pixelSize, float outline) {
    FT_Face face = Face().face;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) {
        // The stroker takes 26.6 fixed point, so a radius of 1.5 pixels is passed as 96.
        FT_Stroker_Set(Face().stroker, std::lround(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // The first flag picks the outer border, and the second frees the glyph that the border
        // replaces.
        FT_Glyph_StrokeBorder(&glyph, Face().stroker, false, true);
    }
    GlyphImage image;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& coverage = rendered.bitmap;
        // A clear rim, so that the glyph's edge is filtered against nothing.
        image.bitmap = Bitmap(coverage.width + 2, coverage.rows + 2);
        image.topLeft = {rendered.left - 1.0f, rendered.top + 1.0f};
        for (unsigned y = 0; y < coverage.rows; ++y) {
            for (unsigned x = 0; x < coverage.width; ++x) {
                // Copies the coverage into all four channels, which is white with premultiplied
                // alpha: 0x80 becomes 0x80808080.
                image.bitmap.At(x + 1, y + 1) = coverage.buffer[y * coverage.pitch + x] * 0x01010101u;
            }
        }
    }
    FT_Done_Glyph(glyph);
    return image;
}

}  // namespace bellhop::Font
