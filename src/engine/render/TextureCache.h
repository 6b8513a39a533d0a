#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/Bitmap.h"
#include "engine/render/Sprite.h"

namespace bellhop {

// Keeps what is being drawn on the graphics card, at the size at which it is drawn. Glyphs and all but the largest
// sprites share one texture, so a frame needs few draw calls; when that is full it starts again empty. A large sprite
// has a texture of its own for as long as it is in use.
class TextureCache {
public:
    struct Region {
        unsigned texture = 0;  // 0 when there is nothing to draw
        Rect uv;               // min is the picture's bottom left
        Rect pixels;           // for a glyph: where it lies from the pen
    };

    // `flush` draws whatever still relies on the shared texture, before that is reused.
    explicit TextureCache(std::function<void()> flush) : flushPending(std::move(flush)) {}

    void BeginFrame();
    Region OfSprite(const Sprite& sprite, int level);
    Region OfGlyph(char32_t character, int pixelSize, float outline);
    Region White();
    unsigned SharedTexture() const { return shared; }

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    struct OwnTexture {
        Region region;
        int64_t lastFrame;
    };

    void Reset();
    Shelf* FindShelf(int width, int height);
    Region AddShared(const Bitmap& bitmap);

    std::function<void()> flushPending;
    unsigned shared = 0;
    int sharedHeight = 0;
    int64_t frame = 0;
    std::vector<Shelf> shelves;
    std::unordered_map<const Sprite::Level*, Region> sprites;
    std::unordered_map<const Sprite::Level*, OwnTexture> largeSprites;
    std::unordered_map<uint64_t, Region> glyphs;
    Region white;
};

}  // namespace bellhop
