#pragma once

#include "engine/animation/Keys.h"
#include "engine/render/Sprite.h"

namespace bellhop {

// What a clip does to one object, bone or slot.
struct Track {
    // Reads every property but the sprite, whose names only the caller can resolve.
    explicit Track(const Element& source);
    void Stretch(float factor);

    Keys<Vec2> at;
    Keys<Vec2> scale;
    Keys<float> rotate;
    Keys<Color> color;
    Keys<float> alpha;
    Keys<float> fill;
    Keys<bool> active;
    Keys<const Sprite*> sprite;
};

}  // namespace bellhop
