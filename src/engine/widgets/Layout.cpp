/*
 * Sizes objects to their content and sets children out in aligned rows. One walk serves both
 * measuring and placing, so the two cannot disagree. Nested fitters are run on the way, so inner
 * sizes are settled before outer ones use them; even a measuring walk may therefore resize
 * children.
 */
#include "engine/widgets/Layout.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace bellhop {
namespace {

bool TakesRoom(const Object& object) {
    return object.IsActiveSelf() && !object.IsDestroyed();
}

void FitToContent(const Object& object) {
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->IsEnabled()) fitter->Fit();
}

}  // namespace

void ContentSizeFitter::Describe(Fields& fields) {
    fields("width", width);
    fields("height", height);
}

void ContentSizeFitter::Fit() {
    auto* element = GetComponent<LayoutElement>();
    if (!element) return;
    const Vec2 wanted = element->PreferredSize();
    const Vec2 size = GetObject()->Size();
    GetObject()->SetSize({width ? wanted.x : size.x, height ? wanted.y : size.y});
}

void LayoutGroup::Describe(Fields& fields) {
    fields("columns", columns);
    fields("spacing", spacing);
    fields("padding", padding);
    fields("align", align);
}

void LayoutGroup::Arrange() {
    // Must come first, as the walk aligns within the object's own rectangle.
    FitToContent(*GetObject());
    Walk(true);
}

Vec2 LayoutGroup::Walk(bool place) {
    const auto& children = GetObject()->Children();
    const Rect outer = GetObject()->LocalRect();
    const Rect room{outer.min + padding, outer.max - padding};
    // Placing first measures the block without its padding. With 100 of room, a block of 60 and
    // align.y 0.5, the first row starts 20 below the top.
    const float top = place ? room.max.y - (room.Size().y - (Walk(false).y - 2 * padding.y)) * (1 - align.y) : 0;

    // Starting at minus one gap cancels the gap added before the first row; each row does the same
    // across.
    Vec2 total{0, -spacing.y};
    for (size_t start = 0, end = 0; start < children.size(); start = end) {
        Vec2 row{-spacing.x, 0};
        int count = 0;
        for (end = start; end < children.size() && (columns <= 0 || count < columns); ++end) {
            // Skipped children use up no column, so a row may span more children than it holds.
            if (!TakesRoom(*children[end])) continue;
            FitToContent(*children[end]);
            row = {row.x + spacing.x + children[end]->Size().x, std::max(row.y, children[end]->Size().y)};
            ++count;
        }
        // Only children that take no room were left.
        if (count == 0) break;
        total = {std::max(total.x, row.x), total.y + spacing.y + row.y};
        float x = room.min.x + (room.Size().x - row.x) * align.x;
        for (size_t i = start; place && i < end; ++i) {
            Object& child = *children[i];
            if (!TakesRoom(child)) continue;
            const Vec2 size = child.Size();
            // top - total.y is the row's bottom edge. A child 20 high in a row of 40 is raised by
            // 10 at align.y 0.5; the pivot then turns its corner into a position.
            child.SetLocalPosition(Vec2{x, top - total.y + (row.y - size.y) * align.y} + size * child.Pivot());
            x += size.x + spacing.x;
        }
    }
    return Vec2{total.x, std::max(total.y, 0.0f)} + padding * 2;
}

}  // namespace bellhop
