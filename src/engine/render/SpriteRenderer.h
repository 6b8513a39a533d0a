#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace bellhop {

// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Pen& pen) override;

    const Sprite* sprite = nullptr;
    float angle = 360;      // shows only this many degrees, clockwise from the top
    int spriteRequest = 0;  // counts loads asked for, so that a late one can tell that it is stale
};

// Not drawn itself: its shape is where graphics with `insideMask` show.
class SpriteMask final : public SpriteRenderer {};

}  // namespace bellhop
