#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace bellhop {

inline constexpr float kPixelsPerUnit = 100;

// What the bake says about one picture. Sprites live as long as the process and are passed as plain pointers; their
// pixels stay on disk until they are drawn. All lengths are pixels of the source, y up, measured from the pivot.
struct Sprite {
    // The same picture at a half, once and twice its size. A piece of a pack file, compressed by Bitmap.
    struct Level {
        int width = 0;
        int height = 0;
        int64_t offset = 0;
        int64_t bytes = 0;
    };
    static constexpr std::array<float, 3> kDensities{0.5f, 1, 2};

    Vec2 Size() const { return box.Size(); }
    bool IsSliced() const { return borderLow != Vec2{} || borderHigh != Vec2{}; }

    std::string name;
    std::string pack;
    Rect box;
    Rect painted;     // the part of the box that the pixels cover
    Vec2 borderLow;   // nine-slice: left and bottom
    Vec2 borderHigh;  // right and top
    bool opaque = false;
    std::array<Level, 3> levels;
};

// For templates: a sprite by its name. The empty text and "none" are no sprite.
bool ParseValue(std::string_view text, const Sprite*& sprite);

}  // namespace bellhop
