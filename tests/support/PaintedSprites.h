#pragma once

#include <deque>
#include <functional>

#include "engine/render/Sprite.h"
#include "support/TempDir.h"

namespace bellhop {

// Sprites that are painted by a function rather than baked. They last as long as this object.
class PaintedSprites {
public:
    // The pivot is in the middle. `paint` gives the premultiplied pixel (0xAABBGGRR) at a point measured from there.
    Sprite& Add(Vec2 size, const std::function<uint32_t(Vec2)>& paint);
    Sprite& Add(Vec2 size, uint32_t pixel);

private:
    TempDir folder;
    std::deque<Sprite> sprites;
};

}  // namespace bellhop
