#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

// The orthographic view of the world, centred on its object.
class Camera final : public Component {
public:
    // The one enabled last; without one the world is not drawn.
    static Camera* Main();

    void Describe(Fields& fields) override;
    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return ToScreen() * world; }
    Vec2 ScreenToWorld(Vec2 screen) const { return ToScreen().Inverse() * screen; }

    float orthographicSize = 5.4f;  // half the visible height

private:
    void OnEnable() override;
};

}  // namespace bellhop
