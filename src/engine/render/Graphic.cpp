/*
 * Names the drawing components' fields for Fields and fits the canvas to the picture.
 */
#include "engine/render/Graphic.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

namespace bellhop {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("alpha", color.a);
    fields("look", look);
    fields("order", order);
    fields("insideMask", insideMask);
    fields("raycast", raycast);
}

void SortingGroup::Describe(Fields& fields) {
    fields("order", order);
}

Affine Canvas::ToScreen() {
    // In a picture of 960 x 540 the scale is 0.5, so the point (100, 0) lands on (530, 270).
    return Affine::From(Screen::Size() / 2, 0, Screen::Size() / kSize);
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("blocksRaycasts", blocksRaycasts);
}

}  // namespace bellhop
