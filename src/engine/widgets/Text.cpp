/*
 * Lays text out, shrinks it to its object when asked, and draws it glyph by glyph. Arrange does
 * the costly part and keeps the result until the text or a setting changes, so whatever reads the
 * layout calls it first. The layout is held in units of the font size, and BoxOf turns it into
 * local rectangles that drawing and link lookup share.
 */
#include "engine/widgets/Text.h"

#include <algorithm>
#include <limits>

#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace bellhop {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();
constexpr float kSmallestShare = 0.4f;
constexpr float kSlack = 0.5f;

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("fontSize", fontSize);
    fields("lineSpacing", lineSpacing);
    fields("align", align);
    fields("wrap", wrap);
    fields("shrink", shrink);
    fields("markup", markup);
    fields("outline", outline);
    fields("drop", drop);
    fields("outlineColor", outlineColor);
    fields("gradient", gradient);
}

void Text::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    // The text is not part of Setting, so the kept layout must be dropped by hand.
    arrangedFor.reset();
    onLayoutChanged();
}

void Text::Arrange() {
    const Vec2 room = GetObject()->Size();
    // Alignment and colours are left out because they are applied only when drawing.
    const Setting setting{room, fontSize, lineSpacing, wrap, shrink, markup};
    if (std::exchange(arrangedFor, setting) == setting) return;
    layout.SetText(text, markup);
    // Broken without a limit to learn the natural width, which is the preferred one even for
    // wrapped text.
    layout.Break(kUnbounded);
    preferredSize.x = layout.Width() * fontSize;

    // Also leaves the layout broken for the size it was asked about.
    const auto heightAt = [&](float size) {
        if (wrap && room.x > 0) layout.Break(room.x / size);
        return layout.lineWidths.size() * lineSpacing * size;
    };
    // Taken at the full font size, before any shrinking.
    preferredSize.y = heightAt(fontSize);
    shownSize = fontSize;
    if (!shrink) return;
    const float smallest = fontSize * kSmallestShare;
    if (!wrap) {
        if (room.x > 0 && preferredSize.x > room.x + kSlack)
            shownSize = std::max(fontSize * room.x / preferredSize.x, smallest);
    } else if (room.y > 0) {
        // A smaller size fits more on a line, so each step breaks the text again. The height is
        // tested first, so that the lines end up broken for the size finally chosen, even at the
        // smallest.
        while (heightAt(shownSize) > room.y + kSlack && shownSize > smallest)
            shownSize = std::max(shownSize - 1, smallest);
    }
}

Vec2 Text::PreferredSize() {
    Arrange();
    return preferredSize;
}

Rect Text::BoxOf(const TextLayout::Glyph& glyph) const {
    const Rect rect = GetObject()->LocalRect();
    // `align` counts through three rows of three: 5 gives column 2, the right edge, and row 1, the
    // middle.
    const float across = static_cast<float>(static_cast<int>(align) % 3) / 2;
    const int alignRow = static_cast<int>(align) / 3;
    const float down = static_cast<float>(alignRow) / 2;
    const float lineHeight = lineSpacing * shownSize;
    const float left =
        rect.min.x + (rect.Size().x - layout.lineWidths[glyph.line] * shownSize) * across + glyph.x * shownSize;
    const float top =
        rect.max.y - (rect.Size().y - layout.lineWidths.size() * lineHeight) * down - glyph.line * lineHeight;
    // As wide as the advance and as high as the line, so a link can be hit between its letters'
    // strokes.
    return {{left, top - lineHeight}, {left + glyph.advance * shownSize, top}};
}

void Text::Draw(Painter& painter, const Pen& pen) {
    Arrange();
    const auto drawAll = [&](float lower, bool isRim) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            if (glyph.character <= ' ') continue;
            const Rect box = BoxOf(glyph);
            // Glyphs whose box lies wholly outside the clip are skipped.
            if (pen.place.Bounds(box).Intersection(painter.Clip()).IsEmpty()) continue;
            // A colour of its own still fades with the pen's alpha, and it keeps the gradient off.
            const std::optional<Color> own = isRim ? outlineColor : glyph.color;
            const Color top = own ? own->WithAlpha(own->a * pen.color.a) : pen.color;
            const Color foot = gradient && !own ? gradient->WithAlpha(top.a) : top;
            const Vec2 origin{box.min.x, box.Center().y - (Font::kBaselineDrop + lower) * shownSize};
            painter.DrawGlyph(glyph.character, origin, shownSize, isRim ? outline * shownSize : 0, foot,
                              {pen.place, top, pen.look});
        }
    };
    // Back to front: the lowered rim, the outline, then the letters over both.
    if (drop > 0) drawAll(drop, true);
    if (outline > 0) drawAll(0, true);
    drawAll(0, false);
}

void LinkImageText::OnPointerClick(const PointerEvent& event) {
    Arrange();
    const Vec2 point = GetObject()->LocalToWorld().Inverse() * Canvas::ScreenToWorld(event.position);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // The link's name is copied and the loop left at once, so a handler may change the text.
        if (glyph.link >= 0 && BoxOf(glyph).Contains(point)) return onHrefClick(std::string(layout.links[glyph.link]));
    }
}

std::optional<Rect> LinkImageText::LinkBox(std::string_view name) {
    Arrange();
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // The box of the link's first glyph, not of the whole link.
        if (glyph.link >= 0 && layout.links[glyph.link] == name) return BoxOf(glyph);
    }
    return std::nullopt;
}

}  // namespace bellhop
