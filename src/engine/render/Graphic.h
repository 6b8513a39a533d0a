#pragma once

#include "engine/render/Look.h"
#include "engine/scene/Component.h"

namespace bellhop {

class Painter;
struct Pen;

// A component that draws. Under a Canvas it is drawn in tree order, a pixel to a unit; anywhere else it is part of the
// world, a hundred pixels to a unit, and drawn by its order.
class Graphic : public Component {
public:
    // The rim of everything that has the outline look.
    static inline Color outlineColor;

    void Describe(Fields& fields) override;
    // Draws in pixels around the object's pivot. The pen already holds this graphic's colour and look.
    virtual void Draw(Painter& painter, const Pen& pen) = 0;

    Color color;
    Look look = Look::None;
    int order = 0;
    bool insideMask = false;  // in the world: shows only where a SpriteMask is
    bool raycast = false;     // under a Canvas: its rectangle takes touches
};

// Makes the graphics below it sort as one in the world, with this order.
class SortingGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    int order = 0;
};

// The root of the user interface: 1920 x 1080 units over the whole picture, with the origin in the middle.
class Canvas final : public Component {
public:
    static constexpr Vec2 kSize{1920, 1080};

    // Between a canvas's world positions and the screen's pixels.
    static Affine ToScreen();
    static Vec2 ScreenToWorld(Vec2 screen) { return ToScreen().Inverse() * screen; }

private:
    void OnCreate() override { GetObject()->SetSize(kSize); }
};

// Fades everything below it under a Canvas.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool blocksRaycasts = true;
};

// Cuts drawing and touches below it to its object's rectangle.
class RectMask final : public Component {};

}  // namespace bellhop
