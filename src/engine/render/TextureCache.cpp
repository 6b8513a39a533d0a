/*
 * Packs small pictures and glyphs into shelves, the horizontal strips of one shared texture, and
 * gives each larger picture a texture of its own. A lookup answers from its map, or else reads or
 * renders the picture, uploads it and remembers the region. When no shelf has room, pending draws
 * are flushed and the shared regions are forgotten, so a shared region holds only until a later
 * lookup starts the texture again. BeginFrame has to come before lookups: it makes the shared
 * texture and counts the frames.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <fstream>

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Font.h"

namespace bellhop {
namespace {

constexpr int kSharedWidth = 4096;
constexpr int kLargestSharedArea = 700 * 700;
constexpr int kLongestSharedSide = 2000;
constexpr int kFramesToKeepUnused = 30;

unsigned MakeTexture(int width, int height, const uint32_t* pixels) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    return texture;
}

// A picture that cannot be decompressed is logged and becomes a default Bitmap, which ends up as a
// region without a texture.
Bitmap ReadPixels(const Sprite& sprite, const Sprite::Level& level) {
    std::string bytes(level.bytes, '\0');
    std::ifstream(sprite.pack, std::ios::binary).seekg(level.offset).read(bytes.data(), level.bytes);
    std::optional<Bitmap> bitmap = Bitmap::Decompress(bytes, level.width, level.height);
    if (!bitmap) Log::Error("the sprite {} cannot be read from {}", sprite.name, sprite.pack);
    return std::move(bitmap).value_or(Bitmap());
}

// Repeats the outermost pixels once, so that filtering never reaches a neighbour in the shared texture.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap rimmed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        // The clamp makes the first two rows read source row 0 and the last two the bottom row.
        // The source must not be empty.
        const uint32_t* row =
            &bitmap.pixels[static_cast<size_t>(std::clamp(y - 1, 0, bitmap.height - 1)) * bitmap.width];
        rimmed.At(0, y) = row[0];
        std::copy_n(row, bitmap.width, &rimmed.At(1, y));
        rimmed.At(rimmed.width - 1, y) = row[bitmap.width - 1];
    }
    return rimmed;
}

}  // namespace

void TextureCache::BeginFrame() {
    ++frame;
    const int wantedHeight = Screen::Size().y > 1080 ? kSharedWidth : kSharedWidth / 2;
    // `sharedHeight` starts at 0, so the first frame comes through here too and makes the texture.
    if (wantedHeight != sharedHeight) {
        glDeleteTextures(1, &shared);
        sharedHeight = wantedHeight;
        shared = MakeTexture(kSharedWidth, sharedHeight, nullptr);
        Reset();
    }
    std::erase_if(largeSprites, [this](const auto& entry) {
        // A sprite last asked for in frame 10 survives frame 40 and goes in frame 41.
        if (frame - entry.second.lastFrame <= kFramesToKeepUnused) return false;
        glDeleteTextures(1, &entry.second.region.texture);
        return true;
    });
}

TextureCache::Region TextureCache::OfSprite(const Sprite& sprite, int levelIndex) {
    const Sprite::Level& level = sprite.levels[levelIndex];
    // 2000 x 245 is exactly 700 * 700 and still shared; 2100 x 100 is small enough but too long.
    if (level.width * level.height <= kLargestSharedArea && std::max(level.width, level.height) <= kLongestSharedSide) {
        if (const auto found = sprites.find(&level); found != sprites.end()) return found->second;
        const Region region = AddShared(ReadPixels(sprite, level));
        // Stored only after AddShared, which may empty this very map. A failed read is stored as
        // well, so it is not repeated until the next reset.
        return sprites[&level] = region;
    }
    const auto [own, added] = largeSprites.try_emplace(&level);
    if (added) {
        const Bitmap bitmap = ReadPixels(sprite, level);
        if (bitmap.width > 0)
            own->second.region = {MakeTexture(bitmap.width, bitmap.height, bitmap.pixels.data()), {{0, 1}, {1, 0}}};
    }
    own->second.lastFrame = frame;
    return own->second.region;
}

TextureCache::Region TextureCache::OfGlyph(char32_t character, int pixelSize, float outline) {
    const auto quarters = static_cast<uint64_t>(std::lround(outline * 4));
    // Bits 0 to 23 hold the character, the size starts at bit 24 and the outline at bit 44. An
    // outline of 0.3 counts as one quarter and is rendered as 0.25, so equal keys mean equal
    // images.
    const uint64_t key = character | static_cast<uint64_t>(pixelSize) << 24 | quarters << 44;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    const Font::GlyphImage image = Font::Render(character, pixelSize, static_cast<float>(quarters) / 4);
    Region region = AddShared(image.bitmap);
    const Vec2 size{static_cast<float>(image.bitmap.width), static_cast<float>(image.bitmap.height)};
    // With y up, a top left of (1, 12) and an 8 x 10 image give the corners (1, 2) and (9, 12).
    region.pixels = {image.topLeft - Vec2{0, size.y}, image.topLeft + Vec2{size.x, 0}};
    return glyphs[key] = region;
}

TextureCache::Region TextureCache::White() {
    if (!white.texture) {
        Bitmap dot(1, 1);
        dot.At(0, 0) = 0xFFFFFFFF;
        white = AddShared(dot);
    }
    return white;
}

// Forgets regions but touches neither the texture's pixels nor the large sprites.
void TextureCache::Reset() {
    shelves.clear();
    sprites.clear();
    glyphs.clear();
    white = {};
}

TextureCache::Shelf* TextureCache::FindShelf(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= kSharedWidth;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    // Heights round up to 16, so 33 asks for 48. A shelf with room is then taken if it is at most
    // 72 high; a taller one serves only when no new shelf fits below. Null means that neither is
    // possible.
    const int roomy = (height + 15) / 16 * 16;
    if ((best && best->height <= roomy * 3 / 2) || top + roomy > sharedHeight) return best;
    return &shelves.emplace_back(Shelf{top, roomy, 0});
}

TextureCache::Region TextureCache::AddShared(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const Bitmap rimmed = WithRim(bitmap);
    Shelf* shelf = FindShelf(rimmed.width, rimmed.height);
    if (!shelf) {
        // Pending draws still point at the old pixels, so they must go out before new pictures
        // overwrite them.
        flushPending();
        Reset();
        if (!(shelf = FindShelf(rimmed.width, rimmed.height))) return {};
    }
    glBindTexture(GL_TEXTURE_2D, shared);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->y, rimmed.width, rimmed.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rimmed.pixels.data());
    // Steps over the rim. Row 0 is the top, so a 10 x 20 picture at the texture's origin runs from
    // (1, 21) at its bottom left to (11, 1), before the division.
    const Vec2 corner{shelf->used + 1.0f, shelf->y + 1.0f};
    const Vec2 whole{kSharedWidth, static_cast<float>(sharedHeight)};
    shelf->used += rimmed.width;
    return {shared,
            {(corner + Vec2{0, static_cast<float>(bitmap.height)}) / whole,
             (corner + Vec2{static_cast<float>(bitmap.width), 0}) / whole}};
}

}  // namespace bellhop
