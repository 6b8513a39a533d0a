#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

// A component that knows how large its object would like to be.
class LayoutElement {
public:
    virtual Vec2 PreferredSize() = 0;

protected:
    ~LayoutElement() = default;
};

// Gives its object the preferred size of the text or layout group on it, in the directions asked for.
class ContentSizeFitter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Fit();

private:
    void LateUpdate() override { Fit(); }

    bool width = false;
    bool height = false;
};

// Sets its active children out in rows of `columns` (0: all in one row), keeping their sizes. `align` says where the
// block lies in the rectangle, and each child in its row, as fractions from the bottom left.
class LayoutGroup : public Component, public LayoutElement {
public:
    void Describe(Fields& fields) override;
    Vec2 PreferredSize() override { return Walk(false); }
    // Happens every frame anyway; call it to read the new places at once.
    void Arrange();

protected:
    int columns = 0;

private:
    void LateUpdate() override { Arrange(); }
    Vec2 Walk(bool place);

    Vec2 spacing;
    Vec2 padding;
    Vec2 align{0.5f, 0.5f};
};

class HorizontalLayoutGroup : public LayoutGroup {};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() { columns = 1; }
};

}  // namespace bellhop
