/*
 * Maps the world to screen pixels so that the camera object's position lands in the middle of the
 * picture.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

namespace bellhop {
namespace {
Ref<Camera> mainCamera;
}

Camera* Camera::Main() {
    return mainCamera;
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
}

Affine Camera::ToScreen() const {
    // A picture 1080 high and a size of 5.4 make 100 pixels to a unit.
    const float scale = Screen::Size().y / (2 * orthographicSize);
    return Affine::From(Screen::Size() / 2 - GetObject()->Position() * scale, 0, {scale, scale});
}

void Camera::OnEnable() {
    mainCamera = this;
}

}  // namespace bellhop
