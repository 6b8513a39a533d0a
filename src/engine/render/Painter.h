#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Look.h"
#include "engine/render/TextureCache.h"

namespace bellhop {

// How something is to be drawn: `place` maps its own pixels to the screen's.
struct Pen {
    Affine place;
    Color color;
    Look look = Look::None;
};

// Turns sprites, glyphs and plain shapes into batches of triangles. It needs a graphics context.
class Painter {
public:
    enum class Masking { Off, Write, Inside };

    Painter();

    void BeginFrame();
    void EndFrame() { Flush(); }
    int DrawCalls() const { return drawCalls; }

    // With its pivot on the origin.
    void DrawSprite(const Sprite& sprite, const Pen& pen) { DrawPart(sprite, sprite.box, sprite.box, pen); }
    // Stretches the part `source` of the sprite's box over `target`.
    void DrawPart(const Sprite& sprite, const Rect& source, const Rect& target, const Pen& pen);
    // Fills `target` by the sprite's nine slices, or by stretching when it has none, and shows what lies in `visible`.
    void DrawSliced(const Sprite& sprite, const Rect& target, const Rect& visible, const Pen& pen);
    // The sprite over `target`, cut to the wedge that runs clockwise from twelve o'clock through `degrees`.
    void DrawWedge(const Sprite& sprite, const Rect& target, float degrees, const Pen& pen);
    // `size` and `outline` are in the pen's pixels. The colour runs from the pen's at the top to `bottom`.
    void DrawGlyph(char32_t character, Vec2 origin, float size, float outline, Color bottom, const Pen& pen);
    // A quadrilateral whose first two corners have the pen's colour and whose last two have `far`.
    void DrawPlain(const std::array<Vec2, 4>& corners, Color far, const Pen& pen);
    void DrawPlain(const Rect& rect, const Pen& pen);

    // In screen pixels.
    void SetClip(const Rect& screenRect);
    const Rect& Clip() const { return state.clip; }
    void SetMasking(Masking masking);

private:
    enum Shader { kPlain, kGray, kSolid, kCutOut, kShaderCount };
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        uint32_t color;
    };
    struct State {
        bool operator==(const State&) const = default;
        unsigned texture = 0;
        Shader shader = kPlain;
        bool blend = true;
        Masking masking = Masking::Off;
        Rect clip;
    };
    struct Quad {
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> uvs;
    };

    TextureCache::Region RegionOf(const Sprite& sprite, const Affine& place, Vec2 stretch);
    void Emit(const Quad& quad, unsigned texture, Color far, const Pen& pen, bool opaque = false);
    void Use(const State& wanted);
    void Flush();

    TextureCache textures;
    std::array<unsigned, kShaderCount> programs{};
    std::vector<Vertex> vertices;
    State state;
    int drawCalls = 0;
};

}  // namespace bellhop
