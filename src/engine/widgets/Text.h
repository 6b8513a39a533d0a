#pragma once

#include <string>

#include "engine/render/Graphic.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/TextLayout.h"

namespace bellhop {

// Where the lines lie in the rectangle; the values count columns, then rows.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto EnumNames(TextAlign) {
    using enum TextAlign;
    return std::to_array<EnumName<TextAlign>>({{TopLeft, "top-left"},
                                               {Top, "top"},
                                               {TopRight, "top-right"},
                                               {Left, "left"},
                                               {Center, "center"},
                                               {Right, "right"},
                                               {BottomLeft, "bottom-left"},
                                               {Bottom, "bottom"},
                                               {BottomRight, "bottom-right"}});
}

// A text in its object's rectangle, outlined and over a dropped copy when asked. It stays on one line unless it
// wraps, and shrinks rather than spill over a rectangle that has a width (and, when it wraps, a height).
class Text : public Graphic, public LayoutElement {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Pen& pen) override;
    // At the full font size: the width without wrapping, and the height in the present width.
    Vec2 PreferredSize() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    float fontSize = 36;
    float lineSpacing = 1.35f;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    bool shrink = true;
    bool markup = true;
    float outline = 0;  // in ems, as is the drop
    float drop = 0;
    Color outlineColor;
    std::optional<Color> gradient;  // the colour at the foot of the characters
    Signal<> onLayoutChanged;       // after the text has really changed

protected:
    // Brings the lines up to date with the rectangle.
    void Arrange();
    Rect BoxOf(const TextLayout::Glyph& glyph) const;

    TextLayout layout;

private:
    // All that the lines depend on, besides the text.
    struct Setting {
        bool operator==(const Setting&) const = default;
        Vec2 room;
        float fontSize;
        float lineSpacing;
        bool wrap;
        bool shrink;
        bool markup;
    };

    std::string text;
    std::optional<Setting> arrangedFor;
    Vec2 preferredSize;
    float shownSize = 0;
};

// A text whose <a href=name> labels can be clicked.
class LinkImageText final : public Text, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
    // The first character of a link, in the object's own space.
    std::optional<Rect> LinkBox(std::string_view name);

    Signal<const std::string&> onHrefClick;
};

}  // namespace bellhop
