/*
 * Draws sprites cut to a fill amount, and a coloured cover with a soft-edged hole. Both work in
 * the object's local rectangle and leave the placing to the pen. The hole is built from rings of
 * quads around its centre.
 */
#include "engine/widgets/Image.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace bellhop {

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("fillMode", fillMode);
    fields("fill", fill);
    fields("keepAspect", keepAspect);
    fields("plain", plain);
    // Only when read from a source. Anchors that differ stretch the object with its parent, where
    // a zero size delta is a real size and must stay.
    if (fields.Source() && GetObject()->SizeDelta() == Vec2{} && GetObject()->AnchorMin() == GetObject()->AnchorMax())
        SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) GetObject()->SetSize(sprite->Size());
}

void Image::Draw(Painter& painter, const Pen& pen) {
    Rect target = GetObject()->LocalRect();
    if (sprite && keepAspect) {
        // The smaller ratio fits the sprite inside: a 50x50 sprite in 200x100 has ratios 4 and 2,
        // so it becomes 100x100, centred.
        const Vec2 ratio = target.Size() / sprite->Size();
        const Vec2 half = sprite->Size() * (std::min(ratio.x, ratio.y) / 2);
        target = {target.Center() - half, target.Center() + half};
    }
    Rect visible = target;
    if (fillMode == FillMode::Vertical) {
        visible.max.y = Lerp(target.min.y, target.max.y, fill);
    } else if (fillMode != FillMode::Radial) {
        visible.max.x = Lerp(target.min.x, target.max.x, fill);
    }
    if (!sprite) {
        if (plain) painter.DrawPlain(visible, pen);
    } else if (fillMode == FillMode::Radial) {
        painter.DrawWedge(*sprite, target, fill * 360, pen);
    } else {
        // Grow hands over the narrowed rectangle as the one to slice; the other modes slice the
        // full one and show only part.
        painter.DrawSliced(*sprite, fillMode == FillMode::Grow ? visible : target, visible, pen);
    }
}

void HoleOverlay::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("center", center);
    fields("halfSize", halfSize);
    fields("ellipse", ellipse);
}

void HoleOverlay::Draw(Painter& painter, const Pen& pen) {
    constexpr int kSegments = 64;
    constexpr float kFeather = 14;
    const Rect whole = GetObject()->LocalRect();
    if (halfSize.x <= 0 || halfSize.y <= 0) return painter.DrawPlain(whole, pen);

    const auto direction = [this](int segment) {
        const Vec2 round = Affine::From({}, 360.0f * segment / kSegments, {1, 1}).x;
        // Scales the unit vector until |x|^e + |y|^e is 1. On the diagonal, 0.707 stays for e = 2
        // and becomes 0.841 for e = 4, pushing the corners out.
        return round /
               std::pow(std::pow(std::abs(round.x), ellipse) + std::pow(std::abs(round.y), ellipse), 1 / ellipse);
    };
    const Vec2 soft = halfSize + Vec2{kFeather, kFeather};
    // Stretches the outer edge until its shorter radius is twice the rectangle's diagonal.
    const Vec2 beyond = soft * (2 * Length(whole.Size()) / std::min(soft.x, soft.y));
    for (int segment = 0; segment < kSegments; ++segment) {
        const Vec2 a = direction(segment);
        const Vec2 b = direction(segment + 1);
        // A ring kFeather wide fades between clear and the full colour; the next one is solid.
        painter.DrawPlain({center + a * soft, center + b * soft, center + b * halfSize, center + a * halfSize},
                          pen.color.WithAlpha(0), pen);
        painter.DrawPlain({center + a * soft, center + b * soft, center + b * beyond, center + a * beyond}, pen.color,
                          pen);
    }
}

}  // namespace bellhop
