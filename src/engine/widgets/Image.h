#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace bellhop {

// Horizontal and Vertical cut the picture off from the left or the bottom, and Radial clockwise from the top. Grow
// narrows a nine-slice instead, so that a bar keeps its round end.
enum class FillMode { Horizontal, Vertical, Radial, Grow };

constexpr auto EnumNames(FillMode) {
    return std::to_array<EnumName<FillMode>>({{FillMode::Horizontal, "horizontal"},
                                              {FillMode::Vertical, "vertical"},
                                              {FillMode::Radial, "radial"},
                                              {FillMode::Grow, "grow"}});
}

// A sprite over its object's rectangle, nine-sliced when the sprite has borders. An image that its template gives no
// size takes the sprite's. Without a sprite it shows nothing, or its colour when it is `plain`.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Pen& pen) override;

    void SetNativeSize();
    float Fill() const { return fill; }
    void SetFill(float amount) { fill = Clamp01(amount); }

    const Sprite* sprite = nullptr;
    FillMode fillMode = FillMode::Horizontal;
    bool keepAspect = false;
    bool plain = false;
    int spriteRequest = 0;  // counts loads asked for, so that a late one can tell that it is stale

private:
    float fill = 1;
};

// Draws nothing and takes touches.
class Empty4Raycast final : public Graphic {
public:
    Empty4Raycast() { raycast = true; }
    void Draw(Painter&, const Pen&) override {}
};

// Covers its rectangle with its colour, except for a hole: a superellipse whose exponent is 2 for an ellipse and
// higher for something ever nearer a rectangle.
class HoleOverlay final : public Graphic {
public:
    HoleOverlay() { raycast = true; }
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Pen& pen) override;

    Vec2 center;
    Vec2 halfSize;  // 0 is no hole
    float ellipse = 2;
};

}  // namespace bellhop
