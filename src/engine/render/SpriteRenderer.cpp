/*
 * Hands its sprite to the painter, as a wedge while `angle` is below 360 and whole otherwise;
 * without a sprite it draws nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace bellhop {

void SpriteRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("angle", angle);
}

void SpriteRenderer::Draw(Painter& painter, const Pen& pen) {
    if (!sprite) return;
    if (angle < 360) return painter.DrawWedge(*sprite, sprite->box, angle, pen);
    painter.DrawSprite(*sprite, pen);
}

}  // namespace bellhop
