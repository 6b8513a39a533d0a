/*
 * Paints a sprite at every density, packs the compressed levels into one file, and records where
 * each level lies in it. The sprites sit in a deque, so references handed out earlier survive
 * later additions.
 */
#include "support/PaintedSprites.h"

#include "engine/base/Bitmap.h"
#include "engine/base/Files.h"

namespace bellhop {

Sprite& PaintedSprites::Add(Vec2 size, const std::function<uint32_t(Vec2)>& paint) {
    Sprite& sprite = sprites.emplace_back();
    sprite.name = std::to_string(sprites.size());
    sprite.pack = folder / sprite.name;
    sprite.box = sprite.painted = {-size / 2, size / 2};
    std::string pack;
    for (size_t level = 0; level < sprite.levels.size(); ++level) {
        const float density = Sprite::kDensities[level];
        Bitmap bitmap(static_cast<int>(size.x * density), static_cast<int>(size.y * density));
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // Samples pixel centres, with y pointing up: at size 2 and density 1, the top left
                // pixel is painted for (-0.5, 0.5).
                bitmap.At(x, y) = paint({(x + 0.5f) / density - size.x / 2, size.y / 2 - (y + 0.5f) / density});
            }
        }
        const std::string bytes = bitmap.Compress();
        // The offset is the pack's length before these bytes are appended.
        sprite.levels[level] = {bitmap.width, bitmap.height, std::ssize(pack), std::ssize(bytes)};
        pack += bytes;
    }
    Files::Write(sprite.pack, pack);
    return sprite;
}

Sprite& PaintedSprites::Add(Vec2 size, uint32_t pixel) {
    return Add(size, [pixel](Vec2) { return pixel; });
}

}  // namespace bellhop
